#pragma once

// The two systems side by side: the cycle totals of the last completed calculation of each
// system on the current drive, the comparison rows and the CSV files.

#include "common/cycletotals.h"
#include "common/filedialogs.h"
#include "common/prompter.h"
#include "dcdrive/data/workingdata.h"

#include <string>
#include <vector>

namespace dcdrive {

// The systems, numbered as DcWorkingData::completedRuns.
enum class DcSystem : int {
    GeneratorMotor = 1, // "Схема Г-Д"
    ConverterMotor = 2, // "Схема ТП-Д"
};

// The menu caption of a system ("Схема Г-Д").
const char* SystemCaption(DcSystem system);

// The drive as the data set describes it now.
DcDriveDescription DescribeDrive(const DcWorkingData& data);

// Forgets the completed calculations when the points or the motor data differ from the drive they
// ran on: they no longer compare the same drive.
void ForgetRunsOfOtherDrive(DcWorkingData& data);

// The totals of the last calculation: W = the energy drawn Wп + Асум (`usefulEnergy` +
// `totalLoss`), ΔW = Асум, Tц = `cycleWorkTime` + `pauseTime`, the mean power W / Tц and the
// efficiency Wп / W (the memo's К.П.Д., 0 for an idle cycle); a DC drive has no reactive or
// returned energy.
drive::CycleTotals CycleTotalsOf(const DcWorkingData& data);

// Keeps the totals of the calculation of `system` that has just completed as that system's last
// completed calculation (after forgetting those of another drive).
void RecordCompletedRun(DcWorkingData& data, DcSystem system);

// The comparison window's rows: one per system with a completed calculation on the current
// drive, "Схема Г-Д" first; neither is marked as the cheapest, as neither counts its whole supply.
std::vector<drive::ComparisonRow> CompareSystems(DcWorkingData& data, const drive::YearlySettings& settings);

// The per-stretch results of the last calculation as CSV (drive::CsvText): a heading row, then a
// row per stretch 1 .. N − 1: system, stretch, Ту, Ап, Iэ, M and Рэ.
std::string StretchResultsCsv(const DcWorkingData& data, DcSystem system);

// Saves a CSV text under the name chosen in the save dialog (drive::kCsvFilter), ".csv" appended
// unless it ends in it, written as a whole; a file that cannot be created is reported as
// "Ошибка при сохранении файла " + the chosen name. True when a file was written.
bool SaveCsvFile(const std::string& text, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The comparison window's export: the rows as drive::ComparisonCsv with the DC columns, saved by
// SaveCsvFile.
bool ExportComparison(
    const std::vector<drive::ComparisonRow>& rows, drive::FileDialogs& dialogs, drive::Prompter& prompter);

} // namespace dcdrive
