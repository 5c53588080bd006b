#pragma once

// The methods side by side: the last completed run of each method on the current drive, its
// cycle totals, the comparison rows and the CSV files of the comparison window and of
// "Экспорт результатов (CSV)...".

#include "acdrive/data/workingdata.h"
#include "common/cycletotals.h"
#include "common/filedialogs.h"
#include "common/prompter.h"

#include <string>
#include <vector>

namespace acdrive {

// The comparison window's help line: each method keeps its own constant (no-load) losses, so part
// of a ranking comes from them.
inline constexpr char kAcComparisonNote[]
    = "Каждый способ считает постоянные потери (потери холостого хода) по-своему: «Сеть - АД» и «РСР» — "
      "P0 из паспортного КПД за вычетом меди при номинальной нагрузке, «ИРР» — по току намагничивания "
      "и 0,97·5·Pн, «ПЧ - АД» — 50·Pн·α^1,3, «ТРН - АД» — пропорционально Mс/Mн (в установившемся "
      "режиме), «Многоск. АД» — для каждой скорости свои. Часть разницы между способами идет от этих "
      "допущений.";

// The drive as the data set describes it now.
DriveDescription DescribeDrive(const AcWorkingData& data);

// Forgets every completed run when the load diagram in use or the motor data differ from the
// drive the runs were calculated on: they no longer compare the same drive.
void ForgetRunsOfOtherDrive(AcWorkingData& data);

// Keeps the per-stretch results of the run of method 1 .. 6 that has just gone to its end as that
// method's last completed run (after forgetting the runs of another drive); a run over no stretch
// has no cycle and is not kept.
void RecordCompletedRun(AcWorkingData& data, int method);

// The per-stretch results the data set holds for stretches 1 .. pointCount - 1, as a run.
CompletedRun RunOfData(const AcWorkingData& data);

// The totals of a completed run over stretches i = 1 .. pointCount - 1 of duration Ti:
// Tц = ΣTi, W = ΣP1i·Ti, Wрек = Σ(−P1i·Ti) over P1i < 0, Wq = ΣQ1i·Ti, ΔW = Σ losses, and the
// figures derived from them (drive::DeriveCycleFigures).
drive::CycleTotals CycleTotalsOf(const CompletedRun& run);

// A method's completed run, for the CSV of the per-stretch results.
struct MethodRun {
    int method = 0; // 1 .. 6
    CompletedRun run;
};

// The completed runs on the current drive (the others forgotten first), in menu order.
std::vector<MethodRun> CompletedMethodRuns(AcWorkingData& data);

// The comparison window's rows: one per method with a completed run on the current drive, in menu
// order, named by the method's menu caption.
std::vector<drive::ComparisonRow> CompareMethods(AcWorkingData& data, const drive::YearlySettings& settings);

// The per-stretch results of the runs as CSV (drive::CsvText): a heading row, then a row per
// stretch: method (menu caption), stretch number, label, Ti, КПД, cos φ, P1, Q1, P2, losses.
std::string StretchResultsCsv(const std::vector<MethodRun>& runs);

// Saves a CSV text under the name chosen in the save dialog (drive::kCsvFilter), ".csv" appended
// unless it ends in it. An existing file is replaced only after "Такой фаил уже существует вы
// хотите его заменить?" is answered Yes; the file is written as a whole, and one that cannot be
// created is reported as "Не могу сохранить фаил: " + name. True when a file was written.
bool SaveCsvFile(const std::string& text, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// Shown by an export with no completed run to write.
inline constexpr const char* kNothingToExport
    = "Нет законченных расчетов: выполните расчет хотя бы одним способом, затем повторите экспорт.";

// "Данные" → "Экспорт результатов (CSV)...": StretchResultsCsv of the completed runs on the
// current drive, saved by SaveCsvFile; with none, kNothingToExport is shown instead.
bool ExportStretchResults(AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter);

// The comparison window's export: the rows as drive::ComparisonCsv with the AC columns, saved by
// SaveCsvFile.
bool ExportComparison(
    const std::vector<drive::ComparisonRow>& rows, drive::FileDialogs& dialogs, drive::Prompter& prompter);

} // namespace acdrive
