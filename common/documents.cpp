#include "common/documents.h"

#include <algorithm>
#include <cctype>

namespace drive {
namespace {

bool EndsWithNoCase(const std::string& name, const std::string& ending)
{
    if (name.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
        [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

} // namespace

DocumentKind KindOfDocument(const std::string& name)
{
    if (EndsWithNoCase(name, ".tah"))
        return DocumentKind::Diagram;
    if (EndsWithNoCase(name, ".mot"))
        return DocumentKind::InductionMotor;
    if (EndsWithNoCase(name, ".dpt"))
        return DocumentKind::DcMotor;
    return DocumentKind::Other;
}

} // namespace drive
