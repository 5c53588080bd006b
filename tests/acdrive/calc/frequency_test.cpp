/*
 * Tests the frequency-control command on the sample cage drive. Each test builds working data from
 * CageSample and may reshape its tacho diagram or loads. It then scripts the converter answers
 * through a ScriptedPrompter, runs the command and checks the stored per-stretch figures, the pane
 * lines and the questions asked. Answers are taken in order: converter efficiency (empty gives
 * 0.8), then the structure. A two-link structure adds the chopper-or-inverter choice and, for an
 * inverter, the voltage-or-current-source choice. A reversal stretch adds its braking time.
 * Parameter tables cover returned braking energy, slow-downs, converter kinds, reversals,
 * degenerate stretches and the inputs that stop the run.
 */
#include "acdrive/calc/commands.h"
#include "acdrive/calc/frequency.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace acdrive;
using namespace actest;

// Runs the frequency command on d, answering its questions from p in order and writing the report
// into pane; d keeps every figure the run stored, also when it stops early.
void RunFrequency(AcWorkingData& d, drive::ScriptedPrompter& p, drive::LineBuffer& pane)
{
    RunCalculationCommand(AcCommand::Frequency, d, p, pane);
}

// Figures of stretches 1 and 2 of the sample drive with the default converter efficiency,
// the same for a direct converter and a voltage-source inverter.
void ExpectMotoringFigures(const AcWorkingData& d)
{
    EXPECT_PRINTED(d.constantLosses, 650, 2);
    EXPECT_PRINTED(d.ratedTorque, 132.654, 3);
    EXPECT_PRINTED(d.slipStiffness, 2072.72, 2);
    EXPECT_PRINTED(d.stretchLosses[1], 619.51, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.2148, 4);
    EXPECT_PRINTED(d.stretchActivePower[1] * 0.576, 4834.03, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], 8392.42, 2);
    EXPECT_PRINTED(d.stretchReactivePower[1], 38157.20, 2);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.1752, 4);
    // The slip at 30 N*m from the inverse of the refined torque curve: 0.011425.
    EXPECT_PRINTED(d.stretchLosses[2], 3267.78, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.2682, 4);
    EXPECT_PRINTED(d.stretchActivePower[2], 4504.55, 2);
    EXPECT_PRINTED(d.stretchReactivePower[2], 16182.03, 2);
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.6527, 4);
}

// Question texts as Asked reports them; a choice shows its options after the question, separated
// by " / ".
const std::string kEfficiencyQuestion = "Коэфф. полезного действия преобразователя";
const std::string kStructureChoice = "Структура преобразователя / непосредственный / двухзвенный";

TEST(Frequency, EmptyEfficiencyAnswerIsPointEightAndADirectConverterReturnsNoBrakingEnergy)
{
    AcWorkingData d = CageSample();
    // An empty efficiency answer, then "1" picks the direct converter; no further converter
    // question follows.
    drive::ScriptedPrompter p({ "", "1" });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);

    EXPECT_EQ(Asked(p), (std::vector<std::string> { kEfficiencyQuestion, kStructureChoice }));
    EXPECT_EQ(d.converterEfficiency, 0.8);
    EXPECT_EQ(d.converterKind, 1);
    ExpectMotoringFigures(d);
    // With a direct converter the braking stretch returns nothing: shaft power, reactive power and
    // efficiency are 0 and the power factor is set to 1, leaving only the small draw of its
    // losses.
    EXPECT_PRINTED(d.stretchLosses[3], 187.80, 2);
    EXPECT_EQ(d.stretchPowerFactor[3], 1);
    EXPECT_EQ(d.stretchShaftPower[3], 0);
    EXPECT_PRINTED(d.stretchActivePower[3], 2, 2);
    EXPECT_EQ(d.stretchReactivePower[3], 0);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
    // The pane holds a blank line, the title between two rules of 49 '=' signs, then a label line
    // and a figures line per stretch, 4 + 2 * 3 lines here. Efficiency and cos f show two
    // decimals, and the decimal separator is a comma.
    EXPECT_EQ(pane.lines(),
        (std::vector<std::string> { "", std::string(49, '='), "Частотное управление", std::string(49, '='),
            " пуск ", "КПД = 0,18   cos f = 0,21   P = 8392,42   Q = 38157,20", " установившийся ",
            "КПД = 0,65   cos f = 0,27   P = 4504,55   Q = 16182,00", " торможение ",
            "КПД = 0,00   cos f = 1,00   P = 2,00   Q = 0,00" }));
    // The method's result table takes stretch 2's active power exactly as stored, not the pane's
    // rounded text.
    EXPECT_EQ(d.methodResults[2].rows[3][2], d.stretchActivePower[2]);
}

