#include "acdrive/calc/commands.h"
#include "acdrive/calc/pulse.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;

const std::vector<std::string> kRunQuestions
    = { "Привод", "Коэффициент трансформации двигателя ", " Привед. акт. добавочное сопр. ротора " };

TEST(Pulse, NonReversibleSampleDriveStartsRunsAndBrakesByDcInjectionWithoutAskingTheKind)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "2", "2", "1", "100" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);

    EXPECT_PRINTED(d.ratedTorque, 132.654, 3);
    EXPECT_PRINTED(d.ratedStatorCurrent, 25.810, 3);
    EXPECT_PRINTED(d.magnetizingLossShare, 0.22399, 5);
    EXPECT_EQ(d.driveType, 2);
    EXPECT_EQ(d.addedRotorResistance, 1);

    // Stretch 1, M = 0.5 * 98 / 0.576 + 30 = 115.069 N*m: stator and fixed losses at
    // x = (M / Mn)^2 plus the rotor circuit's slip power M * w0 * (1 - 98 / (2 * 104.7)), over
    // 0.576 s: 4100.29 J; E = 2401 + 4100.29 + 846.72 = 7348.01 J, above the air-gap energy
    // M * w0 * 0.576 = 6939.5 J; cos(phi) of the rotor branch R2' / s_nat(M).
    EXPECT_EQ(d.stretchLabels[1], " пуск");
    EXPECT_PRINTED(d.stretchLosses[1], 4100.29, 2);
    EXPECT_PRINTED(d.stretchShaftPower[1], 1470, 0);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.74891, 5);
    EXPECT_PRINTED(d.stretchActivePower[1], 12757.0, 1);
    EXPECT_PRINTED(d.stretchReactivePower[1], 11288, 0);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.11523, 5);

    // Stretch 2: the rotor term is the slip power 30 * 104.7 * (1 - 98 / 104.7); efficiency
    // 0.86102, below 1 - s = 0.936.
    EXPECT_EQ(d.stretchLabels[2], " установившийся режим ");
    EXPECT_PRINTED(d.stretchLosses[2], 2336.7, 1);
    EXPECT_PRINTED(d.stretchShaftPower[2], 2940, 0);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.31058, 5);
    EXPECT_PRINTED(d.stretchActivePower[2], 3414.6, 1);
    EXPECT_PRINTED(d.stretchReactivePower[2], 10451, 0);
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.86102, 5);

    // The dynamic torque 98 N*m exceeds the static torque: DC injection without a question, and
    // the stator losses of the DC excitation, which hold the dynamic-braking ratio 0.035477
    // (243.07 J, all that is drawn), plus the rotor circuit's braking share of the stored energy,
    // 2401 * (98 - 30) / 98 = 1666 J.
    EXPECT_EQ(d.stretchLabels[3], " режим динамического торможения");
    EXPECT_PRINTED(d.stretchLosses[3], 1909.07, 2);
    EXPECT_EQ(d.stretchShaftPower[3], 0);
    EXPECT_EQ(d.stretchPowerFactor[3], 1);
    EXPECT_PRINTED(d.stretchActivePower[3], 486.14, 2);
    EXPECT_EQ(d.stretchReactivePower[3], 0);
    EXPECT_EQ(d.stretchEfficiency[3], 0);

    std::vector<std::string> asked = kRunQuestions;
    asked.push_back("Участок №3\r Крит. момент дин. торможения ");
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(p.questions().at(0).kind, drive::PromptRecord::Kind::Choice);
    EXPECT_TRUE(p.notices().empty());
    EXPECT_EQ(pane.lines().at(2), "Импульсное реостатное регулирование");
    EXPECT_EQ(d.methodResults[5].rows[4][1], d.stretchReactivePower[1]);
}

TEST(Pulse, ReversibleDriveAsksTheBrakingKindAndPlugs)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "1", "2", "1", "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);

    std::vector<std::string> asked = kRunQuestions;
    asked.push_back("Участок №3 - торможение");
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(d.driveType, 1);
    EXPECT_EQ(d.stretchLabels[3], " торможения противовключением ");
    // By hand: the load helps the stop, the motor brakes with Mb = 98 * 0.5 / 0.5 - 30 = 68 N*m at
    // the mean slip 1 + 98 / (2 * 104.7): losses 5428.3090 J; the shaft feeds back 2401 * 68 / 98
    // = 1666 J, so 3762.3090 J is drawn in 0.5 s; cos(phi) at 68 N*m 0.578075.
    EXPECT_PRINTED(d.stretchPowerFactor[3], 0.578075, 6);
    EXPECT_PRINTED(d.stretchLosses[3], 5428.3090, 4);
    EXPECT_PRINTED(d.stretchActivePower[3], 7524.6181, 4);
    EXPECT_PRINTED(d.stretchReactivePower[3], 10621.3869, 4);
    EXPECT_EQ(d.stretchShaftPower[3], 0);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
}

