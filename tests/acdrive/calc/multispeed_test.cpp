#include "acdrive/calc/commands.h"
#include "acdrive/calc/multispeed.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;

// The sample's two speeds and a third at 314.2 1/s, otherwise like the second.
AcWorkingData ThreeSpeedData()
{
    AcWorkingData d = TwoSpeedSample();
    d.speedCount = 3;
    d.stepParameters[3] = d.stepParameters[2];
    d.stepParameters[3].synchronousSpeed = 314.2;
    return d;
}

void RunMultiSpeed(AcWorkingData& d, drive::ScriptedPrompter& p, drive::LineBuffer& pane)
{
    RunCalculationCommand(AcCommand::MultiSpeed, d, p, pane);
}

TEST(MultiSpeed, TwoSpeedSampleRunsOnTheFirstSpeedAndStopsByDcInjection)
{
    AcWorkingData d = TwoSpeedSample();
    drive::ScriptedPrompter p({ "1", "10" });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);

    EXPECT_EQ(Asked(p),
        (std::vector<std::string> { "Торможение,  участок №3: /  Динамическое  /  Противовключением",
            "Динамическое торможение участок №3\rВеличина постоянного тока " }));
    EXPECT_PRINTED(d.stepConstantLosses[1], 772.56, 2);
    EXPECT_PRINTED(d.stepConstantLosses[2], 1002.41, 2);
    EXPECT_EQ(d.stretchStep, 1);
    EXPECT_EQ(d.previousStep, 1);

    EXPECT_EQ(d.stretchLabels[1], "пуск");
    EXPECT_PRINTED(d.stretchLosses[1], 9846.8, 1);
    EXPECT_PRINTED(d.stretchShaftPower[1], 1470, 1);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.41963, 5);
    EXPECT_PRINTED(d.stretchActivePower[1], 22733, 0);
    // Printed rounded to 49175; the stretch's reactive power is 49174.5 to the first decimal.
    EXPECT_PRINTED(d.stretchReactivePower[1], 49174.5, 1);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.079181, 6);

    EXPECT_EQ(d.stretchLabels[2], "установившийся");
    EXPECT_PRINTED(d.stretchLosses[2], 6324.6, 1);
    EXPECT_PRINTED(d.stretchShaftPower[2], 2940, 1);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.78262, 5);
    EXPECT_PRINTED(d.stretchActivePower[2], 4224.4, 1);
    EXPECT_PRINTED(d.stretchReactivePower[2], 3360.1, 1);
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.69595, 5);

    EXPECT_EQ(d.stretchLabels[3], "динамическое  торможение ");
    EXPECT_PRINTED(d.stretchLosses[3], 1735.6, 1);
    EXPECT_EQ(d.stretchShaftPower[3], 0);
    EXPECT_EQ(d.stretchPowerFactor[3], 1);
    EXPECT_PRINTED(d.stretchActivePower[3], 139.2, 1);
    EXPECT_EQ(d.stretchReactivePower[3], 0);
    EXPECT_EQ(d.stretchEfficiency[3], 0);

    EXPECT_EQ(pane.lines().at(2), "многоскоростной двигатель");
    EXPECT_EQ(pane.lines().size(), 10u);
    EXPECT_EQ(d.methodResults[6].rows[4][1], d.stretchReactivePower[1]);
}

struct QuestionCase {
    const char* name;
    std::array<TachoPoint, 4> points;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    std::array<std::string, 3> labels;
};

class MultiSpeedQuestions : public ::testing::TestWithParam<QuestionCase> { };

TEST_P(MultiSpeedQuestions, AreAskedInOrderAndNameTheStretches)
{
    AcWorkingData d = TwoSpeedSample();
    SetPoints(d, { GetParam().points.begin(), GetParam().points.end() });
    drive::ScriptedPrompter p({ GetParam().answers.begin(), GetParam().answers.end() });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);
    EXPECT_EQ(Asked(p), GetParam().asked);
    EXPECT_EQ(p.remainingAnswers(), 0u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.stretchLabels[i], GetParam().labels[i - 1]) << "stretch " << i;
        EXPECT_TRUE(std::isfinite(d.stretchEfficiency[i])) << "stretch " << i;
    }
    EXPECT_EQ(pane.lines().size(), 10u);
}

