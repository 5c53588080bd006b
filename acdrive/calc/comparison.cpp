/*
 * Keeps the last completed run of each method for the drive currently described, and turns those
 * runs into cycle totals, comparison rows and CSV exports. A drive is described by its tachogram
 * points, stretch loads, motor and speed steps. Whenever a run is recorded or read back,
 * ForgetRunsOfOtherDrive first compares that description with data.comparedDrive and clears all
 * stored runs on any difference. As a result, the runs that are compared or exported always belong
 * to one drive.
 */
#include "acdrive/calc/comparison.h"

#include "acdrive/calc/commands.h"
#include "common/csvtext.h"
#include "common/filebytes.h"

#include <algorithm>

namespace acdrive {
namespace {

// Stretches of the run as the methods walk them: 1 .. pointCount - 1 within the arrays.
int StretchCount(const AcWorkingData& data)
{
    // The stretch i joins points i and i + 1 of the 1-based arrays, so there is one stretch fewer
    // than points, capped at kArraySize − 1. For example, pointCount 5 gives 4, and pointCount 0
    // gives −1, which clamps to 0.
    return std::clamp(static_cast<int>(data.pointCount) - 1, 0, kArraySize - 1);
}

std::string MethodCaption(int method)
{
    return CommandCaption(static_cast<AcCommand>(method));
}

// The label without the blanks the methods put around it.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty label or one made only of blanks gives "". Only spaces are trimmed.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

DriveDescription DescribeDrive(const AcWorkingData& data)
{
    DriveDescription drive;
    const int stretches = StretchCount(data);
    const int points = std::min(static_cast<int>(data.pointCount), kArraySize);
    // The arrays are 1-based, so copying starts at index 1.
    drive.points.assign(data.tachoPoints.begin() + 1, data.tachoPoints.begin() + 1 + points);
    drive.loads.assign(data.stretchLoads.begin() + 1, data.stretchLoads.begin() + 1 + stretches);
    drive.motor = data.motor;
    drive.multiSpeed = data.multiSpeed;
    // Speed steps are only described for a multi-speed motor, so stale step parameters do not make
    // two single-speed drives differ.
    if (data.multiSpeed) {
        const int speeds = std::clamp(static_cast<int>(data.speedCount), 0, kMaxSpeeds);
        drive.speeds.assign(data.stepParameters.begin() + 1, data.stepParameters.begin() + 1 + speeds);
    }
    return drive;
}

void ForgetRunsOfOtherDrive(AcWorkingData& data)
{
    DriveDescription current = DescribeDrive(data);
    // Any difference in points, loads, motor or speeds clears the runs of all six methods before
    // the new description is kept.
    if (current == data.comparedDrive)
        return;
    for (std::optional<CompletedRun>& run : data.completedRuns)
        run.reset();
    data.comparedDrive = std::move(current);
}

void RecordCompletedRun(AcWorkingData& data, int method)
{
    // Method numbers outside 1 .. kMethodCount are ignored.
    if (method < 1 || method > kMethodCount)
        return;
    // Forgetting comes before storing, so a run of a changed drive is kept rather than cleared
    // along with the old runs.
    ForgetRunsOfOtherDrive(data);
    // A run over fewer than two points has no cycle to compare.
    if (StretchCount(data) == 0) {
        data.completedRuns[method].reset();
        return;
    }
    data.completedRuns[method] = RunOfData(data);
}

CompletedRun RunOfData(const AcWorkingData& data)
{
    CompletedRun run;
    for (int i = 1; i <= StretchCount(data); ++i) {
        run.stretches.push_back(
            StretchRecord { data.tachoPoints[i + 1].time - data.tachoPoints[i].time, data.stretchLabels[i],
                data.stretchEfficiency[i], data.stretchPowerFactor[i], data.stretchActivePower[i],
                data.stretchReactivePower[i], data.stretchShaftPower[i], data.stretchLosses[i] });
    }
    return run;
}

drive::CycleTotals CycleTotalsOf(const CompletedRun& run)
{
    drive::CycleTotals t;
    double returned = 0;
    double reactive = 0;
    for (const StretchRecord& s : run.stretches) {
        t.cycleTime += s.duration;
        // P1 is summed with its sign, so regenerative stretches lower the energy drawn. For
        // example, −200 W over 3 s adds −600 J to energy and +600 J to returnedEnergy.
        const double drawn = s.activePower * s.duration;
        t.energy += drawn;
        if (s.activePower < 0)
            returned -= drawn;
        reactive += s.reactivePower * s.duration;
        t.losses += s.losses;
    }
    t.returnedEnergy = returned;
    t.reactiveEnergy = reactive;
    drive::DeriveCycleFigures(t);
    return t;
}

std::vector<MethodRun> CompletedMethodRuns(AcWorkingData& data)
{
    // Forgetting first means runs of a previous drive are never listed. The runs are copied in
    // method order 1 .. 6.
    ForgetRunsOfOtherDrive(data);
    std::vector<MethodRun> runs;
    for (int m = 1; m <= kMethodCount; ++m) {
        if (data.completedRuns[m])
            runs.push_back(MethodRun { m, *data.completedRuns[m] });
    }
    return runs;
}

std::vector<drive::ComparisonRow> CompareMethods(AcWorkingData& data, const drive::YearlySettings& settings)
{
    std::vector<drive::ComparedRun> compared;
    for (const MethodRun& r : CompletedMethodRuns(data))
        compared.push_back(drive::ComparedRun { r.method, MethodCaption(r.method), CycleTotalsOf(r.run) });
    return drive::CompareRuns(compared, settings);
}

std::string StretchResultsCsv(const std::vector<MethodRun>& runs)
{
    drive::CsvText csv;
    csv.AddRow({ "Способ", "Участок", "Режим", "Ti, с", "КПД", "cos φ", "P1, Вт", "Q1, вар", "P2, Вт",
        "Потери, Дж" });
    using drive::CsvNumber;
    for (const MethodRun& r : runs) {
        int i = 0;
        for (const StretchRecord& s : r.run.stretches) {
            // Stretches are numbered from 1 within each method.
            ++i;
            csv.AddRow({ MethodCaption(r.method), std::to_string(i), Trimmed(s.label), CsvNumber(s.duration),
                CsvNumber(s.efficiency), CsvNumber(s.powerFactor), CsvNumber(s.activePower),
                CsvNumber(s.reactivePower), CsvNumber(s.shaftPower), CsvNumber(s.losses) });
        }
    }
    return csv.text();
}

bool SaveCsvFile(const std::string& text, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(drive::kCsvFilter);
    // A cancelled dialog or an empty name returns false without a notice.
    if (!chosen || chosen->empty())
        return false;
    const std::string path = drive::CsvFileName(*chosen);
    // An existing file is only replaced after a yes. A no returns false.
    if (drive::FileCanBeOpened(path)
        && !prompter.AskYesNo("Такой фаил уже существует вы хотите его заменить?"))
        return false;
    try {
        drive::WriteFileAtomically(path, text);
    } catch (const drive::FileCreateError&) {
        prompter.ShowNotice("Не могу сохранить фаил: " + path);
        return false;
    }
    return true;
}

bool ExportStretchResults(AcWorkingData& data, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::vector<MethodRun> runs = CompletedMethodRuns(data);
    // With no stored run the notice is shown and no dialog is opened.
    if (runs.empty()) {
        prompter.ShowNotice(kNothingToExport);
        return false;
    }
    return SaveCsvFile(StretchResultsCsv(runs), dialogs, prompter);
}

bool ExportComparison(
    const std::vector<drive::ComparisonRow>& rows, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    // The rows are saved as the caller computed them, with the AC column set.
    return SaveCsvFile(drive::ComparisonCsv(rows, drive::kAcComparisonColumns), dialogs, prompter);
}

} // namespace acdrive