TEST(Frequency, VoltageSourceInverterReturnsBrakingEnergy)
{
    AcWorkingData d = CageSample();
    // Two-link structure, then inverter rather than chopper, then the voltage-source inverter:
    // converter kind 3.
    drive::ScriptedPrompter p({ "", "2", "2", "1" });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);

    EXPECT_EQ(Asked(p),
        (std::vector<std::string> { kEfficiencyQuestion, kStructureChoice,
            "Структура преобразователя / ШИП / Автономный инвертор",
            "Структура преобразователя / АИН / АИТ" }));
    EXPECT_EQ(d.converterKind, 3);
    ExpectMotoringFigures(d);
    // The braking energy is the sample_stop case of the table below: 2401 J * 68 / 98 = 1666 J.
    EXPECT_PRINTED(d.brakingEnergy, 1666.00, 2);
    EXPECT_PRINTED(d.stretchShaftPower[3], -2956.40, 2);
    EXPECT_PRINTED(d.stretchActivePower[3], -2956.40, 2);
    // A negative power factor marks stretch 3 as returning energy; its active power equals its
    // shaft power here.
    EXPECT_EQ(d.stretchPowerFactor[3], -0.576);
    EXPECT_PRINTED(d.stretchReactivePower[3], 4195.68, 2);
    EXPECT_PRINTED(d.stretchEfficiency[3], -0.8873, 4);
}

// A stop from 98 1/s in 0.5 s with 0.5 kg*m^2 (stored 98^2 * 0.5 / 2 = 2401 J) under a static torque.
struct ReturnedCase {
    const char* name;
    double staticTorque; // N*m
    double returned; // Eb by hand: 2401 J * Mbr / (Mbr + Mc), Mbr = 98 - Mc
    double activePower; // (losses - Eb) / 0.5 s, losses (Mbr^2 / 2072.721) * 1.608040 * 104.7 * 0.5 s
};

class FrequencyBrakingEnergy : public ::testing::TestWithParam<ReturnedCase> { };

TEST_P(FrequencyBrakingEnergy, IsTheMotorsShareOfTheStoredKineticEnergy)
{
    AcWorkingData d = CageSample();
    // One stretch only, a stop from 98 to 0 1/s in 0.5 s under the case's static torque, so
    // stretch 1 is the stop itself.
    SetDiagram(d, { { 0, 98 }, { 0.5, 0 } }, GetParam().staticTorque);
    drive::ScriptedPrompter p({ "", "2", "2", "1" });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);
    EXPECT_PRINTED(d.brakingEnergy, GetParam().returned, 2);
    // The share Mbr / (Mbr + Mc) is at most 1 for any static torque of 0 or more.
    EXPECT_LE(d.brakingEnergy, 2401) << "never more than the stored kinetic energy";
    // Mc = 0: losses (98^2 / 2072.721) * 1.608040 * 104.7 * 0.5 = 390.06 J, so (390.06 - 2401) /
    // 0.5 = -4021.89 W; returned energy above the losses gives a negative draw.
    EXPECT_PRINTED(d.stretchActivePower[1], GetParam().activePower, 2);
}