const std::string kStartKind = "Разгон  участок 1 /  Прямой   / Ступенчатый";

INSTANTIATE_TEST_SUITE_P(Table, MultiSpeedQuestions,
    ::testing::Values(
        QuestionCase { "stepped_start_and_regenerative_stop_with_dynamic_braking",
            { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 0 } } },
            { "2", "0,4", "100", "1", "0,3", "110", "1", "10" },
            { kStartKind, "Pазгон -  участок №1\rcтупень №1\r\rВремя пуска на ступени",
                "Pазгон -  участок №1\rcтупень №1\r\rКонечная скорость пуска на ступени ",
                "Участок 3торможение рекуперативное /  Да /  Нет",
                "Рек. торможение участок 3\r, ступень №1\rВремя рекуперативного торможения на ступени",
                "Рек. торможение участок 3\r, ступень №1\rКонечная скорость торможения на ступени ",
                " Торможение,  участок №3 /  Динамическое   /  Противовключением",
                "Динамическое торможение участок №3\rВеличина постоянного тока  " },
            { "ступенчатый пуск", "установившийся", " рекуперативное торможение" } },
        QuestionCase { "reversal_from_the_second_speed",
            { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 5, -100 } } }, { "1", "0,3", "110", "0,5", "1", "100" },
            { kStartKind,
                "Рек. торможение, участок №3\r, ступень №1\rВремя рекуперативного торможения на ступени ",
                "Рек. торможение, участок №3\r, ступень №1\r Конечная скорость торможения на ступени ",
                "Торм.противовкл. участок 3\r Bремя торможения противовключением ",
                "Pазгон -  участок 3 cтупень 1\r Время пуска на ступени  ",
                "Pазгон -  участок 3 cтупень 1\r Конечная скорость пуска на ступени " },
            { "пуск", "установившийся", " реверс" } },
        QuestionCase { "stop_from_the_second_speed_by_plugging_on_the_first",
            { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 0 } } }, { "1", "2", "2" },
            { kStartKind, "Участок 3торможение рекуперативное /  Да /  Нет",
                "Торможение,  участок №3: /  Динамическое  /  Противовключением" },
            { "пуск", "установившийся", " торможение  противовключением" } },
        QuestionCase { "speed_in_no_band_belongs_to_the_highest_speed",
            { { { 0, 0 }, { 1, 60 }, { 3, 60 }, { 4, 0 } } }, { "1", "2", "1", "10" },
            { kStartKind, "Участок 3торможение рекуперативное /  Да /  Нет",
                "Торможение,  участок №3: /  Динамическое  /  Противовключением",
                "Динамическое торможение участок №3\rВеличина постоянного тока " },
            { "пуск", "установившийся", "динамическое  торможение " } },
        QuestionCase { "start_one_speed_up_from_a_running_speed_is_direct",
            { { { 0, 0 }, { 1, 100 }, { 3, 150 }, { 4, 150 } } }, {}, {},
            { "пуск", "пуск", "установившийся" } },
        QuestionCase { "braking_within_the_second_speed_is_a_deceleration",
            { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 140 } } }, { "1" }, { kStartKind },
            { "пуск", "установившийся", " замедление" } },
        QuestionCase { "braking_on_the_first_speed_to_a_speed_stops_on_the_first_speed",
            { { { 0, 0 }, { 1, 100 }, { 3, 100 }, { 4, 90 } } }, { "2" },
            { "Торможение,  участок №3: /  Динамическое  /  Противовключением" },
            { "пуск", "установившийся", " торможение  противовключением" } }),
    drivetest::CaseName());

