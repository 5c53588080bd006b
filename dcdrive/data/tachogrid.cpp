/*
 * Reads the load diagram editor's text grid cell by cell, counts the used point rows, finds the
 * speed extremes, checks adjacent times and stores these results in the working data set.
 * Accepting and drawing both count first, because the extremes and the time check read only rows 1
 * .. tachoPointCount. Charts are built either from the grid or from the points already accepted,
 * sorted by time in both cases. The ".tah" files go through the shared diagram save and load.
 */
#include "dcdrive/data/tachogrid.h"

#include "common/diagramsave.h"
#include "common/filenames.h"
#include "common/numbertext.h"
#include "common/real.h"

#include <algorithm>

namespace dcdrive {
namespace {

using drive::TextGrid;

// The program's "not saved" message with the reason.
std::string NotSavedMessage(const std::string&, const std::string& chosen, const std::string& reason)
{
    return "Ошибка при сохранении файла " + chosen + "\r" + reason;
}

// Column 0 holds the point numbers, so time and speed are columns 1 and 2.
constexpr int kTimeColumn = 1;
constexpr int kSpeedColumn = 2;

double TimeAt(const TextGrid& grid, int row)
{
    return drive::ParseCell(grid, row, kTimeColumn);
}

double SpeedAt(const TextGrid& grid, int row)
{
    return drive::ParseCell(grid, row, kSpeedColumn);
}

// Whether columns 1 .. 5 of the row all hold exactly "0" (a text comparison).
bool RowIsAllZero(const TextGrid& grid, int row)
{
    // A text comparison: "0,0" or an empty cell makes the row count as used.
    for (int column = 1; column <= 5; ++column) {
        if (grid.Cell(row, column) != "0")
            return false;
    }
    return true;
}

// The speeds of rows 1 .. N, with `better` choosing the one kept.
template <typename Better> double ExtremeSpeed(const TextGrid& grid, int count, Better better)
{
    // The first value is row 1's speed, so a count of 1 returns it; speeds 0, 5 and −3 give a
    // greatest of 5 and a smallest of −3.
    double held = SpeedAt(grid, 1);
    for (int row = 1; row <= count; ++row) {
        const double speed = SpeedAt(grid, row);
        if (better(speed, held))
            held = speed;
    }
    return held;
}

} // namespace

TextGrid MakeTachoGrid()
{
    TextGrid grid(kTachoGridRows, kTachoGridColumns);
    for (int column = 0; column < kTachoGridColumns; ++column)
        grid.SetCell(0, column, kTachoGridHeaders[static_cast<std::size_t>(column)]);
    for (int row = 1; row <= kTachoPointRows; ++row)
        grid.SetCell(row, 0, "        " + std::to_string(row));
    ResetTachoGrid(grid);
    return grid;
}

void CountTachoPoints(const TextGrid& grid, DcWorkingData& data)
{
    int count = 1;
    // Scans from row 50 down to 2 and stops at the first used row; row 1 is never tested, so the
    // count is at least 1. Rows 1–3 and 7 used gives 7.
    for (int row = kTachoPointRows; row > 1; --row) {
        if (!RowIsAllZero(grid, row)) {
            count = row;
            break;
        }
    }
    data.tachoPointCount = count;
}

void FindMaxSpeed(const TextGrid& grid, DcWorkingData& data)
{
    data.tachoMaxSpeed = ExtremeSpeed(grid, data.tachoPointCount, [](double a, double b) { return a > b; });
}

void FindMinSpeed(const TextGrid& grid, DcWorkingData& data)
{
    data.tachoMinSpeed = ExtremeSpeed(grid, data.tachoPointCount, [](double a, double b) { return a < b; });
}

bool CheckPointTimes(const TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter)
{
    // Cleared first, so a failed check or a cell that is not a number leaves it false.
    data.tachoTimesValid = false;
    // Only neighbouring rows are compared, exactly as doubles: equal times in rows 1 and 3 pass.
    for (int row = 1; row <= data.tachoPointCount - 1; ++row) {
        if (TimeAt(grid, row) == TimeAt(grid, row + 1)) {
            prompter.ShowNotice("У вас одному и томуже времени соответствуют 2 точки тахограммы ( "
                + std::to_string(row) + " и " + std::to_string(row + 1) + " )");
            return false;
        }
    }
    data.tachoTimesValid = true;
    return true;
}

bool AcceptTachogram(const TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter)
{
    CountTachoPoints(grid, data);
    FindMaxSpeed(grid, data);
    if (!CheckPointTimes(grid, data, prompter))
        return false;
    const int count = data.tachoPointCount;
    // The copies start from the stored arrays, so entries from N on keep their values, and the
    // data set changes only after every cell has been read.
    DcArray times = data.tachoTime;
    DcArray speeds = data.tachoSpeed;
    for (int row = 1; row <= count; ++row) {
        times[static_cast<std::size_t>(row - 1)] = TimeAt(grid, row);
        speeds[static_cast<std::size_t>(row - 1)] = SpeedAt(grid, row);
    }
    data.tachoTime = times;
    data.tachoSpeed = speeds;
    return true;
}

std::optional<TachoChart> DrawTachogram(const TextGrid& grid, DcWorkingData& data, drive::Prompter& prompter)
{
    CountTachoPoints(grid, data);
    FindMaxSpeed(grid, data);
    FindMinSpeed(grid, data);
    if (!CheckPointTimes(grid, data, prompter))
        return std::nullopt;
    TachoChart chart;
    // Speeds from 0 to 100 set the axis from −1 to 101.
    chart.axisMaximum = (drive::Real(data.tachoMaxSpeed) + 1).value();
    chart.axisMinimum = (drive::Real(data.tachoMinSpeed) - 1).value();
    for (int row = 1; row <= data.tachoPointCount; ++row)
        chart.points.push_back({ TimeAt(grid, row), SpeedAt(grid, row) });
    // A stable sort keeps rows with equal times in row order.
    std::stable_sort(chart.points.begin(), chart.points.end(),
        [](const TachoChartPoint& a, const TachoChartPoint& b) { return a.time < b.time; });
    return chart;
}

TachoChart AcceptedTachoChart(const DcWorkingData& data)
{
    TachoChart chart;
    // With tachoPointCount at 0 there are no points, and both axis limits stay 0.
    for (int k = 0; k < data.tachoPointCount && k < kDcArraySize; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        chart.points.push_back({ data.tachoTime[at], data.tachoSpeed[at] });
    }
    if (!chart.points.empty()) {
        const auto [lowest, highest] = std::minmax_element(chart.points.begin(), chart.points.end(),
            [](const TachoChartPoint& a, const TachoChartPoint& b) { return a.speed < b.speed; });
        // The extremes come from the stored points, not from tachoMaxSpeed or tachoMinSpeed.
        chart.axisMinimum = lowest->speed - 1;
        chart.axisMaximum = highest->speed + 1;
    }
    std::stable_sort(chart.points.begin(), chart.points.end(),
        [](const TachoChartPoint& a, const TachoChartPoint& b) { return a.time < b.time; });
    return chart;
}

void ResetTachoGrid(TextGrid& grid)
{
    // Row 0 and column 0 are left alone, so the headers and point numbers stay.
    for (int row = 1; row <= kTachoPointRows; ++row) {
        for (int column = 1; column <= 5; ++column)
            grid.SetCell(row, column, "0");
    }
}

bool SaveTachoFile(const TextGrid& grid, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    return drive::SaveDiagramFile(grid, dialogs, prompter, kTachoFileFilter, &NotSavedMessage);
}

drive::DiagramLoad LoadTachoFile(TextGrid& grid, drive::FileDialogs& dialogs, drive::Prompter& prompter)
{
    return drive::LoadDiagramFile(grid, dialogs, prompter, kTachoFileFilter);
}

std::string ChartPictureFileName(const std::string& chosen)
{
    return drive::WithExtension(chosen, ".bmp");
}

} // namespace dcdrive
