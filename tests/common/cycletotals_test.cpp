#include "common/cycletotals.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using drive::ComparisonColumn;
using drive::CycleTotals;

// Figures derived from the cycle's time and energies, worked by hand on round numbers.
struct DerivedCase {
    std::string name;
    double cycleTime, energy;
    std::optional<double> reactiveEnergy;
    double losses;
    std::optional<double> meanActivePower, meanReactivePower, powerFactor, efficiency;
};

class DerivedFigures : public ::testing::TestWithParam<DerivedCase> { };

TEST_P(DerivedFigures, DefinedOnlyWhereTheCycleAllowsThem)
{
    const DerivedCase& c = GetParam();
    CycleTotals t;
    t.cycleTime = c.cycleTime;
    t.energy = c.energy;
    t.reactiveEnergy = c.reactiveEnergy;
    t.losses = c.losses;
    drive::DeriveCycleFigures(t);
    EXPECT_EQ(t.meanActivePower, c.meanActivePower);
    EXPECT_EQ(t.meanReactivePower, c.meanReactivePower);
    EXPECT_EQ(t.powerFactor, c.powerFactor);
    EXPECT_EQ(t.efficiency, c.efficiency);
}

INSTANTIATE_TEST_SUITE_P(ByHand, DerivedFigures,
    ::testing::Values(
        // P = 3/2, Q = 4/2, cos = 3/5 (a 3-4-5 triangle), η = (3 − 1)/3.
        DerivedCase { "drawing_cycle", 2, 3, 4, 1, 1.5, 2, 0.6, 2.0 / 3 },
        // Nothing drawn: the mean power is 0, the power factor and efficiency have no value.
        DerivedCase { "pause_only", 10, 0, 0, 0, 0.0, 0.0, std::nullopt, std::nullopt },
        // More returned than drawn over the cycle: no power factor or efficiency of the cycle.
        DerivedCase { "net_return", 2, -5, 4, 1, -2.5, 2, std::nullopt, std::nullopt },
        // No time: no mean powers, but the energies still give cos and η.
        DerivedCase { "zero_cycle_time", 0, 3, 4, 1, std::nullopt, std::nullopt, 0.6, 2.0 / 3 },
        // A DC drive has no reactive energy: no Q and no power factor.
        DerivedCase {
            "no_reactive_energy", 10, 1000, std::nullopt, 250, 100, std::nullopt, std::nullopt, 0.75 }),
    drivetest::CaseName());

// Settings typed with the comma; a point, an empty text and figures out of range are refused.
TEST(YearlySettings, TypedWithTheCommaWithinTheirRanges)
{
    struct Case {
        const char* text;
        std::optional<double> hours, tariff;
    };
    for (const Case& c : {
             Case { "4000", 4000, 4000 },
             Case { " 5500,5 ", 5500.5, 5500.5 },
             Case { "8784", 8784, 8784 },
             Case { "8785", std::nullopt, 8785 },
             Case { "0", std::nullopt, 0 },
             Case { "-1", std::nullopt, std::nullopt },
             Case { "4000.5", std::nullopt, std::nullopt },
             Case { "", std::nullopt, std::nullopt },
             Case { "шесть", std::nullopt, std::nullopt },
         }) {
        EXPECT_EQ(drive::HoursFromText(c.text), c.hours) << c.text;
        EXPECT_EQ(drive::TariffFromText(c.text), c.tariff) << c.text;
    }
}

CycleTotals Totals(double cycleTime, double energy, double reactiveEnergy)
{
    CycleTotals t;
    t.cycleTime = cycleTime;
    t.energy = energy;
    t.reactiveEnergy = reactiveEnergy;
    drive::DeriveCycleFigures(t);
    return t;
}