TEST(MultiSpeed, RegenerativeBrakingToTheEndSpeedInOneStageHasNoRemainingStage)
{
    AcWorkingData d = TwoSpeedSample();
    SetPoints(d, { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 100 } });
    drive::ScriptedPrompter p({ "1" });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);

    EXPECT_EQ(Asked(p), std::vector<std::string> { kStartKind });
    EXPECT_EQ(d.stretchLabels[3], " рекуперативное торможение");
    // By hand, one stage on step 1 (Pc 772.5614 W) over the whole second: Mb = 50 * 0.5 / 1 - 30 =
    // -5 N*m, the load alone slows the drive faster, so the motor brakes nothing (share 0): no
    // energy returned, the rotor term 0, dWr = 772.5614 * 1 J drawn; nothing returned shows
    // efficiency 0.
    EXPECT_PRINTED(d.stretchLosses[3], 772.5614, 4);
    EXPECT_PRINTED(d.stretchActivePower[3], 772.5614, 4);
    EXPECT_PRINTED(d.motoringTime, 1, 12);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
    EXPECT_TRUE(std::isfinite(d.stretchPowerFactor[3]));
}

TEST(MultiSpeed, RegenerativeBrakingThroughTwoStagesHasNoRemainingStage)
{
    AcWorkingData d = ThreeSpeedData();
    SetPoints(d, { { 0, 0 }, { 1, 300 }, { 3, 300 }, { 4, 100 } });
    drive::ScriptedPrompter p({ "1", "0,2", "200" });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);

    EXPECT_EQ(Asked(p),
        (std::vector<std::string> { kStartKind,
            "Рек. торможение участок 3\r, ступень №2\rВремя рекуперативного торможения на ступени",
            "Рек. торможение участок 3\r, ступень №2\rКонечная скорость торможения на ступени " }));
    // By hand: on step 2 (w0 157.1, kR = 1 + 2.13 / 0.968, Pc 1002.4117 W) from 300 to 200 1/s in
    // 0.2 s, Mb = 220 N*m, sA = 0.909612, sB = 0.273074, dWr = 13282.4914 J; then on step 1 from
    // 200 to 100 1/s over the whole second, Mb = 20 N*m, sA = 0.910220, sB = -0.044890,
    // dWr = 3079.8414 J; together 16362.3328 J.
    EXPECT_PRINTED(d.stretchLosses[3], 16362.3328, 4);
    EXPECT_PRINTED(d.motoringTime, 1, 12) << "the remaining time -0.2 s brings T back to the stretch";
    EXPECT_TRUE(std::isfinite(d.stretchEfficiency[3]));
}

// A stretch with one regenerative stage on step 1 (w0 104.7, kR = 1 + 0.696 / 0.45 = 2.546667,
// Pc 772.5614 W), 30 N*m and 0.5 kg*m^2; stretch 1 starts directly to 150 1/s.
struct RegenerativeCase {
    const char* name;
    std::array<TachoPoint, 4> points;
    std::vector<std::string> answers;
    double activePower; // P1 of stretch 3 by hand, W
};

class MultiSpeedRegenerative : public ::testing::TestWithParam<RegenerativeCase> { };

TEST_P(MultiSpeedRegenerative, StageGivesItsEnergyLessItsLossesBackToTheMains)
{
    AcWorkingData d = TwoSpeedSample();
    SetPoints(d, { GetParam().points.begin(), GetParam().points.end() });
    drive::ScriptedPrompter p({ GetParam().answers.begin(), GetParam().answers.end() });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);
    EXPECT_EQ(p.remainingAnswers(), 0u);
    EXPECT_PRINTED(d.stretchActivePower[3], GetParam().activePower, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, MultiSpeedRegenerative,
    ::testing::Values(
        // 150 to 100 1/s in 0.5 s: Mb = 50 * 0.5 / 0.5 - 30 = 20 N*m, share Mb / (Mb + Mc) = 0.4;
        // Er = (150^2 - 100^2) * 0.5 / 2 * 0.4 = 1250 J of the 3125 J released; sA = 150 / 104.7 - 1,
        // sB = 100 / 104.7 - 1, dWr = kR * (sA^2 - sB^2) * 104.7^2 * 0.5 / 2 * 0.4 + Pc * 0.5 =
        // 903.2540 J; E = -(1250 - 903.2540) = -346.7460 J over 0.5 s.
        RegenerativeCase { "regenerative_braking", { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 3.5, 100 } } },
            { "1" }, -693.49 },
        // Reversal 150 to -100 1/s in 2 s. Regenerative stage to 110 1/s in 0.3 s: Mb = 36.666667 N*m,
        // Er = (150^2 - 110^2) * 0.5 / 2 * Mb / (Mb + 30) = 1430 J, dWr = 940.5057 J; plugging from
        // 110 1/s in 0.5 s, Mb = 80 N*m: dWp = ((110 / 104.7 + 1)^2 - 1) * 104.7^2 * 0.5 / 2 * kR *
        // 80 / 110 + Pc * 0.5 = 16654.3874 J; start to 100 1/s in 1 s, M = 80 N*m: dWm = (1 - (1 -
        // 100 / 104.7)^2) * 104.7^2 * 0.5 / 2 * kR * 80 / 50 + Pc = 11916.7747 J, Wk = 2500 J,
        // Em = 1500 J; E = -(1430 - 940.5057) + 16654.3874 + 11916.7747 + 2500 + 1500 =
        // 32081.6678 J, less the plugging's kinetic share fed back through the shaft, 110^2 * 0.5 /
        // 2 * 80 / 110 = 2200 J: 29881.6678 J over 2 s.
        RegenerativeCase { "reversal", { { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 5, -100 } } },
            { "1", "0,3", "110", "0,5", "1", "100" }, 14940.83 }),
    drivetest::CaseName());

