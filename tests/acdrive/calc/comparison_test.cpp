#include "acdrive/calc/commands.h"
#include "acdrive/calc/comparison.h"
#include "calctesting.h"
#include "common/scriptedprompter.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace actest;
using drive::ComparisonColumn;

// One stretch of the hand calculation: its duration and the P1, Q1 and losses the method gives
// for it (the figures of the method's example in full), with P1·Ti and Q1·Ti worked out.
struct HandStretch {
    double duration, activePower, reactivePower, losses;
    double activeEnergy, reactiveEnergy; // P1·Ti, Q1·Ti
};

struct TotalsCase {
    std::string name;
    AcCommand command;
    std::vector<std::string> answers;
    std::vector<HandStretch> stretches;
    // Tц = ΣTi, W = ΣP1·Ti, Wрек = Σ(−P1·Ti) over P1 < 0, Wq = ΣQ1·Ti, ΔW = Σ losses
    double cycleTime, energy, returnedEnergy, reactiveEnergy, losses;
};

class SampleTotals : public ::testing::TestWithParam<TotalsCase> { };

// The sample drive (a start in 0,576 s, a run to 5,5 s, a stop at 6 s) with a squirrel-cage
// motor: the totals of each method equal the sums worked by hand in the table.
TEST_P(SampleTotals, TotalsAreTheSumsOverTheStretches)
{
    const TotalsCase& c = GetParam();
    AcWorkingData d = CageSample();
    drive::ScriptedPrompter p({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(c.command, d, p, pane);

    const std::optional<CompletedRun>& run = d.completedRuns[static_cast<int>(c.command)];
    ASSERT_TRUE(run);
    ASSERT_EQ(run->stretches.size(), c.stretches.size());
    for (std::size_t i = 0; i < c.stretches.size(); ++i) {
        const HandStretch& h = c.stretches[i];
        EXPECT_DOUBLE_EQ(run->stretches[i].duration, h.duration) << "stretch " << i + 1;
        EXPECT_DOUBLE_EQ(run->stretches[i].activePower, h.activePower) << "stretch " << i + 1;
        EXPECT_NEAR(h.activePower * h.duration, h.activeEnergy, 1e-4) << "the table's product";
        EXPECT_NEAR(h.reactivePower * h.duration, h.reactiveEnergy, 1e-4) << "the table's product";
    }
    const drive::CycleTotals t = CycleTotalsOf(*run);
    EXPECT_NEAR(t.cycleTime, c.cycleTime, 1e-12);
    EXPECT_NEAR(t.energy, c.energy, 1e-3);
    EXPECT_NEAR(*t.returnedEnergy, c.returnedEnergy, 1e-3);
    EXPECT_NEAR(*t.reactiveEnergy, c.reactiveEnergy, 1e-3);
    EXPECT_NEAR(t.losses, c.losses, 1e-3);
    EXPECT_NEAR(*t.meanActivePower, c.energy / c.cycleTime, 1e-3);
    EXPECT_NEAR(*t.efficiency, (c.energy - c.losses) / c.energy, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(ByHand, SampleTotals,
    ::testing::Values(
        // Plugging for the stop.
        TotalsCase { "mains", AcCommand::Mains, { "2" },
            {
                { 0.576, 17084.417482037603, 17811.53825971302, 6592.9044696536575, 9840.6245, 10259.4460 },
                { 4.924, 4402.70928829109, 3132.1873845961472, 7202.38053554533, 21678.9405, 15422.8907 },
                // The stop draws its losses less the 1666 J of kinetic energy the shaft feeds back.
                { 0.5, 14614.086172713203, 28260.96774760728, 8973.043086356602, 7307.0431, 14130.4839 },
            },
            6, 9840.6245 + 21678.9405 + 7307.0431, 0, 10259.4460 + 15422.8907 + 14130.4839,
            6592.9045 + 7202.3805 + 8973.0431 },
        // A two-link converter with a voltage-source inverter (efficiency 0,8): the stop
        // returns its energy to the supply, so its P1·Ti counts negative in W and goes to Wрек.
        TotalsCase { "frequency_converter_returning_the_braking_energy", AcCommand::Frequency,
            { "", "2", "2", "1" },
            {
                { 0.576, 8392.416713826242, 38157.201540863585, 619.5056217311325, 4834.0320, 21978.5481 },
                { 4.924, 4504.553269981799, 16182.029218706957, 3267.7762411123035, 22180.4203, 79680.3119 },
                { 0.5, -2956.40434368759, 4195.68024665276, 187.79782815620501, -1478.2022, 2097.8401 },
            },
            6, 4834.0320 + 22180.4203 - 1478.2022, 1478.2022, 21978.5481 + 79680.3119 + 2097.8401,
            619.5056 + 3267.7762 + 187.7978 }),
    drivetest::CaseName());

// A cycle of pauses only draws nothing: W = 0, and the cycle has no power factor or efficiency,
// shown as "—".
TEST(CycleTotals, PauseOnlyCycleHasNoPowerFactorOrEfficiency)
{
    AcWorkingData d = CageSample();
    SetDiagram(d, { { 0, 0 }, { 4, 0 }, { 10, 0 } }, 0);
    drive::ScriptedPrompter p({ "", "1" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Frequency, d, p, pane);

    const std::vector<drive::ComparisonRow> rows = CompareMethods(d, drive::YearlySettings {});
    ASSERT_EQ(rows.size(), 1u);
    const drive::CycleTotals& t = rows[0].totals;
    EXPECT_EQ(t.cycleTime, 10);
    EXPECT_EQ(t.energy, 0);
    EXPECT_EQ(t.returnedEnergy, 0.0);
    EXPECT_EQ(t.meanActivePower, 0.0);
    EXPECT_FALSE(t.powerFactor);
    EXPECT_FALSE(t.efficiency);
    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::PowerFactor), "—");
    EXPECT_EQ(drive::ComparisonCellText(rows[0], ComparisonColumn::Efficiency), "—");
    EXPECT_EQ(rows[0].perYear.cost, 0.0);
}

// Only a run that goes to its end is kept; a run stopped by an error or a cancelled question
// leaves the other methods' runs alone.
TEST(CompletedRuns, StoppedRunKeepsNothing)
{
    AcWorkingData d = CageSample();
    drive::ScriptedPrompter p({ "2", "x", "", drive::kCancelAnswer });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    EXPECT_THROW(RunCalculationCommand(AcCommand::Frequency, d, p, pane), drive::ConversionError);
    EXPECT_THROW(RunCalculationCommand(AcCommand::Frequency, d, p, pane), drive::PromptCancelled);
    EXPECT_TRUE(d.completedRuns[1]);
    EXPECT_FALSE(d.completedRuns[2]);
    const std::vector<drive::ComparisonRow> rows = CompareMethods(d, drive::YearlySettings {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Сеть - АД");
}

// The runs compare one drive: they are forgotten once the load diagram in use or the motor data
// differ, and kept through changes that leave the calculated cycle as it was.
TEST(CompletedRuns, ForgottenWhenTheDriveChanges)
{
    struct Case {
        const char* name;
        void (*change)(AcWorkingData&);
        std::size_t rowsLeft;
    };
    for (const Case& c :
        {
            Case {
                "another time of a point in use", [](AcWorkingData& d) { d.tachoPoints[3].time = 5.6; }, 0 },
            Case { "another load of a stretch", [](AcWorkingData& d) { d.stretchLoads[2].staticTorque = 20; },
                0 },
            Case { "another stator resistance", [](AcWorkingData& d) { d.motor.statorResistance = 0.4; }, 0 },
            Case { "the points recounted to 7", [](AcWorkingData& d) { CountPoints(d); }, 0 },
            Case { "the other rotor type", [](AcWorkingData& d) { d.rotorType = 1; }, 1 },
            Case { "a point beyond those in use", [](AcWorkingData& d) { d.tachoPoints[6].time = 13; }, 1 },
            Case { "the same sample filled again",
                [](AcWorkingData& d) {
                    CalculationMenu menu {};
                    UseSampleDrive(d, menu);
                },
                1 },
        }) {
        AcWorkingData d = CageSample();
        drive::ScriptedPrompter p({ "", "1" });
        drive::LineBuffer pane;
        RunCalculationCommand(AcCommand::Frequency, d, p, pane);
        c.change(d);
        EXPECT_EQ(CompareMethods(d, drive::YearlySettings {}).size(), c.rowsLeft) << c.name;
    }
}

// A method calculated again replaces its own run; each method keeps its last completed run.
TEST(CompletedRuns, LastRunOfEachMethod)
{
    AcWorkingData d = CageSample();
    drive::ScriptedPrompter p({ "2", "", "1", "", "2", "2", "1" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    RunCalculationCommand(AcCommand::Frequency, d, p, pane);
    RunCalculationCommand(AcCommand::Frequency, d, p, pane);
    const std::vector<drive::ComparisonRow> rows = CompareMethods(d, drive::YearlySettings {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Сеть - АД");
    EXPECT_EQ(rows[1].name, "ПЧ - АД");
    // The second converter run (the voltage-source inverter) returns energy on the stop.
    EXPECT_GT(*rows[1].totals.returnedEnergy, 0);
    EXPECT_TRUE(rows[1].cheapest);
}

TEST(StretchResultsCsv, ARowPerStretchOfEachRun)
{
    CompletedRun run;
    run.stretches = {
        { 0.5, " пуск ", 0.25, 0.5, 1000.5, 2000, 250, 375.25 },
        { 1.5, "торможение; стоп", -0.5, -0.576, -400, 300, -400, 20 },
    };
    EXPECT_EQ(StretchResultsCsv({ { 2, run } }),
        "\xEF\xBB\xBF"
        "Способ;Участок;Режим;Ti, с;КПД;cos φ;P1, Вт;Q1, вар;P2, Вт;Потери, Дж\r\n"
        "ПЧ - АД;1;пуск;0,5;0,25;0,5;1000,5;2000;250;375,25\r\n"
        "ПЧ - АД;2;\"торможение; стоп\";1,5;-0,5;-0,576;-400;300;-400;20\r\n");
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The CSV goes under the chosen name with ".csv" added when missing; an existing file is replaced
// only after the program's question is answered Yes.
TEST(SaveCsvFile, AsksBeforeReplacingAFile)
{
    const std::string dir = drivetest::ScratchDir();
    drive::FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/итоги";
    drive::ScriptedPrompter p({ "n", "y" });
    EXPECT_TRUE(SaveCsvFile("первый", dialogs, p));
    EXPECT_EQ(FileText(dir + "/итоги.csv"), "первый");
    dialogs.saveName = dir + "/итоги.csv";
    EXPECT_FALSE(SaveCsvFile("второй", dialogs, p));
    EXPECT_EQ(FileText(dir + "/итоги.csv"), "первый");
    EXPECT_TRUE(SaveCsvFile("второй", dialogs, p));
    EXPECT_EQ(FileText(dir + "/итоги.csv"), "второй");
    EXPECT_EQ(
        QuestionTexts(p), std::vector<std::string>(2, "Такой фаил уже существует вы хотите его заменить?"));

    dialogs.saveName = dir + "/нет такой папки/итоги";
    EXPECT_FALSE(SaveCsvFile("третий", dialogs, p));
    EXPECT_EQ(p.notices().back(), "Не могу сохранить фаил: " + dir + "/нет такой папки/итоги.csv");
}

TEST(ExportStretchResults, NothingToExportBeforeACompletedRun)
{
    AcWorkingData d = CageSample();
    drive::FixedFileDialogs dialogs;
    dialogs.saveName = drivetest::ScratchDir() + "/итоги";
    drive::ScriptedPrompter p;
    EXPECT_FALSE(ExportStretchResults(d, dialogs, p));
    EXPECT_EQ(p.notices(), std::vector<std::string> { kNothingToExport });
}

} // namespace
