/*
 * Maps each Glyph to a picture name and turns names into Qt pictures through the shared
 * PictureFile helper. It gives the program icon, the tool button icons, and a splash pixmap
 * rendered at a requested size.
 */
#include "acdrive/ui/artwork.h"

#include "common/ui/pictures.h"

namespace acdrive::ui {
namespace {

// Gives the resource name of a glyph's picture. GlyphIcon passes it to PictureFile, so each name
// must match a picture file in the resources.
const char* GlyphFile(Glyph glyph)
{
    switch (glyph) {
    case Glyph::OpenDiagram:
        return "open-diagram";
    case Glyph::OpenMotor:
        return "open-motor";
    case Glyph::SavePicture:
        return "save-picture";
    case Glyph::SaveMotor:
        return "save-motor";
    case Glyph::SaveDiagram:
        return "save-diagram";
    case Glyph::OpenFile:
        return "open-file";
    case Glyph::Results:
        return "results";
    case Glyph::Clear:
        return "clear";
    case Glyph::Tachogram:
        return "tachogram";
    case Glyph::Pie:
        return "pie";
    case Glyph::Bar:
        return "bar";
    case Glyph::Comparison:
        return "comparison";
    case Glyph::Sample:
        return "sample";
    case Glyph::Exit:
        return "exit";
    case Glyph::Build:
        return "build";
    case Glyph::Reset:
        return "reset";
    case Glyph::Accept:
        return "accept";
    case Glyph::Cancel:
        return "cancel";
    case Glyph::Catalogue:
        return "catalogue";
    }
    // Reached only by a value outside the listed enumerators, which then gets the plain folder
    // picture rather than a null name.
    return "open-file";
}

} // namespace

QIcon ProgramIcon()
{
    return QIcon(drive::ui::PictureFile("acdrive"));
}

QIcon GlyphIcon(Glyph glyph)
{
    return QIcon(drive::ui::PictureFile(GlyphFile(glyph)));
}

QPixmap SplashPicture(const QSize& size)
{
    // Unlike the icons, the splash is rendered by RenderPicture for the requested size instead of
    // being wrapped in a QIcon.
    return drive::ui::RenderPicture(drive::ui::PictureFile("splash"), size);
}

} // namespace acdrive::ui
