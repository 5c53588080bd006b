#include "common/scriptedprompter.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/calc/comparison.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using dcdrive::CalculationEnd;
using dcdrive::DcSystem;
using dcdrive::DcWorkingData;

// The energy drawn is the load's shaft work plus the losses, W = Wп + Асум (not the memo's Рэ.сум),
// ΔW = Асум, the efficiency Wп / W, with the cycle time Σt + the pause and the mean power W / Tц;
// no reactive or returned energy. An idle cycle that loses nothing has the efficiency 0.
TEST(DcCycleTotals, TheEnergyDrawnWithTheCycleTimeAndMeanPower)
{
    DcWorkingData data;
    data.totalEnergy = 400;
    data.usefulEnergy = 750;
    data.totalLoss = 250;
    data.cycleWorkTime = 8;
    data.pauseTime = 2;
    const drive::CycleTotals t = dcdrive::CycleTotalsOf(data);
    EXPECT_EQ(t.cycleTime, 10);
    EXPECT_EQ(t.energy, 1000);
    EXPECT_EQ(t.losses, 250);
    EXPECT_EQ(t.meanActivePower, 100.0);
    EXPECT_EQ(t.efficiency, 0.75);
    EXPECT_FALSE(t.returnedEnergy || t.reactiveEnergy || t.meanReactivePower || t.powerFactor);

    data.usefulEnergy = 0;
    data.totalLoss = 0;
    EXPECT_EQ(dcdrive::CycleTotalsOf(data).energy, 0);
    EXPECT_EQ(dcdrive::CycleTotalsOf(data).efficiency, 0.0);
}

// A drive accepted as the windows accept it, with what its calculations talk to.
struct SystemRuns {
    DcWorkingData data;
    drive::ScriptedPrompter prompter {};
    drive::LineBuffer memo {};
    dctest::RecordingWindows windows {};

    CalculationEnd GeneratorMotor()
    {
        return dcdrive::CalculateGeneratorMotor(dctest::GeneratorInputs(), data, prompter, memo, windows);
    }
    CalculationEnd ConverterMotor()
    {
        return dctest::CalculateConverter(data, dctest::ConverterInputs(), prompter, memo, windows);
    }
};

// The example cycle (a pause from 27,5 to 62,5 s) of the realistic motor.
SystemRuns ExampleCycle()
{
    return SystemRuns { dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw()) };
}

// Both systems on the example cycle (a pause from 27,5 to 62,5 s): the rows carry the energy drawn,
// the load's work plus the memo's Асум (35007,0 + 17929,2 J and "К.П.Д.=66 %" for Г-Д; 36222,7 +
// 27744,2 J and 56 % for ТП-Д, whose transients without ramp generator last longer). Neither is
// marked as the cheaper supply: the generator set's own losses are not counted.
TEST(CompareSystems, BothSystemsWithTheEnergyDrawnAndNoCheapestMark)
{
    SystemRuns runs = ExampleCycle();
    ASSERT_EQ(runs.GeneratorMotor(), CalculationEnd::Completed);
    ASSERT_EQ(runs.ConverterMotor(), CalculationEnd::Completed);

    const std::vector<drive::ComparisonRow> rows
        = dcdrive::CompareSystems(runs.data, drive::YearlySettings {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Схема Г-Д");
    EXPECT_EQ(rows[1].name, "Схема ТП-Д");
    struct Memo {
        double energy, losses, percent;
    };
    const Memo printed[] = { { 52936, 17929, 66 }, { 63966, 27744, 56 } };
    for (std::size_t k = 0; k < 2; ++k) {
        const drive::CycleTotals& t = rows[k].totals;
        EXPECT_GE(t.energy, printed[k].energy);
        EXPECT_LT(t.energy, printed[k].energy + 1);
        EXPECT_GE(t.losses, printed[k].losses);
        EXPECT_LT(t.losses, printed[k].losses + 1);
        EXPECT_EQ(std::trunc(100 * *t.efficiency), printed[k].percent);
        EXPECT_GT(t.cycleTime, 35);
        EXPECT_DOUBLE_EQ(*t.meanActivePower, t.energy / t.cycleTime);
    }
    EXPECT_FALSE(rows[0].cheapest || rows[1].cheapest);
    EXPECT_GT(*rows[0].saving, 0);
    EXPECT_EQ(rows[1].saving, 0.0);
}

// A calculation that ends early keeps nothing: a start to 150 1/s in 0,2 s fails the
// acceleration check, and the user will not change the diagram.
TEST(CompareSystems, CalculationEndedEarlyKeepsNothing)
{
    const std::vector<dctest::PointText> steepStart = { { "0,2", "150" }, { "5", "150" }, { "9", "0" } };
    SystemRuns runs { dctest::AcceptedDrive(steepStart, dctest::Motor4kw()),
        drive::ScriptedPrompter({ "n" }) };
    ASSERT_EQ(runs.GeneratorMotor(), CalculationEnd::Ended);
    EXPECT_TRUE(dcdrive::CompareSystems(runs.data, drive::YearlySettings {}).empty());
}

// A motor acceptance with other data, or another diagram, forgets the calculations: they no
// longer compare the same drive; accepting the same data again keeps them.
TEST(CompareSystems, ForgottenWhenTheDriveChanges)
{
    SystemRuns runs = ExampleCycle();
    ASSERT_EQ(runs.GeneratorMotor(), CalculationEnd::Completed);
    DcWorkingData& data = runs.data;
    drive::ScriptedPrompter& prompter = runs.prompter;
    dctest::RecordingWindows& windows = runs.windows;

    EXPECT_TRUE(
        dcdrive::AcceptTachogram(dctest::GridWithPoints(dctest::ForwardReverse("62,5")), data, prompter));
    EXPECT_TRUE(dcdrive::AcceptDcMotorData(dctest::Motor4kw(), data, prompter, windows));
    EXPECT_EQ(dcdrive::CompareSystems(data, drive::YearlySettings {}).size(), 1u);

    DcWorkingData otherDiagram = data;
    EXPECT_TRUE(dcdrive::AcceptTachogram(
        dctest::GridWithPoints(dctest::ForwardReverse("70")), otherDiagram, prompter));
    EXPECT_TRUE(dcdrive::CompareSystems(otherDiagram, drive::YearlySettings {}).empty());

    dcdrive::DcMotorEdits heavier = dctest::Motor4kw();
    heavier[9] = "20"; // Мс
    EXPECT_TRUE(dcdrive::AcceptDcMotorData(heavier, data, prompter, windows));
    EXPECT_TRUE(dcdrive::CompareSystems(data, drive::YearlySettings {}).empty());
}

TEST(DcStretchResultsCsv, ARowPerStretch)
{
    DcWorkingData data;
    data.tachoPointCount = 3;
    data.stretchTime[0] = 0.5;
    data.stretchLoss[0] = 1781.25;
    data.stretchCurrent[0] = 4.5;
    data.stretchTorque[0] = 6.3;
    data.stretchPower[0] = 935;
    EXPECT_EQ(dcdrive::StretchResultsCsv(data, DcSystem::ConverterMotor),
        "\xEF\xBB\xBF"
        "Система;Участок;Ту, с;Ап, Дж;Iэ, А;M, Н·м;Рэ, Вт\r\n"
        "Схема ТП-Д;1;0,5;1781,25;4,5;6,3;935\r\n"
        "Схема ТП-Д;2;0;0;0;0;0\r\n");
}

} // namespace
