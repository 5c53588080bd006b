/*
 * Starts the program through RunProgram, which in screenshot-tour builds also receives the tour
 * starter.
 */
#include "acdrive/ui/program.h"

#ifdef DRIVE_SCREENSHOT_TOURS
#include "acdrive/ui/tour/screenshottour.h"
#endif

int main(int argc, char** argv)
{
#ifdef DRIVE_SCREENSHOT_TOURS
    return acdrive::ui::RunProgram(argc, argv, &acdrive::ui::StartScreenshotTour);
#else
    return acdrive::ui::RunProgram(argc, argv);
#endif
}
