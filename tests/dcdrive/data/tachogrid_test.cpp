/*
 * Tests the tachogram grid: how many points it holds, accepting them into the data arrays, drawing
 * a chart, resetting and file round trips. Row 0 is a header and column 0 holds row numbers. Rows
 * 1..50 hold a time and speed in columns 1 and 2, with further columns up to 5. An accepted grid
 * row r goes to array index r − 1, so the first, all-zero row is the start point at time 0. The
 * results of the GridWithPoints tests show the given points placed after that row.
 */
#include "common/errors.h"
#include "common/filebytes.h"
#include "common/scriptedprompter.h"
#include "dcdrive/data/tachogrid.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using dcdrive::DcWorkingData;
using drive::TextGrid;

// Columns 1 and 2 are a row's time and speed.
void FillRow(TextGrid& grid, int row, const std::string& time, const std::string& speed)
{
    grid.SetCell(row, 1, time);
    grid.SetCell(row, 2, speed);
}

struct CountCase {
    const char* name;
    // Types into a fresh grid before the count.
    std::function<void(TextGrid&)> type;
    int expected;
};

void PrintTo(const CountCase& row, std::ostream* out)
{
    *out << row.name;
}

class CountTachoPointsTest : public testing::TestWithParam<CountCase> { };

TEST_P(CountTachoPointsTest, CountsRowsNotEntirelyZero)
{
    TextGrid grid = dcdrive::MakeTachoGrid();
    GetParam().type(grid);
    DcWorkingData data;
    dcdrive::CountTachoPoints(grid, data);
    EXPECT_EQ(data.tachoPointCount, GetParam().expected);
}

// The count is the last row not made entirely of "0" texts, at least 1. Filled rows 2..4 give 4,
// and an all-zero row 4 before a filled row 5 still counts, giving 5. "0,0" or an empty cell is
// not "0", so a single such cell in row 7 or row 9 counts up to that row.
INSTANTIATE_TEST_SUITE_P(Rows, CountTachoPointsTest,
    testing::Values(CountCase { "fresh_grid_counts_one", [](TextGrid&) {}, 1 },
        CountCase { "usual_entry_after_all_zero_first_row",
            [](TextGrid& g) {
                FillRow(g, 2, "2", "100");
                FillRow(g, 3, "12", "100");
                FillRow(g, 4, "14", "0");
            },
            4 },
        CountCase { "inertia_in_the_first_row_adds_no_point",
            [](TextGrid& g) {
                g.SetCell(1, 5, "0,12");
                FillRow(g, 2, "2", "100");
                FillRow(g, 3, "12", "100");
                FillRow(g, 4, "14", "0");
            },
            4 },
        CountCase { "only_the_first_row_typed_counts_one", [](TextGrid& g) { g.SetCell(1, 3, "15"); }, 1 },
        CountCase { "an_all_zero_row_in_a_gap_is_a_point",
            [](TextGrid& g) {
                FillRow(g, 2, "2", "100");
                FillRow(g, 3, "12", "100");
                FillRow(g, 5, "14", "0");
            },
            5 },
        CountCase { "zero_written_otherwise_is_not_zero", [](TextGrid& g) { g.SetCell(7, 4, "0,0"); }, 7 },
        CountCase { "an_empty_cell_is_not_zero", [](TextGrid& g) { g.SetCell(9, 3, ""); }, 9 },
        CountCase { "fifty_full_rows_count_fifty",
            [](TextGrid& g) {
                for (int row = 1; row <= 50; ++row)
                    FillRow(g, row, std::to_string(row), "10");
            },
            50 }),
    drivetest::CaseName());

TEST(AcceptTachogram, StoresTheUsualEntryAndKeepsLaterElements)
{
    DcWorkingData data;
    // Index 4 lies past the four points accepted (indices 0..3), so its 99s must survive.
    data.tachoTime[4] = 99;
    data.tachoSpeed[4] = 99;
    drive::ScriptedPrompter prompter;
    const TextGrid grid = dctest::GridWithPoints({ { "2", "100" }, { "5", "-40,5" }, { "3", "0" } });
    ASSERT_TRUE(dcdrive::AcceptTachogram(grid, data, prompter));
    EXPECT_EQ(data.tachoPointCount, 4);
    EXPECT_EQ(data.tachoMaxSpeed, 100);
    EXPECT_TRUE(data.tachoTimesValid);
    // Times are stored in grid order as typed: 5 then 3, with no sorting.
    const double times[] = { 0, 2, 5, 3, 99 };
    const double speeds[] = { 0, 100, -40.5, 0, 99 };
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(data.tachoTime[k], times[k]) << k;
        EXPECT_EQ(data.tachoSpeed[k], speeds[k]) << k;
    }
    EXPECT_TRUE(prompter.notices().empty());
}

