#include "acdrive/data/report.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;

// A value put into the load diagram: the row and which of its values.
struct Filled {
    int row;
    char value; // 't' time, 'w' speed, 'm' static torque, 'j' moment of inertia
};

struct CountCase {
    const char* name;
    std::vector<Filled> filled; // set to a non-zero value; everything else stays 0
    int points;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class CountPointsTable : public ::testing::TestWithParam<CountCase> { };

// The points are the rows up to the last one that holds any non-zero value.
TEST_P(CountPointsTable, CountsUpToTheLastFilledRow)
{
    const CountCase& c = GetParam();
    AcWorkingData d;
    d.pointCount = 31;
    for (const Filled& f : c.filled) {
        switch (f.value) {
        case 't':
            d.tachoPoints[f.row].time = 1;
            break;
        case 'w':
            d.tachoPoints[f.row].speed = -1;
            break;
        case 'm':
            d.stretchLoads[f.row].staticTorque = 1;
            break;
        default:
            d.stretchLoads[f.row].inertia = 1;
            break;
        }
    }
    d.tachoPoints[3].speed = -0.0; // a negative zero is a zero
    d.stretchLoads[40].inertia = 1; // beyond the grid: not looked at
    CountPoints(d);
    EXPECT_EQ(d.pointCount, c.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountPointsTable,
    ::testing::Values(CountCase { "nothing_filled", {}, 0 },
        CountCase { "four_rows_without_gaps", { { 2, 't' }, { 2, 'w' }, { 3, 't' }, { 4, 't' } }, 4 },
        CountCase { "an_empty_row_in_the_middle_counts", { { 2, 't' }, { 4, 't' }, { 5, 't' } }, 5 },
        CountCase { "only_a_torque_in_the_last_row", { { 31, 'm' } }, 31 },
        CountCase { "only_an_inertia_in_row_9", { { 1, 't' }, { 9, 'j' } }, 9 },
        CountCase { "only_a_speed_in_row_1", { { 1, 'w' } }, 1 }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrintResults, FilesTheMethodTableAndAppendsTheReport)
{
    AcWorkingData d;
    d.methodTitle = kMethodTitles[3];
    d.pointCount = 3;
    d.stretchLabels[1] = "пуск";
    d.stretchEfficiency[1] = 0.8523;
    d.stretchActivePower[1] = 12345.678;
    d.stretchPowerFactor[2] = -0.001;
    d.methodResults[3].rows[1][5] = 7; // a column beyond this run keeps its value

    drive::LineBuffer pane;
    pane.AppendLine("earlier report");
    PrintResults(d, pane);

    const std::vector<std::string> expected = {
        "earlier report",
        "",
        "=================================================",
        "Регулирование переменного напряжения\rв цепи статора",
        "=================================================",
        "пуск",
        "КПД = 0,85   cos f = 0,00   P = 12345,70   Q = 0,00",
        "",
        "КПД = 0,00   cos f = 0,00   P = 0,00   Q = 0,00",
    };
    EXPECT_EQ(pane.lines(), expected);
    EXPECT_EQ(d.methodResults[3].rows[1][1], 0.8523);
    EXPECT_EQ(d.methodResults[3].rows[3][1], 12345.678);
    EXPECT_EQ(d.methodResults[3].rows[1][5], 7);
    EXPECT_EQ(d.methodResults[1].rows[1][1], 0) << "other methods' tables are untouched";
}

// Fewer than two points: the heading and one line saying why nothing was computed.
TEST(PrintResults, WithoutStretchesSaysTheDiagramIsMissingAndAnUnknownTitleFilesNothing)
{
    for (const int points : { 0, 1 }) {
        AcWorkingData d;
        d.methodTitle = "не метод";
        d.pointCount = static_cast<std::uint16_t>(points);
        d.stretchEfficiency[1] = 0.5;
        drive::LineBuffer pane;
        PrintResults(d, pane);
        const std::vector<std::string> expected = {
            "",
            "=================================================",
            "не метод",
            "=================================================",
            "Нагрузочная диаграмма не задана",
        };
        EXPECT_EQ(pane.lines(), expected);
        for (int m = 1; m <= kMethodCount; ++m)
            EXPECT_EQ(d.methodResults[m].rows[1][1], 0);
    }
}

} // namespace
