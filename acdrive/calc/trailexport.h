#pragma once

// The "Ход расчета" window's data and files: the trails of the methods' last runs, copied as
// text, saved as text or exported as CSV.

#include "acdrive/data/workingdata.h"
#include "common/filedialogs.h"
#include "common/prompter.h"
#include "common/trail.h"

#include <vector>

namespace acdrive {

// The trail of the last run of each method 1 .. 6, completed or stopped, in menu order; a method
// not run since the program started (or run while trails were not kept) has none.
std::vector<drive::CalculationTrail> LastTrails(const AcWorkingData& data);

// The window's CSV export: drive::TrailCsv of the trails, saved as the comparison's export saves
// (SaveCsvFile). True when a file was written.
bool ExportTrailCsv(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter);

// The window's text save: drive::TrailsText of the trails, written as the exports write texts
// (drive::ExportText), under the name chosen in the save dialog (drive::kTrailTextFilter),
// ".txt" appended unless it ends in it. An existing file is replaced only after "Такой фаил уже
// существует вы хотите его заменить?" is answered Yes; the file is written as a whole, and one
// that cannot be created is reported as "Не могу сохранить фаил: " + name. True when a file was
// written.
bool SaveTrailText(const std::vector<drive::CalculationTrail>& trails, drive::FileDialogs& dialogs,
    drive::Prompter& prompter);

} // namespace acdrive
