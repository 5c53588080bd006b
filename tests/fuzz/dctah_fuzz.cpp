// Arbitrary bytes loaded as a ".tah" file into the DC editor's grid, then drawn and accepted.

#include "common/errors.h"
#include "dcdrive/data/tachogrid.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::ScratchFile file(data, size, ".tah");
    drive::FixedFileDialogs dialogs;
    dialogs.openName = file.name();
    fuzz::QuietPrompter prompter;
    dcdrive::DcWorkingData dc;
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    dcdrive::LoadTachoFile(grid, dialogs, prompter);
    try {
        dcdrive::DrawTachogram(grid, dc, prompter);
        dcdrive::AcceptTachogram(grid, dc, prompter);
    } catch (const drive::PlatformError&) {
    }
    return 0;
}
