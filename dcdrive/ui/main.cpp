/*
 * Starts the program through RunProgram; builds that define DRIVE_SCREENSHOT_TOURS also pass it
 * the screenshot tour starter.
 */
#include "dcdrive/ui/program.h"

#ifdef DRIVE_SCREENSHOT_TOURS
#include "dcdrive/ui/tour/screenshottour.h"
#endif

int main(int argc, char** argv)
{
#ifdef DRIVE_SCREENSHOT_TOURS
    return dcdrive::ui::RunProgram(argc, argv, &dcdrive::ui::StartScreenshotTour);
#else
    return dcdrive::ui::RunProgram(argc, argv);
#endif
}