// Mbr = 98 - Mc: Mc = 0 returns all 2401 J, Mc = 30 returns 2401 * 68 / 98 = 1666 J, Mc = 49
// returns half.
INSTANTIATE_TEST_SUITE_P(Table, FrequencyBrakingEnergy,
    ::testing::Values(ReturnedCase { "no_static_torque_returns_all_it_stores", 0, 2401, -4021.89 },
        ReturnedCase { "sample_stop", 30, 1666.00, -2956.40 },
        // Mbr = Mc: the share is one half.
        ReturnedCase { "static_torque_half_the_deceleration_torque", 49, 1200.50, -2205.97 }),
    drivetest::CaseName());

// A slow-down the load alone brakes, 0.5 kg*m^2, with the direct converter at 0.8: the motor
// drives it with M = Mc - Mdec as a start would, at the start's power factor.
struct SlowDownCase {
    const char* name;
    std::vector<TachoPoint> points;
    // Static torque of the stretch in N*m; losses in J, active power in W and efficiency as a
    // fraction.
    double torque;
    double losses, activePower, efficiency;
};

class FrequencySlowDown : public ::testing::TestWithParam<SlowDownCase> { };

TEST_P(FrequencySlowDown, IsDrivenWithTheTorqueTheLoadLacks)
{
    AcWorkingData d = CageSample();
    SetDiagram(d, GetParam().points, GetParam().torque);
    drive::ScriptedPrompter p({ "", "1" });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);
    // A falling speed keeps the braking label even though the motor drives the load here.
    EXPECT_EQ(d.stretchLabels[1], " торможение ");
    // The direct converter (answer "1") returns nothing, so no braking energy is stored.
    EXPECT_EQ(d.brakingEnergy, 0);
    EXPECT_PRINTED(d.stretchLosses[1], GetParam().losses, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], GetParam().activePower, 2);
    EXPECT_PRINTED(d.stretchEfficiency[1], GetParam().efficiency, 4);
}

// Active power is E over the stretch time, 5805.80 J / 2 s = 2902.90 W, and efficiency the shaft
// energy over E, 4539 / 5805.80 = 0.7818.
INSTANTIATE_TEST_SUITE_P(ByHand, FrequencySlowDown,
    ::testing::Values(
        // 98 -> 80 1/s in 2 s under 30 N*m: M = 30 - 4.5 = 25.5 N*m, P2 = 25.5 * 89 = 2269.5 W,
        // losses (25.5^2 / 2072.721) * 1.608040 * 104.7 * 2 = 105.64 J, E = (4539 + 105.64) / 0.8.
        SlowDownCase { "under_load", { { 0, 98 }, { 2, 80 } }, 30, 105.64, 2902.90, 0.7818 },
        // 98 -> 50 1/s in 4.8 s under 5 N*m: Mdec = Mc, the motor gives no torque and draws nothing.
        SlowDownCase { "the_load_alone", { { 0, 98 }, { 4.8, 50 } }, 5, 0, 0, 0 }),
    drivetest::CaseName());

struct ConverterCase {
    const char* name;
    std::vector<std::string> answers;
    double efficiency;
    // Expected codes: structure 1 direct, 2 two-link; inverter type 1 chopper, 2 voltage source, 3
    // current source; kind 1 to 4 in the same order as the cases.
    int structure, inverterType, kind;
};

class FrequencyConverter : public ::testing::TestWithParam<ConverterCase> { };

TEST_P(FrequencyConverter, DescriptionGivesTheConverterKind)
{
    AcWorkingData d = CageSample();
    d.inverterType = 7; // a direct converter leaves the inverter type as it was
    drive::ScriptedPrompter p({ GetParam().answers.begin(), GetParam().answers.end() });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);
    // The command asks exactly as many questions as the case answers, so it neither skips one nor
    // asks one more.
    EXPECT_EQ(p.questions().size(), GetParam().answers.size());
    EXPECT_EQ(d.converterEfficiency, GetParam().efficiency);
    EXPECT_EQ(d.converterStructure, GetParam().structure);
    EXPECT_EQ(d.inverterType, GetParam().inverterType);
    EXPECT_EQ(d.converterKind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Table, FrequencyConverter,
    ::testing::Values(ConverterCase { "direct", { "0,9", "1" }, 0.9, 1, 7, 1 },
        ConverterCase { "chopper", { "", "2", "1" }, 0.8, 2, 1, 2 },
        ConverterCase { "voltage_source_inverter", { "", "2", "2", "1" }, 0.8, 2, 2, 3 },
        ConverterCase { "current_source_inverter", { "", "2", "2", "2" }, 0.8, 2, 3, 4 }),
    drivetest::CaseName());

