// Arbitrary bytes loaded as a ".mot" file into the motor window's fields, accepted, and the
// motor calculated on the sample load diagram by every single-speed method: nothing a run
// stores or prints may be a number that is not finite.

#include "acdrive/calc/commands.h"
#include "acdrive/data/motorwindow.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::ScratchFile file(data, size, ".mot");
    fuzz::QuietPrompter prompter;
    acdrive::AcWorkingData ac;
    acdrive::FillSampleDrive(ac);
    acdrive::MotorWindowTexts window;
    acdrive::ShowMotorData(ac, window);
    acdrive::LoadMotorFileNamed(window, prompter, file.name());
    try {
        acdrive::AcceptMotorData(window, ac);
    } catch (const drive::PlatformError&) {
        return 0;
    }
    for (acdrive::AcCommand command :
        { acdrive::AcCommand::Mains, acdrive::AcCommand::Frequency, acdrive::AcCommand::VoltageRegulator,
            acdrive::AcCommand::Rheostat, acdrive::AcCommand::Pulse }) {
        ac.rotorType = 1;
        drive::LineBuffer pane;
        int finished = 0;
        try {
            acdrive::RunCalculationCommand(command, ac, prompter, pane);
            finished = ac.pointCount - 1;
        } catch (const drive::PlatformError&) {
            finished = ac.currentStretch - 1;
        }
        fuzz::RequireFiniteAcResults(ac, finished);
        fuzz::RequireFiniteLines(pane.lines());
    }
    return 0;
}