// An in-step deceleration on step 2 (w0 157.1, kR = 1 + 2.13 / 0.968, Pc 1002.4117 W) from 150 to
// 140 1/s in 1 s, 0.5 kg*m^2: Mdec = 5 N*m, the motor gives M = max(Mc - Mdec, 0); its losses are
// the rotor copper of a constant-torque deceleration plus Pc, its output M * (150 + 140) / 2.
struct DecelerationCase {
    const char* name;
    double torque; // Mc
    double losses, activePower, efficiency; // by hand
};

class MultiSpeedDeceleration : public ::testing::TestWithParam<DecelerationCase> { };

TEST_P(MultiSpeedDeceleration, MotorGivesTheTorqueTheLoadLacks)
{
    AcWorkingData d = TwoSpeedSample();
    SetPoints(d, { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 140 } });
    d.stretchLoads[3].staticTorque = GetParam().torque;
    drive::ScriptedPrompter p({ "1" });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);
    EXPECT_EQ(d.stretchLabels[3], " замедление");
    EXPECT_PRINTED(d.stretchLosses[3], GetParam().losses, 2);
    EXPECT_PRINTED(d.stretchActivePower[3], GetParam().activePower, 2);
    EXPECT_PRINTED(d.stretchEfficiency[3], GetParam().efficiency, 4);
}

INSTANTIATE_TEST_SUITE_P(Table, MultiSpeedDeceleration,
    ::testing::Values(
        // M = 25 N*m: (sB^2 - sA^2) * 157.1^2 * 0.5 / 2 * kR * 25 / 5 + Pc = 1970.54 J with
        // sA = 1 - 150 / 157.1, sB = 1 - 140 / 157.1; output 25 * 145 = 3625 J; E = 5595.54 J,
        // above the air-gap energy 25 * 157.1 = 3927.5 J; efficiency 3625 / 5595.54.
        DecelerationCase { "under_load", 30, 1970.54, 5595.54, 0.6478 },
        // No load: the drive coasts (M = 0) and draws only Pc.
        DecelerationCase { "without_load_coasts", 0, 1002.41, 1002.41, 0 }),
    drivetest::CaseName());

struct SpeedCountCase {
    const char* name;
    int speedCount;
    int takenAs;
};

class MultiSpeedCount : public ::testing::TestWithParam<SpeedCountCase> { };

TEST_P(MultiSpeedCount, OutsideOneToTenIsTakenAsTheNearestCountTheArraysHold)
{
    auto run = [](int count) {
        AcWorkingData d = TwoSpeedSample();
        for (int j = 3; j <= kMaxSpeeds; ++j)
            d.stepParameters[j] = d.stepParameters[2];
        d.speedCount = count;
        drive::ScriptedPrompter p({ "1", "10" });
        drive::LineBuffer pane;
        RunMultiSpeed(d, p, pane);
        return d;
    };
    const AcWorkingData d = run(GetParam().speedCount);
    const AcWorkingData expected = run(GetParam().takenAs);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.stretchActivePower[i], expected.stretchActivePower[i]) << "stretch " << i;
        EXPECT_EQ(d.stretchEfficiency[i], expected.stretchEfficiency[i]) << "stretch " << i;
    }
    EXPECT_PRINTED(d.stretchActivePower[2], 4224.4, 1);
    EXPECT_EQ(d.speedCount, GetParam().speedCount) << "the count itself is left as it is";
}