TEST(Frequency, CurrentSourceInverterReportsUnitPowerFactorAndDrawsTheSameActiveEnergy)
{
    AcWorkingData direct = CageSample();
    drive::ScriptedPrompter directAnswers({ "", "1" });
    drive::LineBuffer pane;
    RunFrequency(direct, directAnswers, pane);

    AcWorkingData d = CageSample();
    // The same pane takes both runs' lines; only the stored figures are compared.
    drive::ScriptedPrompter p({ "", "2", "2", "2" });
    RunFrequency(d, p, pane);
    // On the motoring stretches the current-source inverter reports cos f 1 and no reactive power
    // while its losses match the direct converter's.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(d.stretchPowerFactor[i], 1);
        EXPECT_EQ(d.stretchReactivePower[i], 0);
        EXPECT_EQ(d.stretchLosses[i], direct.stretchLosses[i]);
    }
    // The same active energy as the direct converter's: the inverter's own reactive power is not
    // modelled, and no power factor turns the active energy into apparent energy.
    EXPECT_DOUBLE_EQ(d.stretchActivePower[1], direct.stretchActivePower[1]);
    EXPECT_DOUBLE_EQ(d.stretchActivePower[2], direct.stretchActivePower[2]);
    // Its braking stretch returns nothing either: the same 2 W draw and zero efficiency as the
    // direct converter's.
    EXPECT_PRINTED(d.stretchActivePower[3], 2, 2);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
}

TEST(Frequency, ReversalCountsTheShaftEnergyOfItsAccelerationPartOnly)
{
    AcWorkingData d = CageSample();
    d.tachoPoints[3].speed = -98; // stretch 2 reverses from 98 to -98 in 4.924 s
    d.tachoPoints[4].speed = -98;
    // The third answer, 0.5 s, is the braking time asked for the reversing stretch 2.
    drive::ScriptedPrompter p({ "", "1", "0,5" });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);

    // The question starts with the stretch header, then a carriage return, then the braking-time
    // question.
    EXPECT_EQ(Asked(p).at(2), "Участок №2 - реверс \rВремя торможения:");
    EXPECT_EQ(d.stretchLabels[2], " pеверс ");
    EXPECT_EQ(d.stretchLabels[2][1], 'p') << "the label's first letter is the Latin p";
    // By hand: Tm = 4.924 - 0.5 = 4.424 s; Macc = 98 * 0.5 / 4.424 + 30 = 41.075949 N*m, losses
    // (Macc^2 / 2072.721) * (1 + 0.363 / 0.597) * 104.7 * 4.424 = 606.3077 J; shaft power
    // 30 * 98 / 2 = 1470 W over Tm, 6503.28 J; E = (98^2 * 0.5 / 2 + 606.3077 + 6503.28) / 0.8 =
    // 11888.2346 J.
    EXPECT_PRINTED(d.stretchShaftPower[2], 1470, 9);
    EXPECT_PRINTED(d.motoringTime, 4.424, 9);
    EXPECT_PRINTED(d.stretchLosses[2], 606.3077, 4);
    // Active power spreads the energy over the whole stretch, braking part included, not over Tm
    // alone.
    EXPECT_PRINTED(d.stretchActivePower[2], 2414.3450, 4) << "11888.2346 J over 4.924 s";
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.547035, 6) << "6503.28 / 11888.2346";
    // Stretch 3, now steady at -98 1/s, is an ordinary steady run.
    EXPECT_EQ(d.stretchLabels[3], " установившийся ");
}

struct ConverterAnswers {
    const char* name;
    // The converter answers both runs use; the reversal adds its braking time after them.
    std::vector<std::string> answers;
};

class FrequencyReversal : public ::testing::TestWithParam<ConverterAnswers> { };

