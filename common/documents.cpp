/*
 * Maps a file name to the load it goes to by its extension; tests run in order and the first match
 * wins.
 */
#include "common/documents.h"

#include "common/filenames.h"

namespace drive {

DocumentKind KindOfDocument(const std::string& name)
{
    if (HasExtension(name, ".tah"))
        return DocumentKind::Diagram;
    if (HasExtension(name, ".mot"))
        return DocumentKind::InductionMotor;
    if (HasExtension(name, ".dpt"))
        return DocumentKind::DcMotor;
    return DocumentKind::Other;
}

} // namespace drive