INSTANTIATE_TEST_SUITE_P(Table, MultiSpeedCount,
    ::testing::Values(SpeedCountCase { "zero", 0, 1 }, SpeedCountCase { "negative", -3, 1 },
        SpeedCountCase { "eleven", 11, 10 }, SpeedCountCase { "huge", 1000000, 10 }),
    drivetest::CaseName());

struct FaultCase {
    const char* name;
    std::vector<std::string> answers;
    void (*change)(AcWorkingData&);
    const char* message;
    bool firstStretchDone;
};

class MultiSpeedStops : public ::testing::TestWithParam<FaultCase> { };

TEST_P(MultiSpeedStops, WithTheMessageNoReportAndEarlierStretchesKept)
{
    AcWorkingData d = TwoSpeedSample();
    GetParam().change(d);
    ExpectStops(AcCommand::MultiSpeed, d, GetParam().answers, GetParam().message);
    EXPECT_EQ(d.stretchActivePower[1] != 0, GetParam().firstStretchDone)
        << "stretch 1 finished before the stop";
}

void NoChange(AcWorkingData&)
{
}
void StartWithoutInertia(AcWorkingData& d)
{
    d.stretchLoads[1].inertia = 0;
}
void StartToTheSecondSpeed(AcWorkingData& d)
{
    SetPoints(d, { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 0 } });
}
void ZeroDurationSteadyRun(AcWorkingData& d)
{
    d.tachoPoints[3].time = d.tachoPoints[2].time;
}
void ZeroDurationStop(AcWorkingData& d)
{
    d.tachoPoints[4].time = d.tachoPoints[3].time;
}

INSTANTIATE_TEST_SUITE_P(Table, MultiSpeedStops,
    ::testing::Values(
        FaultCase { "start_without_acceleration_torque", {}, StartWithoutInertia,
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №1", false },
        FaultCase { "zero_stage_time", { "2", "0", "100" }, StartToTheSecondSpeed,
            "Деление на ноль, участок №1", false },
        FaultCase { "moving_stretch_of_zero_duration", {}, ZeroDurationSteadyRun,
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №2", true },
        // The braking torque is formed before the braking choice: nothing is asked.
        FaultCase { "stop_of_zero_duration", {}, ZeroDurationStop, "Деление на ноль, участок №3", true },
        FaultCase { "unparsable_current", { "1", "x" }, NoChange,
            "«x» — не число (ответ на вопрос «Динамическое торможение участок №3»)", true }),
    drivetest::CaseName());

TEST(MultiSpeed, ThirtyStretchesWithEmptyRowsAtTheEndRunThrough)
{
    AcWorkingData d = TwoSpeedSample();
    d.pointCount = 31; // as the editor's accept leaves it
    d.stretchActivePower[10] = d.stretchReactivePower[10] = d.stretchEfficiency[10] = 5; // an earlier run's
    drive::ScriptedPrompter p({ "1", "10", "1", "10" });
    drive::LineBuffer pane;
    RunMultiSpeed(d, p, pane);

    EXPECT_EQ(pane.lines().size(), 4u + 2 * 30);
    EXPECT_EQ(d.stretchLabels[4], "пуск");
    EXPECT_EQ(d.stretchLabels[6], "динамическое  торможение ");
    // From the last point back to the first empty row: a pause without load, not refused.
    for (int i = 7; i <= 30; ++i) {
        EXPECT_EQ(d.stretchLabels[i], "ожидание");
        EXPECT_EQ(d.stretchLosses[i], 0.000001);
        EXPECT_EQ(d.stretchPowerFactor[i], 0);
        EXPECT_EQ(d.stretchActivePower[i], 0) << "a pause shows zeros, not an earlier run's figures";
        EXPECT_EQ(d.stretchReactivePower[i], 0);
        EXPECT_EQ(d.stretchEfficiency[i], 0);
    }
}

} // namespace