TEST_P(FrequencyReversal, DrawsWhatAStartToTheSameSpeedInItsMotoringTimeDraws)
{
    // 98 to -98 1/s in 5 s braking for 1 s, against a start from standstill to -98 1/s in 4 s.
    const std::vector<std::string>& converter = GetParam().answers;
    AcWorkingData reversal = CageSample();
    SetDiagram(reversal, { { 0, 98 }, { 5, -98 } }, 30);
    std::deque<std::string> answers(converter.begin(), converter.end());
    // One second of braking leaves 4 s of motoring from 0 to -98 1/s, the same as the start it is
    // compared with.
    answers.push_back("1");
    drive::ScriptedPrompter p(answers);
    drive::LineBuffer pane;
    RunFrequency(reversal, p, pane);

    AcWorkingData start = CageSample();
    SetDiagram(start, { { 0, 0 }, { 4, -98 } }, 30);
    drive::ScriptedPrompter q({ converter.begin(), converter.end() });
    RunFrequency(start, q, pane);
    // Energies are compared, not powers, because the reversal spreads the same energy over 5 s
    // instead of 4 s.
    EXPECT_DOUBLE_EQ(reversal.stretchActivePower[1] * 5, start.stretchActivePower[1] * 4);
    EXPECT_DOUBLE_EQ(reversal.stretchEfficiency[1], start.stretchEfficiency[1]);
}

INSTANTIATE_TEST_SUITE_P(Table, FrequencyReversal,
    ::testing::Values(ConverterAnswers { "direct_converter", { "", "1" } },
        ConverterAnswers { "current_source_inverter", { "", "2", "2", "2" } }),
    drivetest::CaseName());

struct UnsetCase {
    const char* name;
    std::vector<std::string> answers;
    // change alters the sample before the run; check inspects the figures after it.
    void (*change)(AcWorkingData&);
    void (*check)(const AcWorkingData&);
};

class FrequencyUnsetValues : public ::testing::TestWithParam<UnsetCase> { };

TEST_P(FrequencyUnsetValues, RunToTheEndWithFiniteValues)
{
    AcWorkingData d = CageSample();
    GetParam().change(d);
    drive::ScriptedPrompter p({ GetParam().answers.begin(), GetParam().answers.end() });
    drive::LineBuffer pane;
    RunFrequency(d, p, pane);
    // A run through all three stretches leaves 4 header lines plus 2 per stretch.
    ASSERT_EQ(pane.lines().size(), 10u);
    for (int i = 1; i <= 3; ++i) {
        // Every one of the six figures of each stretch must be a finite number, not NaN or
        // infinity.
        for (double v : { d.stretchLosses[i], d.stretchShaftPower[i], d.stretchPowerFactor[i],
                 d.stretchActivePower[i], d.stretchReactivePower[i], d.stretchEfficiency[i] })
            EXPECT_TRUE(std::isfinite(v)) << "stretch " << i;
    }
    GetParam().check(d);
}

// Stretch 1 becomes a pause at standstill under no load; an earlier run left figures there.
void PauseFirst(AcWorkingData& d)
{
    d.tachoPoints[2].speed = 0;
    d.stretchLoads[1].staticTorque = 0;
    // Stale figures of 5 prove the pause writes zeros rather than leaving what an earlier run
    // stored.
    d.stretchEfficiency[1] = d.stretchActivePower[1] = d.stretchReactivePower[1] = 5;
    d.stretchLosses[1] = d.stretchShaftPower[1] = d.stretchPowerFactor[1] = 5;
}
void ExpectPauseZeros(const AcWorkingData& d)
{
    // The pause label has no trailing space, unlike the other stretch labels.
    EXPECT_EQ(d.stretchLabels[1], " ожидание");
    for (double v : { d.stretchLosses[1], d.stretchShaftPower[1], d.stretchPowerFactor[1],
             d.stretchActivePower[1], d.stretchReactivePower[1], d.stretchEfficiency[1] })
        EXPECT_EQ(v, 0);
}