TEST(Pulse, ReversalCountsTheShaftWorkAfterBrakingAndThePowerFactorOfItsEnergies)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 98 }, { 1, -98 } }, 30);
    drive::ScriptedPrompter p({ "2", "2", "1", "0,4" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);

    EXPECT_EQ(p.questions().at(3).text, "Участок №1\r Время торможения ");
    EXPECT_TRUE(p.notices().empty());
    EXPECT_EQ(d.stretchLabels[1], " реверс");
    // By hand: braking Mb = 0.5 * 98 / 0.4 - 30 = 92.5 N*m at the mean slip 1 + 98 / 209.4, losses
    // 5904.4310 J, of which the shaft feeds back 2401 * 92.5 / 122.5 = 1813 J; acceleration
    // Ma = 0.5 * 98 / 0.6 + 30 = 111.6667 N*m at the mean slip 1 - 98 / 209.4, losses 4141.0785 J;
    // kinetic energy 98^2 * 0.5 / 2 = 2401 J; shaft power 30 * 98 / 2 = 1470 W over 0.6 s.
    // E = 5904.4310 + 4141.0785 + 2401 + 882 - 1813 = 11515.5095 J; Qe = tan(phi(Ma)) * (4141.0785
    // + 2401 + 882) = 6733.6627; over the duration of 1 s they are P1 and Q1.
    EXPECT_PRINTED(d.stretchShaftPower[1], 1470, 9);
    EXPECT_PRINTED(d.motoringTime, 0.6, 9);
    EXPECT_PRINTED(d.stretchLosses[1], 10045.5095, 4);
    EXPECT_PRINTED(d.stretchActivePower[1], 11515.5095, 4);
    EXPECT_PRINTED(d.stretchReactivePower[1], 6733.6627, 4);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.863247, 6) << "1 / sqrt(1 + (Qe / E)^2)";
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.076592, 6) << "882 / 11515.5095";
}

TEST(Pulse, ReversalDrawsLessTheKineticEnergyItsBrakingPartFeedsBack)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 100 }, { 2.5, -100 } }, 30);
    drive::ScriptedPrompter p({ "2", "2", "1", "0,5" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);
    // By hand: braking 100 -> 0 1/s in 0.5 s, Md = 100 N*m, the motor brakes with 70 N*m and the
    // shaft feeds back 0.5 * 100^2 / 2 * 70 / 100 = 1750 J; braking and acceleration lose 12336.03 J;
    // E = 12336.03 + 2500 + 30 * 100 / 2 * 2 - 1750 = 16086.03 J over 2.5 s.
    EXPECT_PRINTED(d.stretchLosses[1], 12336.03, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], 6434.41, 2);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.1865, 4) << "3000 / 16086.03";
}

// A stretch that raises the time-interval warning: the run goes on with the values it has.
struct WarningCase {
    const char* name;
    std::vector<TachoPoint> points;
    std::vector<std::string> answers;
    const char* label;
};

class PulseWarns : public ::testing::TestWithParam<WarningCase> { };

TEST_P(PulseWarns, AndGoesOn)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, GetParam().points, 30);
    drive::ScriptedPrompter p({ GetParam().answers.begin(), GetParam().answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);
    EXPECT_EQ(p.notices(), std::vector<std::string> { "Участок №1 - неверный интервал времени " });
    EXPECT_EQ(d.stretchLabels[1], GetParam().label);
    ExpectFiniteResults(d, 1);
    EXPECT_EQ(pane.lines().size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Table, PulseWarns,
    ::testing::Values(
        // Dynamic torque 48 N*m, above the static torque, to a non-zero speed: a slow-down the
        // motor would have to brake, which this method cannot.
        WarningCase {
            "slow_down_faster_than_the_load", { { 0, 98 }, { 0.5, 50 } }, { "2", "2", "1" }, " замедление" },
        // Braking for 2 s of a 3 s reversal: the load alone stops the drive sooner, it coasts.
        WarningCase { "reversal_braking_slower_than_coasting", { { 0, 98 }, { 3, -98 } },
            { "2", "2", "1", "2" }, " реверс" }),
    drivetest::CaseName());

TEST(Pulse, StandstillUnderLoadIsASteadyRunAndAPauseShowsZeros)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 0 }, { 2, 0 }, { 3, 0 }, { 3, 0 } }, 30);
    d.stretchLoads[2].staticTorque = 0;
    d.stretchLoads[3].staticTorque = 0;
    for (int i = 2; i <= 3; ++i) { // what an earlier run left at the pauses' indices
        d.stretchLosses[i] = d.stretchShaftPower[i] = d.stretchPowerFactor[i] = 1;
        d.stretchActivePower[i] = d.stretchReactivePower[i] = d.stretchEfficiency[i] = 1;
    }
    drive::ScriptedPrompter p({ "2", "2", "1" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);

    EXPECT_EQ(d.stretchLabels[1], " установившийся режим ");
    EXPECT_EQ(d.stretchShaftPower[1], 0);
    EXPECT_EQ(d.stretchEfficiency[1], 0);
    EXPECT_GT(d.stretchActivePower[1], 0);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(d.stretchLabels[i], "ожидание");
        for (double v : { d.stretchLosses[i], d.stretchShaftPower[i], d.stretchPowerFactor[i],
                 d.stretchActivePower[i], d.stretchReactivePower[i], d.stretchEfficiency[i] })
            EXPECT_EQ(v, 0) << "stretch " << i;
    }
}