TEST(AcceptTachogram, EqualAdjacentTimesAreRefusedWithTheirRows)
{
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    const TextGrid grid
        = dctest::GridWithPoints({ { "2", "100" }, { "4", "100" }, { "4", "0" }, { "9", "0" } });
    // The rows named are grid rows 3 and 4, both with time 4. The count is still stored, but no
    // times are; drawing the same grid refuses too, with a second notice.
    EXPECT_FALSE(dcdrive::AcceptTachogram(grid, data, prompter));
    EXPECT_FALSE(data.tachoTimesValid);
    EXPECT_EQ(data.tachoPointCount, 5);
    EXPECT_EQ(data.tachoTime[1], 0);
    ASSERT_EQ(prompter.notices().size(), 1u);
    EXPECT_EQ(
        prompter.notices()[0], "У вас одному и томуже времени соответствуют 2 точки тахограммы ( 3 и 4 )");

    EXPECT_FALSE(dcdrive::DrawTachogram(grid, data, prompter).has_value());
    EXPECT_EQ(prompter.notices().size(), 2u);
}

TEST(AcceptTachogram, FiftyFullRowsAreFiftyPoints)
{
    TextGrid grid = dcdrive::MakeTachoGrid();
    for (int row = 1; row <= 50; ++row)
        FillRow(grid, row, std::to_string(row), "10");
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    ASSERT_TRUE(dcdrive::AcceptTachogram(grid, data, prompter));
    EXPECT_EQ(data.tachoPointCount, 50);
    // Row 50 lands at index 49, and index 50 is left at 0.
    EXPECT_EQ(data.tachoTime[49], 50);
    EXPECT_EQ(data.tachoTime[50], 0);
}

TEST(AcceptTachogram, ANonNumericCellStopsTheAcceptAfterTheCount)
{
    TextGrid grid = dctest::GridWithPoints({ { "2", "1.5" } });
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    // "1.5" with a point throws, but only after the count of 2 was stored.
    EXPECT_THROW(dcdrive::AcceptTachogram(grid, data, prompter), drive::ConversionError);
    EXPECT_EQ(data.tachoPointCount, 2);
}

TEST(DrawTachogram, AimsTheAxisOneBeyondTheSignedExtremesAndSortsByTime)
{
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    const TextGrid grid = dctest::GridWithPoints({ { "5", "60" }, { "3", "-20" }, { "8", "0" } });
    const std::optional<dcdrive::TachoChart> chart = dcdrive::DrawTachogram(grid, data, prompter);
    ASSERT_TRUE(chart.has_value());
    // The axis reaches one beyond each signed extreme: 60 + 1 and −20 − 1. The points are then
    // sorted by time, giving 0, 3, 5, 8.
    EXPECT_EQ(chart->axisMaximum, 61);
    EXPECT_EQ(chart->axisMinimum, -21);
    EXPECT_EQ(data.tachoMinSpeed, -20);
    ASSERT_EQ(chart->points.size(), 4u);
    const double times[] = { 0, 3, 5, 8 };
    const double speeds[] = { 0, -20, 60, 0 };
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(chart->points[k].time, times[k]);
        EXPECT_EQ(chart->points[k].speed, speeds[k]);
    }

    const std::optional<dcdrive::TachoChart> fresh
        = dcdrive::DrawTachogram(dcdrive::MakeTachoGrid(), data, prompter);
    ASSERT_TRUE(fresh.has_value());
    // A fresh grid is a single zero point, so the axis is ±1.
    EXPECT_EQ(fresh->axisMaximum, 1);
    EXPECT_EQ(fresh->axisMinimum, -1);
    EXPECT_EQ(fresh->points.size(), 1u);
}

