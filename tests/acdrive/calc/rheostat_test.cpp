#include "acdrive/calc/commands.h"
#include "acdrive/calc/rheostat.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;
// The figures of the three sample stretches with zero added resistance, a direct start and
// plugging: identical for the rheostat and the mains-fed command.
void ExpectSampleFigures(const AcWorkingData& d)
{
    EXPECT_PRINTED(d.constantLosses, 1139.49, 2);
    EXPECT_PRINTED(d.stretchLosses[1], 6592.90, 2);
    EXPECT_PRINTED(d.stretchShaftPower[1], 1470, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.6922, 4);
    EXPECT_PRINTED(d.stretchActivePower[1], 17084.42, 2);
    EXPECT_PRINTED(d.stretchReactivePower[1], 17811.54, 2);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.0860, 4);
    EXPECT_PRINTED(d.stretchLosses[2], 7202.38, 2);
    EXPECT_PRINTED(d.stretchShaftPower[2], 2940, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.8148, 4);
    EXPECT_PRINTED(d.stretchActivePower[2], 4402.71, 2);
    EXPECT_PRINTED(d.stretchReactivePower[2], 3132.19, 2);
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.6678, 4);
    EXPECT_PRINTED(d.stretchLosses[3], 8973.04, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[3], 0.4593, 4);
    // The plugging draws its losses less the kinetic energy the shaft feeds back:
    // 8973.04 - 2401 * 68 / 98 = 7307.04 J in 0.5 s.
    EXPECT_PRINTED(d.stretchActivePower[3], 14614.09, 2);
    EXPECT_PRINTED(d.stretchReactivePower[3], 28260.97, 2);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
}

TEST(Rheostat, WoundRotorAsksTheResistancePerStretchAndGivesTheFiguresOfDirectStartAndPlugging)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "0", "1", "0", "2", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);

    ExpectSampleFigures(d);
    const std::string resistance = "\rПриведенное добавочное\rсопротивление ротора :";
    const std::vector<std::string> asked
        = { "Участок №1" + resistance, "Пуск, участок №1\r:", "Участок №2" + resistance,
              "Торможение: участок №3", "Участок №3" + resistance };
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(d.stretchLabels[3], "торможение  противовключением");
    EXPECT_EQ(pane.lines().at(2), "Реостатное регулирование АД с фазным ротором");
    EXPECT_EQ(d.methodResults[4].rows[3][1], d.stretchActivePower[1]);
}

TEST(Rheostat, MainsCommandAsksOnlyTheBrakingChoiceAndGivesTheSameFigures)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);

    ExpectSampleFigures(d);
    EXPECT_EQ(QuestionTexts(p), std::vector<std::string> { "Торможение: участок №3" });
    EXPECT_EQ(d.startMode, 2);
    EXPECT_EQ(d.rotorType, 2);
    EXPECT_EQ(pane.lines().at(2), "Нерегулируемый АД");

    // startMode stays 2, so a later rheostat run starts directly without the start question.
    d.rotorType = 1;
    drive::ScriptedPrompter again({ "0", "0", "2", "0" });
    RunCalculationCommand(AcCommand::Rheostat, d, again, pane);
    EXPECT_EQ(again.questions().size(), 4u);
}

TEST(Rheostat, SteppedStartWithNoStepsRunsTheWholeStretchLikeADirectStart)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "0", "2", "0", "0", "2", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);
    EXPECT_EQ(p.questions().at(2).text, "Участок №1 Количество ступеней :");
    EXPECT_PRINTED(d.stretchLosses[1], 6592.90, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], 17084.42, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.6922, 4);
}

TEST(Rheostat, SteppedStartAsksEachStepWithGrowingQuestionsAndRestoresTheStretchResistance)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "0,5", "2", "1", "0,2", "0,3", "50", "0", "2", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);

    const std::string step = "Участок №1_ ступень №1\rДобав. привед. сопротивление ротора";
    EXPECT_EQ(p.questions().at(3).text, step);
    EXPECT_EQ(p.questions().at(4).text, step + "\rВремя пуска на ступени");
    EXPECT_EQ(
        p.questions().at(5).text, step + "\rВремя пуска на ступени\rКонечная скорость пуска на ступени");
    EXPECT_EQ(d.stretchAddedResistance[1], 0.5) << "the last step runs on the stretch's own resistance";
    EXPECT_GT(d.stretchLosses[1], 0);
    // Shaft energy of the steps, (0 + 50) * 30 / 2 * 0.3 + (50 + 98) * 30 / 2 * 0.276, over 0.576 s.
    EXPECT_PRINTED(d.stretchShaftPower[1], 1454.375, 6);
    EXPECT_EQ(pane.lines().size(), 10u);
}