// Stretch 2 runs at 98 1/s under no load: slip 0, only the constant losses.
void NoLoadRun(AcWorkingData& d)
{
    d.stretchLoads[2].staticTorque = 0;
}
void ExpectNoLoadRun(const AcWorkingData& d)
{
    // Only the constant losses: (98 / 104.7)^1.3 * 650 W * 4.924 s = 2936.9369 J.
    EXPECT_PRINTED(d.stretchLosses[2], 2936.9369, 4);
    EXPECT_EQ(d.stretchShaftPower[2], 0);
    EXPECT_EQ(d.stretchEfficiency[2], 0);
    // With no shaft power the motor still draws its constant losses, so power factor and active
    // power stay above 0.
    EXPECT_GT(d.stretchPowerFactor[2], 0);
    EXPECT_GT(d.stretchActivePower[2], 0);
}

// Stretch 2 holds the load at standstill.
void HoldAtStandstill(AcWorkingData& d)
{
    d.tachoPoints[2].speed = 0;
    d.tachoPoints[3].speed = 0;
}
void ExpectHoldingFigures(const AcWorkingData& d)
{
    EXPECT_EQ(d.stretchLabels[2], " установившийся ");
    EXPECT_EQ(d.stretchShaftPower[2], 0);
    EXPECT_GT(d.stretchLosses[2], 0);
    EXPECT_EQ(d.stretchEfficiency[2], 0);
}
void ExpectHoldingEmpiricalPowerFactor(const AcWorkingData& d)
{
    // The current-source case checks only these figures, since that inverter reports a power
    // factor of 1 on motoring stretches.
    ExpectHoldingFigures(d);
    // The speed term (0 / omegaN)^0.33 is 0 at standstill: factor 0.6 + 0.8 * exp(0) = 1.4, so
    // (sqrt(30 / 132.654) * (0.81 - 0.6) + 0.2) * 1.4 = 0.419813.
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.419813, 6);
}

// Stretch 3 stops without inertia: the drive stores nothing and returns nothing; the load alone
// stops it, so the motor drives it with Mc = 30 N*m.
void BrakingWithoutInertia(AcWorkingData& d)
{
    d.stretchLoads[3].inertia = 0;
}
void ExpectNothingReturned(const AcWorkingData& d)
{
    EXPECT_EQ(d.brakingEnergy, 0);
    // (30 * 49 * 0.5 + (30^2 / 2072.721) * 1.608040 * 104.7 * 0.5) / 0.8 = 1928.88 J over 0.5 s.
    EXPECT_PRINTED(d.stretchActivePower[3], 1928.88, 2);
}

// Stretch 1 starts without load.
void StartWithoutLoad(AcWorkingData& d)
{
    d.stretchLoads[1].staticTorque = 0;
}
void ExpectUnloadedStart(const AcWorkingData& d)
{
    EXPECT_EQ(d.stretchShaftPower[1], 0);
    EXPECT_EQ(d.stretchEfficiency[1], 0);
    // An unloaded start still draws the kinetic energy it stores and its losses.
    EXPECT_GT(d.stretchActivePower[1], 0);
}

// Answer scripts for the direct converter and the current-source inverter, both at the default
// efficiency of 0.8.
const std::vector<std::string> kDirect = { "", "1" };
const std::vector<std::string> kCurrentSource = { "", "2", "2", "2" };

INSTANTIATE_TEST_SUITE_P(Table, FrequencyUnsetValues,
    ::testing::Values(UnsetCase { "pause_shows_zeros", kDirect, PauseFirst, ExpectPauseZeros },
        UnsetCase { "pause_shows_zeros_current_source", kCurrentSource, PauseFirst, ExpectPauseZeros },
        UnsetCase { "no_load_run_at_slip_zero", kDirect, NoLoadRun, ExpectNoLoadRun },
        UnsetCase { "no_load_run_at_slip_zero_current_source", kCurrentSource, NoLoadRun, ExpectNoLoadRun },
        UnsetCase { "load_held_at_standstill", kDirect, HoldAtStandstill, ExpectHoldingEmpiricalPowerFactor },
        UnsetCase { "load_held_at_standstill_current_source", kCurrentSource, HoldAtStandstill,
            ExpectHoldingFigures },
        UnsetCase { "braking_without_inertia", kDirect, BrakingWithoutInertia, ExpectNothingReturned },
        UnsetCase { "unloaded_start_current_source", kCurrentSource, StartWithoutLoad, ExpectUnloadedStart }),
    drivetest::CaseName());