// Stretch 1 at 30 N*m (or none): the motor's torque, its losses, P1 and power factor by hand.
struct PulseStretchCase {
    const char* name;
    std::vector<TachoPoint> points;
    double torque;
    double losses, activePower, powerFactor;
    bool warned;
};

class PulseStretch : public ::testing::TestWithParam<PulseStretchCase> { };

TEST_P(PulseStretch, ByHand)
{
    const PulseStretchCase& c = GetParam();
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, c.points, c.torque);
    drive::ScriptedPrompter p({ "2", "2", "1" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);
    EXPECT_EQ(p.notices().size(), c.warned ? 1u : 0u);
    EXPECT_PRINTED(d.stretchLosses[1], c.losses, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], c.activePower, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[1], c.powerFactor, 6);
}

// With the rotor branch open (no torque) cos(phi) = R1 / |R1 + j(X1 + Xm)| = 0.363 / |0.363 +
// j17.255| = 0.021033; the stator and fixed losses at x = 0 are 241.79 W.
INSTANTIATE_TEST_SUITE_P(ByHand, PulseStretch,
    ::testing::Values(
        // 98 -> 90 1/s in 5 s: Md = 0.8 N*m, the motor gives 29.2 N*m at the mean slip
        // 1 - 188 / 209.4: losses 2921.64 J, output 29.2 * 94 * 5 J: E = 16645.64 J, above the
        // air-gap energy 29.2 * 104.7 * 5 = 15286.2 J.
        PulseStretchCase {
            "slow_down_under_load", { { 0, 98 }, { 5, 90 } }, 30, 2921.64, 3329.13, 0.303519, false },
        // 98 -> 50 1/s in 0.5 s without load (warned: the motor cannot brake): the drive coasts,
        // only the stator's magnetizing and fixed losses are drawn.
        PulseStretchCase {
            "coasting_slow_down", { { 0, 98 }, { 0.5, 50 } }, 0, 120.89, 241.79, 0.021033, true },
        PulseStretchCase {
            "unloaded_steady_run", { { 0, 98 }, { 5, 98 } }, 0, 1208.95, 241.79, 0.021033, false }),
    drivetest::CaseName());

struct FaultCase {
    const char* name;
    TachoPoint end; // point 3: stretch 1 is the sample's steady run, stretch 2 ends here
    double torque; // of stretch 2
    std::vector<std::string> answers;
    const char* message;
};

class PulseStops : public ::testing::TestWithParam<FaultCase> { };

TEST_P(PulseStops, WithTheMessageNoReportAndEarlierStretchesKept)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 98 }, { 4.924, 98 }, GetParam().end }, 30);
    d.stretchLoads[2].staticTorque = GetParam().torque;
    ExpectStops(AcCommand::Pulse, d, GetParam().answers, GetParam().message);
    EXPECT_PRINTED(d.stretchActivePower[1], 3414.6, 1) << "stretch 1 was calculated before the stop";
}

INSTANTIATE_TEST_SUITE_P(Table, PulseStops,
    ::testing::Values(FaultCase { "zero_braking_time", { 5.924, -98 }, 30, { "2", "2", "1", "0" },
                          "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "braking_time_equal_to_the_stretch", { 5.924, -98 }, 30, { "2", "2", "1", "1" },
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "braking_time_beyond_the_stretch", { 5.924, -98 }, 30, { "2", "2", "1", "1,5" },
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "steady_run_that_ends_before_it_starts", { 4, 98 }, 30, { "2", "2", "1" },
            "Участок №2 - время конца участка меньше времени начала" },
        // A static torque beyond the critical region: A^2 < scr^2 leaves no real slip.
        FaultCase { "no_real_slip", { 6, 98 }, 400, { "2", "2", "1" },
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №2" },
        FaultCase { "moving_stretch_of_zero_duration", { 4.924, 50 }, 30, { "2", "2", "1" },
            "Деление на ноль, участок №2" }),
    drivetest::CaseName());

TEST(Pulse, ThirtyStretchesWithEmptyRowsAtTheEndRunThrough)
{
    AcWorkingData d = WoundRotorSample();
    d.pointCount = 31; // as the editor's accept leaves it
    drive::ScriptedPrompter p({ "1", "2", "1", "1", "100", "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, p, pane);

    std::vector<std::string> asked = kRunQuestions;
    asked.insert(asked.end(),
        { "Участок №3 - торможение", "Участок №3\r Крит. момент дин. торможения ",
            "Участок №6 - торможение" });
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(pane.lines().size(), 4u + 2 * 30);
    EXPECT_EQ(d.stretchLabels[4], " пуск");
    EXPECT_EQ(d.stretchLabels[5], " установившийся режим ");
    EXPECT_EQ(d.stretchLabels[6], " торможения противовключением ");
    for (int i = 1; i <= 30; ++i)
        ExpectFiniteResults(d, i);
    ExpectPausesShowZeros(d, 7, 30);
    EXPECT_EQ(d.methodResults[5].rows[3][4], d.stretchActivePower[4]);
}

} // namespace