TEST(Rheostat, ReversalWarnsOfATooLongBrakingTimeAndGoesOn)
{
    AcWorkingData d = WoundRotorSample();
    d.tachoPoints[3].speed = -98; // stretch 2 now reverses from 98 to -98 in 4.924 s
    d.tachoPoints[4].speed = -98;
    drive::ScriptedPrompter p({ "0", "1", "0", "4,9", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);
    EXPECT_EQ(p.questions().at(3).text, "Участок №2\r Время торможения ");
    EXPECT_EQ(p.notices(), std::vector<std::string> { "Участок №2 - неверный интервал времени " });
    EXPECT_EQ(d.stretchLabels[2], "реверс");
    EXPECT_EQ(pane.lines().size(), 10u);
}

// Stretch 3 of a mains-fed drive, 0.5 kg*m^2 (P0 1139.4932 W, kR = 1 + 0.363 / 0.597): the
// motor's losses, P1 and efficiency by hand, and the warning a stretch the load alone would slow
// down faster than asked gives.
struct MainsStretchCase {
    const char* name;
    std::vector<TachoPoint> points;
    double torque;
    std::vector<std::string> answers;
    double losses, activePower, efficiency;
    bool warned;
};

class MainsStretch : public ::testing::TestWithParam<MainsStretchCase> { };

TEST_P(MainsStretch, LossesAndEnergyOfTheMotorsOwnTorque)
{
    const MainsStretchCase& c = GetParam();
    AcWorkingData d = CageSample();
    SetDiagram(d, c.points, c.torque);
    drive::ScriptedPrompter p({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    EXPECT_PRINTED(d.stretchLosses[3], c.losses, 2);
    EXPECT_PRINTED(d.stretchActivePower[3], c.activePower, 2);
    EXPECT_PRINTED(d.stretchEfficiency[3], c.efficiency, 4);
    const std::vector<std::string> warning = { "Участок №3 - неверный интервал времени " };
    EXPECT_EQ(p.notices(), c.warned ? warning : std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(ByHand, MainsStretch,
    ::testing::Values(
        // 98 -> 50 1/s in 4.8 s under 5 N*m: Mdec = 0.5 * 48 / 4.8 = Mc, the motor develops no
        // torque; only the no-load losses P0 * 4.8 = 5469.57 J are drawn.
        MainsStretchCase { "deceleration_the_load_alone_gives",
            { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 7.8, 50 } }, 5, {}, 5469.57, 1139.49, 0, false },
        // The same under 30 N*m: M = 25 N*m; losses (sb^2 - sa^2) * 104.7^2 * 0.5 / 2 * kR * 25 / 5
        // + P0 * 4.8 = 11393.59 J; output 25 * (98 + 50) / 2 = 1850 W; E = 20273.59 J (above the
        // air-gap energy 25 * 104.7 * 4.8 = 12564 J), P1 = 4223.66 W, efficiency 8880 / 20273.59.
        MainsStretchCase { "deceleration_under_load", { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 7.8, 50 } }, 30, {},
            11393.59, 4223.66, 0.4380, false },
        // 98 -> 50 1/s in 2 s under 5 N*m: Mdec = 12 N*m > Mc, the motor coasts: P0 * 2 = 2278.99 J.
        MainsStretchCase { "deceleration_faster_than_the_load_coasts",
            { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5, 50 } }, 5, {}, 2278.99, 1139.49, 0, true },
        // Dynamic braking with 10 A, 98 -> 0 in 2 s under 30 N*m: the load alone stops the drive
        // (Mbr = 24.5 - 30 < 0), the motor absorbs nothing: losses the DC energy 2 * 10^2 * 0.363 * 2.
        MainsStretchCase { "dynamic_braking_slower_than_the_load",
            { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5, 0 } }, 30, { "1", "10" }, 145.2, 72.6, 0, true },
        // Plugging 98 -> 0 in 2 s at the rated torque 132.65 N*m: the motor brakes nothing; it
        // draws its no-load losses P0 * 2 = 2278.99 J.
        MainsStretchCase { "plugging_slower_than_the_load", { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5, 0 } },
            132.654, { "2" }, 2278.99, 1139.49, 0, true },
        // Reversal 98 -> -98 1/s in 4 s braking for 3 s under 30 N*m: slower than coasting
        // (0.5 * 98 / 3 < 30), so the braking part adds no rotor heat; the acceleration part,
        // Macc = 0.5 * 98 / 1 + 30 = 79 N*m: (1 - sb^2) * 104.7^2 * 0.5 / 2 * kR * 79 / 49 + P0 * 4 =
        // 11633.83 J; E = 30 * 98 / 2 * 1 + 11633.83 + 98^2 * 0.5 / 2 = 15504.83 J over 4 s;
        // efficiency 1470 / 15504.83.
        MainsStretchCase { "reversal_braking_slower_than_coasting",
            { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 7, -98 } }, 30, { "3" }, 11633.83, 3876.21, 0.0948, true }),
    drivetest::CaseName());