struct FaultCase {
    const char* name;
    std::vector<std::string> answers;
    void (*change)(AcWorkingData&);
    const char* message;
    // True when the fault lies on stretch 2 or later, so stretch 1 has already stored its figures.
    bool firstStretchDone;
};

class FrequencyStops : public ::testing::TestWithParam<FaultCase> { };

TEST_P(FrequencyStops, WithTheMessageNoReportAndEarlierStretchesKept)
{
    AcWorkingData d = CageSample();
    GetParam().change(d);
    ExpectStops(AcCommand::Frequency, d, GetParam().answers, GetParam().message);
    // A nonzero active power of stretch 1 shows it was computed before the stop.
    EXPECT_EQ(d.stretchActivePower[1] != 0, GetParam().firstStretchDone)
        << "stretch 1 finished before the stop";
}

// For the faults that come from the answers alone.
void NoChange(AcWorkingData&)
{
}
void ZeroDurationSteadyRun(AcWorkingData& d)
{
    // Stretch 2 starts and ends at the same time, giving 0/0 in its formulas.
    d.tachoPoints[3].time = d.tachoPoints[2].time;
}
// Stretch 2 reverses from 98 to -98 in exactly 4 s.
void ReversalOnStretch2(AcWorkingData& d)
{
    // Stretch 1 runs 0 to 1 s; stretch 2 reverses between 1 and 5 s, so a braking time must be
    // above 0 and below 4 s.
    d.tachoPoints[2].time = 1;
    d.tachoPoints[3] = { 5, -98 };
    d.tachoPoints[4] = { 6, -98 };
}
// Efficiency answers are checked before any stretch: they must parse and lie in (0, 1], so stretch
// 1 stays untouched.
INSTANTIATE_TEST_SUITE_P(Table, FrequencyStops,
    ::testing::Values(
        FaultCase { "unparsable_efficiency", { "abc" }, NoChange,
            "«abc» — не число (ответ на вопрос «Коэфф. полезного действия преобразователя»)", false },
        FaultCase { "zero_efficiency", { "0" }, NoChange,
            "К.П.Д. преобразователя должен быть больше нуля и не больше единицы", false },
        FaultCase { "efficiency_above_one", { "1,2" }, NoChange,
            "К.П.Д. преобразователя должен быть больше нуля и не больше единицы", false },
        FaultCase { "moving_stretch_of_zero_duration", kDirect, ZeroDurationSteadyRun,
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №2", true },
        FaultCase { "braking_time_equal_to_the_stretch", { "", "1", "4" }, ReversalOnStretch2,
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка", true },
        FaultCase { "braking_time_beyond_the_stretch", { "", "1", "5" }, ReversalOnStretch2,
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка", true }),
    drivetest::CaseName());

TEST(Frequency, ThirtyStretchesWithEmptyRowsAtTheEndRunThrough)
{
    for (const std::vector<std::string>& converter : { kDirect, kCurrentSource }) {
        AcWorkingData d = CageSample();
        // 31 points give 30 stretches; the rows beyond the sample's own points are empty.
        d.pointCount = 31; // as the editor's accept leaves it
        drive::ScriptedPrompter p({ converter.begin(), converter.end() });
        drive::LineBuffer pane;
        RunFrequency(d, p, pane);
        // 4 header lines plus a label line and a figures line for each of the 30 stretches.
        EXPECT_EQ(pane.lines().size(), 4u + 2 * 30);
        // From the last point back to the first empty row: a pause without load, not refused.
        for (int i = 7; i <= 30; ++i) {
            EXPECT_EQ(d.stretchLabels[i], " ожидание");
            EXPECT_EQ(d.stretchActivePower[i], 0);
            EXPECT_EQ(d.stretchEfficiency[i], 0);
        }
    }
}

} // namespace
