/*
 * Maps each tool button image to the base name of its picture file and loads it as an icon, and
 * renders the about box's two pictures at the fixed sizes the box lays them out in.
 */
#include "dcdrive/ui/artwork.h"

#include "common/ui/pictures.h"

namespace dcdrive::ui {
namespace {

const char* ImageFile(ButtonImage image)
{
    switch (image) {
    case ButtonImage::OpenDiagram:
        return "open-diagram";
    case ButtonImage::OpenMotor:
        return "open-motor";
    case ButtonImage::SaveDiagram:
        return "save-diagram";
    case ButtonImage::SaveMotor:
        return "save-motor";
    case ButtonImage::SavePicture:
        return "save-picture";
    case ButtonImage::Results:
        return "results";
    case ButtonImage::Clear:
        return "clear";
    case ButtonImage::Chart:
        return "chart";
    case ButtonImage::Reset:
        return "reset";
    case ButtonImage::Accept:
        return "accept";
    case ButtonImage::Cancel:
        return "cancel";
    case ButtonImage::Calculate:
        return "calculate";
    case ButtonImage::Exit:
        return "exit";
    case ButtonImage::Comparison:
        return "comparison";
    }
    // Reached only for a value outside the enumerators, which then shows the results picture.
    return "results";
}

} // namespace

QColor SystemColour(int system)
{
    // Any system other than 1 gets orange, not only 2.
    return system == 1 ? QColor(40, 100, 210) : QColor(235, 130, 30);
}

QIcon ButtonIcon(ButtonImage image)
{
    return QIcon(drive::ui::PictureFile(ImageFile(image)));
}

QIcon ProgramIcon()
{
    return QIcon(drive::ui::PictureFile("dcdrive"));
}

QPixmap AboutPicture()
{
    return drive::ui::RenderPicture(drive::ui::PictureFile("about"), QSize(189, 177));
}

QPixmap AboutClosePicture()
{
    return drive::ui::RenderPicture(drive::ui::PictureFile("about-close"), QSize(41, 22));
}

} // namespace dcdrive::ui