// What a chart shows of the accepted diagram: the points a calculation walks, not the grid.
TEST(AcceptedTachoChart, ShowsTheCountedAcceptedPointsSortedByTime)
{
    EXPECT_TRUE(dcdrive::AcceptedTachoChart(DcWorkingData()).points.empty());

    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    TextGrid grid = dctest::GridWithPoints({ { "5", "60" }, { "3", "-20" }, { "8", "0" } });
    ASSERT_TRUE(dcdrive::AcceptTachogram(grid, data, prompter));
    // The grid is reset before charting, so the chart can come only from the accepted arrays.
    dcdrive::ResetTachoGrid(grid);
    const dcdrive::TachoChart chart = dcdrive::AcceptedTachoChart(data);
    EXPECT_EQ(chart.axisMaximum, 61);
    EXPECT_EQ(chart.axisMinimum, -21);
    ASSERT_EQ(chart.points.size(), 4u);
    const double times[] = { 0, 3, 5, 8 };
    const double speeds[] = { 0, -20, 60, 0 };
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(chart.points[k].time, times[k]);
        EXPECT_EQ(chart.points[k].speed, speeds[k]);
    }
}

TEST(TachoGrid, CreationAndResetFillTheCellsAndLeaveThePoints)
{
    TextGrid grid = dcdrive::MakeTachoGrid();
    EXPECT_EQ(grid.Cell(0, 2), "  Скорость, 1/c");
    // Row numbers are right-aligned in ten characters.
    EXPECT_EQ(grid.Cell(12, 0), "        12");
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    grid = dctest::GridWithPoints({ { "2", "100" } });
    ASSERT_TRUE(dcdrive::AcceptTachogram(grid, data, prompter));
    // Reset writes "0" into rows 1..50, columns 1..5, and leaves the accepted data alone.
    dcdrive::ResetTachoGrid(grid);
    for (int row = 1; row <= 50; ++row) {
        for (int column = 1; column <= 5; ++column)
            ASSERT_EQ(grid.Cell(row, column), "0");
    }
    EXPECT_EQ(data.tachoSpeed[1], 100);
    EXPECT_EQ(data.tachoPointCount, 2);
}

TEST(TachoFile, SavesThirtyOneRowsAndLoadsLongerFilesIntoFurtherRows)
{
    const std::string dir = drivetest::ScratchDir();
    TextGrid grid = dcdrive::MakeTachoGrid();
    FillRow(grid, 40, "77", "7");
    drive::FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/cycle";
    drive::ScriptedPrompter prompter;
    ASSERT_TRUE(dcdrive::SaveTachoFile(grid, dialogs, prompter));
    // 31 rows × 5 columns × 8 bytes = 1240, so row 40 is not saved; ".tah" is appended to the bare
    // name.
    EXPECT_EQ(std::filesystem::file_size(dir + "/cycle.tah"), 1240u);

    std::string bytes;
    for (int row = 1; row <= 40; ++row) {
        for (int column = 1; column <= 5; ++column)
            drive::AppendDouble(bytes, row * 10 + column);
    }
    std::ofstream(dir + "/long.tah", std::ios::binary) << bytes;
    dialogs.openName = dir + "/long.tah";
    TextGrid loaded = dcdrive::MakeTachoGrid();
    EXPECT_EQ(dcdrive::LoadTachoFile(loaded, dialogs, prompter), drive::DiagramLoad::Loaded);
    EXPECT_EQ(loaded.Cell(40, 5), "405");
    // Rows past the file's 40 keep their "0".
    EXPECT_EQ(loaded.Cell(41, 1), "0");
}

TEST(ChartPictureFileName, AppendsBmpUnlessTheNameEndsInIt)
{
    // The suffix test ignores case and looks only at the end of the whole name, so a folder named
    // ….bmp still gets ".bmp".
    EXPECT_EQ(dcdrive::ChartPictureFileName("curve.BMP"), "curve.BMP");
    EXPECT_EQ(dcdrive::ChartPictureFileName("curve"), "curve.bmp");
    EXPECT_EQ(dcdrive::ChartPictureFileName("curve.txt"), "curve.txt.bmp");
    EXPECT_EQ(dcdrive::ChartPictureFileName("pictures.bmp/curve"), "pictures.bmp/curve.bmp");
}

} // namespace