// A 6 s cycle drawing 40 kJ and 20 kvar*s, 4000 h a year at 6 руб.: 4000·3600/6 = 2 400 000 cycles,
// 40 000·2 400 000/3 600 000 = 26 666,67 kWh, 13 333,33 kvar*h, 160 000 руб.
TEST(YearlyFigures, CyclesEnergyAndCostOfAYear)
{
    const drive::YearlyFigures y = drive::PerYear(Totals(6, 40000, 20000), drive::YearlySettings {});
    EXPECT_DOUBLE_EQ(*y.cycles, 2400000);
    EXPECT_DOUBLE_EQ(*y.energyKWh, 80000.0 / 3);
    EXPECT_DOUBLE_EQ(*y.reactiveKVArh, 40000.0 / 3);
    EXPECT_DOUBLE_EQ(*y.cost, 160000);

    const drive::YearlyFigures none = drive::PerYear(Totals(0, 40000, 20000), drive::YearlySettings {});
    EXPECT_FALSE(none.cycles || none.energyKWh || none.reactiveKVArh || none.cost);
}

// Two runs with a cost (144 000 and 216 000 руб. a year at 2000 h and 6 руб.) and one without a
// cycle time: the savings against the costliest and the cheapest mark go to the two with a cost.
TEST(CompareRuns, SavingAgainstTheCostliestAndTheCheapestMarked)
{
    const drive::YearlySettings settings { 2000, 6 };
    const std::vector<drive::ComparisonRow> rows = drive::CompareRuns(
        {
            { 1, "А", Totals(3, 36000, 0) },
            { 2, "Б", Totals(3, 54000, 0) },
            { 3, "В", Totals(0, 0, 0) },
        },
        settings);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(*rows[0].perYear.cost, 144000);
    EXPECT_DOUBLE_EQ(*rows[1].perYear.cost, 216000);
    EXPECT_DOUBLE_EQ(*rows[0].saving, 72000);
    EXPECT_EQ(rows[1].saving, 0.0);
    EXPECT_FALSE(rows[2].saving);
    EXPECT_TRUE(rows[0].cheapest);
    EXPECT_FALSE(rows[1].cheapest || rows[2].cheapest);

    // One run alone has nothing to save against; two of one cost have no cheapest.
    const auto alone = drive::CompareRuns({ { 1, "А", Totals(3, 36000, 0) } }, settings);
    EXPECT_FALSE(alone[0].saving || alone[0].cheapest);
    const auto equal
        = drive::CompareRuns({ { 1, "А", Totals(3, 36000, 0) }, { 2, "Б", Totals(3, 36000, 0) } }, settings);
    EXPECT_EQ(equal[0].saving, 0.0);
    EXPECT_FALSE(equal[0].cheapest || equal[1].cheapest);
}

// The window shows energies in kWh per cycle (four significant digits) and powers in kW, rounded
// for reading; the CSV writes every figure in full, "—" where one is not defined.
TEST(ComparisonTable, CellsAndCsvInTheUnitsOfTheHeadings)
{
    CycleTotals pause;
    pause.cycleTime = 10;
    pause.returnedEnergy = 0;
    pause.reactiveEnergy = 0;
    drive::DeriveCycleFigures(pause);
    const std::vector<drive::ComparisonRow> rows = drive::CompareRuns(
        { { 1, "Сеть - АД", Totals(6, 40000, 36000) }, { 2, "ПЧ - АД", pause } }, drive::YearlySettings {});

    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::Method), "Сеть - АД");
    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::Energy), "0,01111");
    EXPECT_EQ(drive::ComparisonCellText(rows[1], ComparisonColumn::Energy), "0");
    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::MeanActivePower), "6,67");
    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::EnergyPerYear), "26666,7");
    EXPECT_EQ(drive::ComparisonCellText(rows[1], ComparisonColumn::PowerFactor), "—");
    EXPECT_EQ(drive::ComparisonCellText(rows[1], ComparisonColumn::Efficiency), "—");

    const std::array columns { ComparisonColumn::Method, ComparisonColumn::Energy,
        ComparisonColumn::PowerFactor, ComparisonColumn::CostPerYear, ComparisonColumn::Saving };
    EXPECT_EQ(drive::ComparisonCsv(rows, columns),
        "\xEF\xBB\xBF"
        "Способ;W за цикл, кВт·ч;cos φ;Стоимость за год, руб.;Экономия за год, руб.\r\n"
        "Сеть - АД;0,011111111111111;0,743294146247166;160000;0\r\n"
        "ПЧ - АД;0;—;0;160000\r\n");
}

} // namespace