TEST(Rheostat, DecelerationFasterThanTheLoadWarnsRightAfterTheResistanceQuestion)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5, 50 } }, 5);
    drive::ScriptedPrompter p({ "0", "1", "0", "0" });
    std::vector<std::string> transcript;
    p.SetObserver([&transcript](const std::string& line) { transcript.push_back(line); });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);
    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript.back(), "! Участок №3 - неверный интервал времени ");
    EXPECT_EQ(transcript[transcript.size() - 3].rfind("? Участок №3", 0), 0u);
    EXPECT_EQ(d.stretchLabels[3], "замедление");
}

struct FaultCase {
    const char* name;
    std::vector<std::string> answers;
    void (*change)(AcWorkingData&);
    const char* message;
};

class RheostatStops : public ::testing::TestWithParam<FaultCase> { };

TEST_P(RheostatStops, WithTheMessageNoReportAndEarlierStretchesKept)
{
    AcWorkingData d = WoundRotorSample();
    GetParam().change(d);
    ExpectStops(AcCommand::Rheostat, d, GetParam().answers, GetParam().message);
    EXPECT_PRINTED(d.stretchLosses[1], 6592.90, 2) << "stretch 1 was calculated before the stop";
}

void NoChange(AcWorkingData&)
{
}
void ZeroDurationSteadyRun(AcWorkingData& d)
{
    d.tachoPoints[3].time = d.tachoPoints[2].time;
}
void ReversalOnStretch2(AcWorkingData& d)
{
    d.tachoPoints[3].speed = -98;
    d.tachoPoints[4].speed = -98;
}

INSTANTIATE_TEST_SUITE_P(Table, RheostatStops,
    ::testing::Values(FaultCase { "unparsable_answer", { "0", "1", "abc" }, NoChange,
                          "«abc» — не число (ответ на вопрос «Участок №2»)" },
        FaultCase {
            "empty_answer", { "0", "1", "" }, NoChange, "«» — не число (ответ на вопрос «Участок №2»)" },
        FaultCase { "moving_stretch_of_zero_duration", { "0", "1", "0" }, ZeroDurationSteadyRun,
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №2" },
        FaultCase { "zero_braking_time", { "0", "1", "0", "0" }, ReversalOnStretch2,
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "braking_time_of_the_whole_stretch", { "0", "1", "0", "4,924" }, ReversalOnStretch2,
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" }),
    drivetest::CaseName());

TEST(Rheostat, ThirtyStretchesWithEmptyRowsAtTheEndRunThrough)
{
    AcWorkingData d = WoundRotorSample();
    d.pointCount = 31; // as the editor's accept leaves it
    drive::ScriptedPrompter p({ "2", "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    EXPECT_EQ(pane.lines().size(), 4u + 2 * 30);
    for (int i = 8; i <= 30; ++i) {
        EXPECT_EQ(d.stretchLabels[i], "ожидание");
        EXPECT_EQ(d.stretchLosses[i], 0.001);
        EXPECT_EQ(d.stretchEfficiency[i], 0) << "a pause of zero duration shows zeros, not NaN";
        EXPECT_EQ(d.stretchActivePower[i], 0);
        EXPECT_EQ(d.stretchReactivePower[i], 0);
    }
}

struct MenuCase {
    const char* name;
    bool multiSpeed;
    int rotorType;
    CalculationMenu enabled;
};

class UpdateCalculationMenuTable : public ::testing::TestWithParam<MenuCase> { };

TEST_P(UpdateCalculationMenuTable, EnablesTheMethodsThatSuitTheMotor)
{
    AcWorkingData d;
    d.multiSpeed = GetParam().multiSpeed;
    d.rotorType = GetParam().rotorType;
    const CalculationMenu before = { false, true, false, true, false, true, false };
    EXPECT_EQ(UpdateCalculationMenu(d, before), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateCalculationMenuTable,
    ::testing::Values(
        MenuCase { "squirrel_cage", false, 2, { false, true, true, true, false, false, false } },
        MenuCase { "wound_rotor", false, 1, { false, false, false, true, true, true, false } },
        MenuCase { "no_rotor_type_leaves_it", false, 0, { false, true, false, true, false, true, false } },
        MenuCase { "multi_speed", true, 2, { false, false, false, false, false, false, true } }),
    drivetest::CaseName());

} // namespace
