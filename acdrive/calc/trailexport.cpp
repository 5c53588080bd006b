/*
 * Collects the stored trails of methods 1 .. kMethodCount and writes them out as CSV or text.
 * LastTrails drops methods whose trail is empty, so the files hold only methods that left a trail,
 * in index order. Both savers take that list and return whether a file was written.
 */
#include "acdrive/calc/trailexport.h"

#include "acdrive/calc/comparison.h"
#include "common/exporttext.h"
#include "common/filebytes.h"

#include <optional>
#include <string>

namespace acdrive {

std::vector<drive::CalculationTrail> LastTrails(const AcWorkingData& data)
{
    std::vector<drive::CalculationTrail> trails;
    // trails is indexed from 1; entry 0 is never read.
    for (int m = 1; m <= kMethodCount; ++m) {
        if (!data.trails[m].empty())
            trails.push_back(data.trails[m]);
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
    // A cancelled dialog or an empty name writes nothing and returns false.
    if (!chosen || chosen->empty())
        return false;
    const std::string path = drive::TrailTextFileName(*chosen);
    // The replace question is asked only when the final path, with ".txt", can already be opened.
    if (drive::FileCanBeOpened(path)
        && !prompter.AskYesNo("Такой фаил уже существует вы хотите его заменить?"))
        return false;
    try {
        drive::WriteFileAtomically(path, drive::ExportText(drive::TrailsText(trails)));
    } catch (const drive::FileCreateError&) {
        prompter.ShowNotice("Не могу сохранить фаил: " + path);
        return false;
    }
    return true;
}

} // namespace acdrive
