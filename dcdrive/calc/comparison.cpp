/*
 * Compares the two DC systems on one drive. The drive description taken from the working data
 * decides whether stored runs still apply. Each completed calculation is reduced to cycle totals
 * and stored under its system's index, and the stored totals feed the comparison rows. The
 * per-stretch CSV and the comparison export share one save path.
 */
#include "dcdrive/calc/comparison.h"

#include "common/csvtext.h"
#include "common/filebytes.h"
#include "common/real.h"
#include "dcdrive/data/motordata.h"
#include "dcdrive/data/windowtexts.h"

#include <algorithm>

namespace dcdrive {
namespace {

// Points of the last count within the arrays.
int PointCount(const DcWorkingData& data)
{
    // A negative count gives 0 and a count past the array size gives kDcArraySize, so the copies
    // below stay inside the arrays.
    return std::clamp(static_cast<int>(data.tachoPointCount), 0, kDcArraySize);
}

} // namespace

const char* SystemCaption(DcSystem system)
{
    return system == DcSystem::GeneratorMotor ? kMenuGeneratorMotor : kMenuConverterMotor;
}

DcDriveDescription DescribeDrive(const DcWorkingData& data)
{
    DcDriveDescription drive;
    const int points = PointCount(data);
    drive.times.assign(data.tachoTime.begin(), data.tachoTime.begin() + points);
    drive.speeds.assign(data.tachoSpeed.begin(), data.tachoSpeed.begin() + points);
    // Fails to compile if the motor array and the member-pointer table kMotorFields differ in
    // length; each motor field is read through its member pointer.
    static_assert(std::tuple_size_v<decltype(drive.motor)> == kMotorFields.size());
    for (std::size_t k = 0; k < kMotorFields.size(); ++k)
        drive.motor[k] = data.*kMotorFields[k];
    return drive;
}

void ForgetRunsOfOtherDrive(DcWorkingData& data)
{
    DcDriveDescription current = DescribeDrive(data);
    // Same points and motor data: the stored runs still describe this drive.
    if (current == data.comparedDrive)
        return;
    for (std::optional<drive::CycleTotals>& run : data.completedRuns)
        run.reset();
    data.comparedDrive = std::move(current);
}

drive::CycleTotals CycleTotalsOf(const DcWorkingData& data)
{
    drive::CycleTotals t;
    t.cycleTime = data.cycleWorkTime + data.pauseTime;
    // The energy drawn is the load's shaft work plus the losses: Wп + Асум.
    t.energy = (drive::Real(data.usefulEnergy) + data.totalLoss).value();
    t.losses = data.totalLoss;
    drive::DeriveCycleFigures(t);
    // К.П.Д. = Wп / (Wп + Асум), 0 for a cycle that neither works nor loses anything.
    t.efficiency = t.energy > 0 ? data.usefulEnergy / t.energy : 0.0;
    return t;
}

void RecordCompletedRun(DcWorkingData& data, DcSystem system)
{
    // Forgetting first means a run on changed data drops the other system's old totals, leaving
    // only this one stored.
    ForgetRunsOfOtherDrive(data);
    data.completedRuns[static_cast<std::size_t>(system)] = CycleTotalsOf(data);
}

std::vector<drive::ComparisonRow> CompareSystems(DcWorkingData& data, const drive::YearlySettings& settings)
{
    ForgetRunsOfOtherDrive(data);
    std::vector<drive::ComparedRun> compared;
    for (const DcSystem system : { DcSystem::GeneratorMotor, DcSystem::ConverterMotor }) {
        const std::optional<drive::CycleTotals>& totals
            = data.completedRuns[static_cast<std::size_t>(system)];
        // Systems without a stored run are left out, so the list can be empty.
        if (totals)
            compared.push_back(
                drive::ComparedRun { static_cast<int>(system), SystemCaption(system), *totals });
    }
    std::vector<drive::ComparisonRow> rows = drive::CompareRuns(compared, settings);
    // Neither system counts its whole supply (the generator set's own losses are not modelled), so
    // neither is marked as the cheaper one.
    for (drive::ComparisonRow& row : rows)
        row.cheapest = false;
    return rows;
}

std::string StretchResultsCsv(const DcWorkingData& data, DcSystem system)
{
    drive::CsvText csv;
    csv.AddRow({ "Система", "Участок", "Ту, с", "Ап, Дж", "Iэ, А", "M, Н·м", "Рэ, Вт" });
    using drive::CsvNumber;
    // N points bound N − 1 stretches: 4 points give rows 1 to 3, and 0 or 1 point give the heading
    // alone.
    for (int i = 1; i <= PointCount(data) - 1; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        csv.AddRow({ SystemCaption(system), std::to_string(i), CsvNumber(data.stretchTime[at]),
            CsvNumber(data.stretchLoss[at]), CsvNumber(data.stretchCurrent[at]),
            CsvNumber(data.stretchTorque[at]), CsvNumber(data.stretchPower[at]) });
    }
    return csv.text();
}

bool SaveCsvFile(const std::string& text, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    const std::optional<std::string> chosen = dialogs.GetSaveFileName(drive::kCsvFilter);
    // A cancelled dialog or an empty name writes nothing and returns false without a message.
    if (!chosen || chosen->empty())
        return false;
    try {
        drive::WriteFileAtomically(drive::CsvFileName(*chosen), text);
    } catch (const drive::FileCreateError&) {
        prompter.ShowNotice("Ошибка при сохранении файла " + *chosen);
        return false;
    }
    return true;
}

bool ExportComparison(
    const std::vector<drive::ComparisonRow>& rows, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    return SaveCsvFile(drive::ComparisonCsv(rows, drive::kDcComparisonColumns), dialogs, prompter);
}

} // namespace dcdrive
