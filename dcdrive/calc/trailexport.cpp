/*
 * Collects the trail of each system's last calculation from the working data set and hands the
 * list either to the shared CSV export or to a text file save. The text save asks for a name,
 * writes the whole text at once and turns a file that cannot be created into a notice.
 */
#include "dcdrive/calc/trailexport.h"

#include "common/exporttext.h"
#include "common/filebytes.h"
#include "dcdrive/calc/comparison.h"

#include <optional>
#include <string>

namespace dcdrive {

std::vector<drive::CalculationTrail> LastTrails(const DcWorkingData& data)
{
    std::vector<drive::CalculationTrail> trails;
    // Systems are numbered from 1, so slot 0 of data.trails is never read, and the list follows
    // system order; a system with an empty trail adds nothing.
    for (std::size_t s = 1; s <= kDcSystemCount; ++s) {
        if (!data.trails[s].empty())
            trails.push_back(data.trails[s]);
    }
    return trails;
}

bool ExportTrailCsv(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter)
{
    return SaveCsvFile(drive::TrailCsv(trails), dialogs, prompter);
}

bool SaveTrailText(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(drive::kTrailTextFilter);
    // A cancelled dialog or an empty name writes nothing and shows no notice.
    if (!chosen || chosen->empty())
        return false;
    try {
        // Only drive::FileCreateError is caught here; any other exception from the write leaves
        // this function.
        drive::WriteFileAtomically(
            drive::TrailTextFileName(*chosen), drive::ExportText(drive::TrailsText(trails)));
    } catch (const drive::FileCreateError&) {
        prompter.ShowNotice("Ошибка при сохранении файла " + *chosen);
        return false;
    }
    return true;
}

} // namespace dcdrive
