#pragma once

// The "Ход расчета" window's data and files: the trails of the systems' last calculations,
// copied as text, saved as text or exported as CSV.

#include "common/filedialogs.h"
#include "common/prompter.h"
#include "common/trail.h"
#include "dcdrive/data/workingdata.h"

#include <vector>

namespace dcdrive {

// The trail of the last calculation of each system, "Схема Г-Д" first, completed or stopped; a
// system not calculated since the program started (or while trails were not kept) has none.
std::vector<drive::CalculationTrail> LastTrails(const DcWorkingData& data);

// The window's CSV export: drive::TrailCsv of the trails, saved as the comparison's export saves
// (SaveCsvFile). True when a file was written.
bool ExportTrailCsv(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter);

// The window's text save: drive::TrailsText of the trails, written as the exports write texts
// (drive::ExportText), under the name chosen in the save dialog (drive::kTrailTextFilter),
// ".txt" appended unless it ends in it, written as a whole; a file that cannot be created is
// reported as "Ошибка при сохранении файла " + the chosen name. True when a file was written.
bool SaveTrailText(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter);

} // namespace dcdrive
