#include "acdrive/calc/commands.h"
#include "acdrive/calc/voltageregulator.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;

TEST(VoltageRegulator, SampleDriveGivesTheRatedPointModelAndTheSteadyRunFigures)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "2", "0,9", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);

    const voltage_regulator::RatedCircuit circuit = voltage_regulator::RatedEquivalentCircuit(d.motor);
    EXPECT_PRINTED(d.ratedTorque, 132.654, 3);
    EXPECT_PRINTED(circuit.resistance, 6.9436, 4);
    EXPECT_PRINTED(circuit.reactance, 4.9440, 4);
    EXPECT_PRINTED(d.ratedStatorCurrent, 25.810, 3);
    EXPECT_PRINTED(d.ratedMagnetizingCurrent, 12.215, 3);
    EXPECT_PRINTED(d.magnetizingLossShare, 0.22399, 5);
    EXPECT_PRINTED(d.ratedStatorCopperLosses, 725.43, 2);
    EXPECT_PRINTED(d.ratedRotorCopperLosses, 888.89, 2);
    EXPECT_PRINTED(d.fixedLossPower, 65, 0);
    EXPECT_EQ(d.driveType, 2);
    EXPECT_EQ(d.converterEfficiency, 0.9);
    EXPECT_EQ(d.rotorResistanceRatio, 1);

    EXPECT_EQ(d.stretchLabels[2], "установившийся режим");
    EXPECT_PRINTED(d.stretchLosses[2], 2840.55, 2);
    EXPECT_PRINTED(d.stretchShaftPower[2], 2940, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.4247, 4);
    // (2940 * 4.924 + 2840.55) / 0.9 over 4.924 s: the converter's losses are drawn in a steady run too.
    EXPECT_PRINTED(d.stretchActivePower[2], 3907.64, 2);
    EXPECT_PRINTED(d.stretchReactivePower[2], 8329.66, 2) << "tan(phi) * P1 = 2.131632 * 3907.64";
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.7524, 4);

    // A non-reversible drive brakes to standstill by DC injection without a question.
    const std::vector<std::string> asked
        = { "Тип привода :", "Коэффициент полезного\rдействия преобразователя",
              "Приведенное активное\rдобавочное сопротивление\rротора" };
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(p.questions().at(0).kind, drive::PromptRecord::Kind::Choice);
    EXPECT_TRUE(p.notices().empty());
    EXPECT_EQ(d.stretchLabels[1], "пуск");
    EXPECT_EQ(d.stretchLabels[3], "торможение");
    EXPECT_EQ(d.stretchPowerFactor[3], 0.4);
    EXPECT_EQ(pane.lines().at(2), "Регулирование переменного напряжения\rв цепи статора");
    EXPECT_EQ(pane.lines().at(4), "пуск") << "asked in this run: no line of a value taken over";
    EXPECT_EQ(d.methodResults[3].rows[3][2], d.stretchActivePower[2]);
}

TEST(VoltageRegulator, ReversibleDriveAsksTheBrakingKindAndUsesTheResistanceLastGiven)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter pulseAnswers({ "2", "2", "0,5", "100" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Pulse, d, pulseAnswers, pane);
    d.startMode = 2; // the added resistance is not asked: the pulse run's 0.5 Ohm is used

    drive::ScriptedPrompter p({ "1", "0,95", "2" });
    drive::LineBuffer report;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, report);
    // The report names the value taken over, under its title.
    EXPECT_EQ(report.lines().at(3), "=================================================");
    EXPECT_EQ(report.lines().at(4), "Добавочное сопротивление ротора Rд = 0,5 Ом (из предыдущего расчета)");
    EXPECT_EQ(report.lines().at(5), "пуск");
    const std::vector<std::string> asked
        = { "Тип привода :", "Коэффициент полезного\rдействия преобразователя",
              "Участок №3\r :выберите тип торможения" };
    EXPECT_EQ(QuestionTexts(p), asked);
    EXPECT_EQ(d.driveType, 1);
    EXPECT_PRINTED(d.rotorResistanceRatio, 1.837521, 6) << "(0.597 + 0.5) / 0.597";

    // Plugging from 98 1/s in 0.5 s: braking torque Mbr = 98 * 0.5 / 0.5 + 30 = 128 N*m;
    // c = 0.6 * (sqrt(128 / 132.654) * (0.81 - 0.6) + 0.2) = 0.243770, tan(phi) = 3.978477 = Q1 / P1;
    // no shaft work.
    EXPECT_PRINTED(d.stretchPowerFactor[3], 0.243770, 6);
    EXPECT_PRINTED(d.stretchReactivePower[3] / d.stretchActivePower[3], 3.978477, 6);
    EXPECT_EQ(d.stretchEfficiency[3], 0);
}

TEST(VoltageRegulator, ConverterEfficiencyDividesTheEnergyOfEveryStretch)
{
    // A start, a steady run, a slow-down under load, plugging, a start backwards, a reversal and a
    // stop by DC injection.
    AcWorkingData whole = WoundRotorSample();
    SetDiagram(whole,
        { { 0, 0 }, { 0.576, 98 }, { 5.5, 98 }, { 10.3, 50 }, { 10.8, 0 }, { 11.8, -98 }, { 12.8, 98 },
            { 13.3, 0 } },
        30);
    AcWorkingData half = whole;
    drive::LineBuffer pane;
    drive::ScriptedPrompter p1({ "1", "1", "0", "2", "0,4", "1" });
    RunCalculationCommand(AcCommand::VoltageRegulator, whole, p1, pane);
    drive::ScriptedPrompter p2({ "1", "0,5", "0", "2", "0,4", "1" });
    RunCalculationCommand(AcCommand::VoltageRegulator, half, p2, pane);

    EXPECT_EQ(whole.stretchLabels[6], "реверс");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_GT(whole.stretchActivePower[i], 0) << "stretch " << i;
        EXPECT_DOUBLE_EQ(half.stretchActivePower[i], 2 * whole.stretchActivePower[i]) << "stretch " << i;
        EXPECT_DOUBLE_EQ(half.stretchReactivePower[i], 2 * whole.stretchReactivePower[i]) << "stretch " << i;
    }
}

TEST(VoltageRegulator, StartDrawsTheKineticEnergyItGivesTheDrive)
{
    AcWorkingData d = WoundRotorSample();
    drive::ScriptedPrompter p({ "2", "0,95", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);

    // Stretch 1, 0 to 98 1/s in 0.576 s under 30 N*m and 0.5 kg*m^2: losses 6656.04 J, shaft
    // work 1470 W * 0.576 s = 846.72 J, kinetic energy 98^2 * 0.5 / 2 = 2401 J; over ηc 0.95,
    // E = 10425.01 J, P1 = 18098.98 W.
    EXPECT_PRINTED(d.stretchLosses[1], 6656.04, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], 18098.98, 2);
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.081220, 6) << "846.72 / 10425.01";
    EXPECT_GE(d.stretchActivePower[1] * 0.576, (2401 + d.stretchLosses[1]) / 0.95)
        << "at least the kinetic energy and the losses, over the converter efficiency";
}

TEST(VoltageRegulator, ReversalKeepsTheAccelerationLossesAndCountsBothPartsInTheEnergy)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 98 }, { 1, -98 } }, 30);
    drive::ScriptedPrompter p({ "2", "1", "0", "0,4" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);
    EXPECT_EQ(p.questions().at(3).text, "Участок №1 -реверс. \rвремя торможения Tторм < 1,00 c.");
    EXPECT_EQ(d.stretchLabels[1], "реверс");

    // The acceleration part is a start from standstill to 98 1/s in the remaining 0.6 s: the same
    // losses, and with ηc = 1 the same energy drawn; the rest of the reversal's energy is the
    // braking part's losses.
    AcWorkingData start = WoundRotorSample();
    SetDiagram(start, { { 0, 0 }, { 0.6, -98 } }, 30);
    drive::ScriptedPrompter q({ "2", "1", "0" });
    RunCalculationCommand(AcCommand::VoltageRegulator, start, q, pane);
    EXPECT_DOUBLE_EQ(d.stretchLosses[1], start.stretchLosses[1]);

    // By hand, with Mn = 132.654 N*m, k0 = 0.223992, P1n = 725.4296 W, P2n = 888.8889 W:
    // braking part, the motor's braking share F = (0.5 * 98 / 0.4 - 30) / (0.5 * 98 / 0.4) =
    // 92.5 / 122.5: losses 10218.09 J, less the shaft-fed 2401 * F = 1813 J, E1 = 8405.09 J;
    // c1 at Mbr = 152.5 N*m, 0.286521, tan(phi1) = 3.343820; acceleration part
    // Macc = 0.5 * 98 / 0.6 + 30, losses 6728.35 J, E2 = 1470 * 0.6 + 6728.35 + 98^2 * 0.5 / 2 =
    // 10011.35 J, its power factor taken at Mbr again; E = 18416.44 J, Qe = 3.343820 * E =
    // 61581.26 over the duration of 1 s. The useful work is the shaft power over the acceleration
    // part, 1470 W * 0.6 s.
    EXPECT_PRINTED(d.stretchActivePower[1] - start.stretchActivePower[1] * 0.6, 8405.09, 2);
    EXPECT_PRINTED(d.stretchActivePower[1], 18416.44, 2);
    EXPECT_PRINTED(d.stretchReactivePower[1], 61581.26, 2);
    EXPECT_PRINTED(d.stretchPowerFactor[1], 0.286521, 6) << "1 / sqrt((Qe / E)^2 + 1), both parts at c1";
    EXPECT_PRINTED(d.stretchEfficiency[1], 0.047892, 6) << "882 / 18416.44";
}

// Stretch 3 of the sample drive (the stop 98 -> 0 1/s in 0.5 s: 2401 J stored, Mdec = 98 N*m,
// so the motor's braking share F = (98 - 30) / 98 and 1666 J of it) or of a slow-down 98 -> 50
// 1/s, at converter efficiency 1. By hand with Mn = 132.654 N*m, k0 = 0.223992, P1n = 725.4296 W.
struct BrakingCase {
    const char* name;
    TachoPoint end; // point 4
    double torque;
    std::vector<std::string> answers;
    double losses, activePower, efficiency;
};

class VoltageRegulatorBraking : public ::testing::TestWithParam<BrakingCase> { };

TEST_P(VoltageRegulatorBraking, DrawsWhatTheShaftDoesNotSupply)
{
    const BrakingCase& c = GetParam();
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 0 }, { 0.576, 98 }, { 5.5, 98 }, c.end }, c.torque);
    drive::ScriptedPrompter p({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);
    EXPECT_EQ(p.remainingAnswers(), 0u);
    EXPECT_PRINTED(d.stretchLosses[3], c.losses, 2);
    EXPECT_PRINTED(d.stretchActivePower[3], c.activePower, 2);
    EXPECT_PRINTED(d.stretchEfficiency[3], c.efficiency, 4);
}

INSTANTIATE_TEST_SUITE_P(ByHand, VoltageRegulatorBraking,
    ::testing::Values(
        // DC injection: stator term 1.1 * ((sd - 0.05)^2 * (1 - k0) / sN - ln(20 * (sd - 0.05)) * k0
        // * sN) * Kj * P1n / 2 * F = 1035.41 J with sd = 98 / 104.7, drawn; the rotor's
        // 1.1 * (sd - 0.05)^2 * 104.7^2 * 0.5 / 2 * F = 1642.04 J (at most the 1666 J share) comes
        // from the shaft.
        BrakingCase { "dc_injection", { 6, 0 }, 30, { "2", "1", "0" }, 2677.45, 2070.82, 0 },
        // Plugging: the transient losses with F, 9389.60 J, less the 1666 J the shaft feeds back.
        BrakingCase { "plugging", { 6, 0 }, 30, { "1", "1", "0", "2" }, 9389.60, 15447.20, 0 },
        // The same with Rd 5 Ohm (rR = 5.597 / 0.597): the motor's losses 1002.19 J, of which
        // A2 = 613.15 J in the rotor; the added resistor's (rR - 1) * A2 = 5135.23 J is drawn
        // too: E = 1002.19 - 1666 + 5135.23 = 4471.42 J.
        BrakingCase {
            "plugging_with_added_resistance", { 6, 0 }, 30, { "1", "1", "5", "2" }, 1002.19, 8942.85, 0 },
        // 98 -> 50 1/s in 4.8 s: the motor gives M = 30 - 5 = 25 N*m, F = M / Mdec = 5; losses
        // 6639.15 J, output 25 * 74 * 4.8 = 8880 J: E = 15519.15 J, above the air-gap energy
        // 25 * 104.7 * 4.8 = 12564 J.
        BrakingCase {
            "deceleration_under_load", { 10.3, 50 }, 30, { "2", "1", "0" }, 6639.15, 3233.16, 0.5722 },
        // 98 -> 50 1/s in 0.5 s: Mdec = 48 N*m > Mc, the drive coasts and draws nothing.
        BrakingCase {
            "deceleration_faster_than_the_load_coasts", { 6, 50 }, 30, { "2", "1", "0" }, 0, 0, 0 }),
    drivetest::CaseName());

TEST(VoltageRegulator, UnloadedSteadyRunDrawsNothingAndShowsEfficiencyZero)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 98 }, { 5, 98 } }, 0);
    drive::ScriptedPrompter p({ "2", "0,9", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);
    EXPECT_EQ(d.stretchActivePower[1], 0);
    EXPECT_EQ(d.stretchLosses[1], 0);
    EXPECT_EQ(d.stretchEfficiency[1], 0);
}

// A converter efficiency outside 0 < etaC <= 1 is refused right after its answer, before the
// added resistance is asked: above 1 the drive would deliver more than it draws.
TEST(VoltageRegulator, ConverterEfficiencyOutsideZeroToOneIsRefused)
{
    for (const char* etaC : { "5", "0", "-0,5", "1,01" }) {
        AcWorkingData d = WoundRotorSample();
        drive::ScriptedPrompter p({ "2", etaC });
        drive::LineBuffer pane;
        try {
            RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);
            ADD_FAILURE() << etaC << " was not refused";
        } catch (const drive::PlatformError& e) {
            EXPECT_STREQ(e.what(), "К.П.Д. преобразователя должен быть больше нуля и не больше единицы");
        }
        EXPECT_EQ(p.questions().size(), 2u) << etaC;
        EXPECT_EQ(d.currentStretch, 0) << etaC;
        EXPECT_TRUE(pane.lines().empty());
    }
}

// A stretch of each kind: its reactive energy is tan(phi) * E of its power factor.
struct ReactiveCase {
    const char* name;
    std::vector<TachoPoint> points; // 0.5 kg*m^2 and 30 N*m on every stretch
    std::vector<std::string> answers;
    int stretch;
    double powerFactor; // by hand, six decimals
    double tanPhi; // sqrt(1 / c^2 - 1), six decimals
};

class VoltageRegulatorReactive : public ::testing::TestWithParam<ReactiveCase> { };

TEST_P(VoltageRegulatorReactive, IsTanPhiOfThePowerFactorTimesTheEnergyDrawn)
{
    const ReactiveCase& c = GetParam();
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, c.points, 30);
    drive::ScriptedPrompter p({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);
    EXPECT_PRINTED(d.stretchPowerFactor[c.stretch], c.powerFactor, 6);
    EXPECT_PRINTED(d.stretchReactivePower[c.stretch] / d.stretchActivePower[c.stretch], c.tanPhi, 6);
}

const std::vector<TachoPoint> kSamplePoints = { { 0, 0 }, { 0.576, 98 }, { 5.5, 98 }, { 6, 0 } };

// Power factors by hand, Mn = 132.654 N*m, cN = 0.81: start 0.6 * (sqrt(M / Mn) * 0.21 + 0.2) with
// M = 0.5 * 98 / 0.576 + 30 = 115.0694 N*m; steady run 0.424712 (the sample's figure);
// deceleration 98 to 50 1/s in 4.8 s, the motor's M = 30 - 5 = 25 N*m, 0.6 * ((M / Mn)^2 * 0.21 + 0.2);
// DC injection 0.4; plugging Mbr = 98 + 30 = 128 N*m, 0.6 * (sqrt(Mbr / Mn) * 0.21 + 0.2);
// reversal 98 to -98 1/s braking in 0.4 s, both parts at Mbr = 152.5 N*m,
// 0.6 * ((Mbr / Mn)^2 * 0.21 + 0.2).
INSTANTIATE_TEST_SUITE_P(Table, VoltageRegulatorReactive,
    ::testing::Values(ReactiveCase { "start", kSamplePoints, { "2", "0,95", "0" }, 1, 0.237352, 4.092757 },
        ReactiveCase { "steady_run", kSamplePoints, { "2", "0,95", "0" }, 2, 0.424712, 2.131632 },
        ReactiveCase {
            "deceleration", { { 5.5, 98 }, { 10.3, 50 } }, { "2", "0,95", "0" }, 1, 0.124475, 7.971251 },
        ReactiveCase { "dc_injection_braking", kSamplePoints, { "2", "0,95", "0" }, 3, 0.4, 2.291288 },
        ReactiveCase { "plugging", kSamplePoints, { "1", "0,95", "0", "2" }, 3, 0.243770, 3.978477 },
        ReactiveCase {
            "reversal", { { 0, 98 }, { 1, -98 } }, { "2", "1", "0", "0,4" }, 1, 0.286521, 3.343820 }),
    drivetest::CaseName());

TEST(VoltageRegulator, RatedPointReactivePowerIsOfTheOrderOfTheMainsFedMotors)
{
    // A steady run at 98 1/s under the rated torque, the nameplate point of the sample motor.
    AcWorkingData regulated = CageSample();
    SetDiagram(regulated, { { 0, 98 }, { 10, 98 } }, 132.654);
    AcWorkingData mains = regulated;
    drive::LineBuffer pane;
    drive::ScriptedPrompter p({ "2", "1", "0" });
    RunCalculationCommand(AcCommand::VoltageRegulator, regulated, p, pane);
    drive::ScriptedPrompter q;
    RunCalculationCommand(AcCommand::Mains, mains, q, pane);

    // By hand: just above the rated speed, x = 97.9992 / 98, so c = (1 * 0.21 + 0.2) * (0.6 + 0.8 *
    // exp(|x - 1|^0.333)) = 0.580697, tan(phi) = 1.401968, P1 = 15550.93 W. The mains-fed method
    // gives about 11.1 kvar there, the nameplate's cos(phi) 0.81.
    EXPECT_PRINTED(regulated.stretchReactivePower[1], 21801.91, 2);
    const double ratio = regulated.stretchReactivePower[1] / mains.stretchReactivePower[1];
    EXPECT_LT(ratio, 3) << mains.stretchReactivePower[1];
    EXPECT_GT(ratio, 1.0 / 3) << mains.stretchReactivePower[1];
}

// A stretch whose formulas leave a value undefined: the run goes on with the values chosen.
struct UndefinedCase {
    const char* name;
    std::vector<TachoPoint> points;
    double torque;
    double ratedSlip; // of the motor, synchronous speed 100 1/s when not 0
    const char* label;
    double powerFactor; // by hand, six decimals
    bool nothingDrawn; // losses, P1, Q1 and efficiency are 0
};

class VoltageRegulatorUndefined : public ::testing::TestWithParam<UndefinedCase> { };

TEST_P(VoltageRegulatorUndefined, RunsThroughWithTheChosenFiniteValues)
{
    const UndefinedCase& c = GetParam();
    AcWorkingData d = WoundRotorSample();
    if (c.ratedSlip != 0) {
        d.motor.synchronousSpeed = 100;
        d.motor.ratedSlip = c.ratedSlip;
    }
    SetDiagram(d, c.points, c.torque);
    drive::ScriptedPrompter p({ "2", "1", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);

    EXPECT_EQ(pane.lines().size(), 6u);
    EXPECT_EQ(d.stretchLabels[1], c.label);
    ExpectFiniteResults(d, 1);
    EXPECT_PRINTED(d.stretchPowerFactor[1], c.powerFactor, 6);
    if (c.points[0].speed != 0 && c.points[0].speed == c.points[1].speed) {
        EXPECT_DOUBLE_EQ(d.stretchShaftPower[1], c.torque * c.points[0].speed);
        EXPECT_GT(d.stretchEfficiency[1], 0);
    } else {
        EXPECT_EQ(d.stretchShaftPower[1], 0);
        EXPECT_EQ(d.stretchEfficiency[1], 0);
    }
    if (c.nothingDrawn) {
        EXPECT_EQ(d.stretchLosses[1], 0);
        EXPECT_EQ(d.stretchActivePower[1], 0);
        EXPECT_EQ(d.stretchReactivePower[1], 0);
    } else {
        EXPECT_GT(d.stretchActivePower[1], 0);
    }
}

// Standstill under load takes the speed factor's limit 0.6 for x -> infinity:
// (sqrt(30 / 132.654) * 0.21 + 0.2) * 0.6 = (0.475554 * 0.21 + 0.2) * 0.6 = 0.179920.
constexpr double kStandstillLimit = 0.179920;
// Exactly the rated speed takes its limit 1.4 for x -> 1; w0 = 100 and sN = 0.0625 give
// Mn = 13000 / 93.75 = 138.667 N*m: (sqrt(30 / 138.667) * 0.21 + 0.2) * 1.4 = 0.416748.
constexpr double kRatedSpeedLimit = 0.416748;

INSTANTIATE_TEST_SUITE_P(Table, VoltageRegulatorUndefined,
    ::testing::Values(
        UndefinedCase { "pause_of_zero_duration", { { 3, 0 }, { 3, 0 } }, 0, 0, "ожидание", 0, true },
        UndefinedCase { "pause_of_negative_duration", { { 12, 0 }, { 0, 0 } }, 0, 0, "ожидание", 0, true },
        UndefinedCase { "standstill_under_load", { { 0, 0 }, { 2, 0 } }, 30, 0, "установившийся режим",
            kStandstillLimit, false },
        UndefinedCase { "standstill_under_load_of_zero_duration", { { 2, 0 }, { 2, 0 } }, 30, 0,
            "установившийся режим", kStandstillLimit, true },
        // w0 = 100 and sN = 0.0625 make x = (1 - sN) / (1 - s) exactly 1 at 93.75 1/s.
        UndefinedCase { "exactly_the_rated_speed", { { 0, 93.75 }, { 2, 93.75 } }, 30, 0.0625,
            "установившийся режим", kRatedSpeedLimit, false },
        UndefinedCase { "dynamic_braking_from_below_the_threshold_speed", { { 0, 5 }, { 0.01, 0 } }, 30, 0,
            "торможение", 0.4, true }),
    drivetest::CaseName());

struct FaultCase {
    const char* name;
    TachoPoint end; // point 3: stretch 1 is the sample's steady run, stretch 2 ends here
    std::vector<std::string> answers;
    const char* message;
};

class VoltageRegulatorStops : public ::testing::TestWithParam<FaultCase> { };

TEST_P(VoltageRegulatorStops, WithTheMessageNoReportAndEarlierStretchesKept)
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 98 }, { 4.924, 98 }, GetParam().end }, 30);
    ExpectStops(AcCommand::VoltageRegulator, d, GetParam().answers, GetParam().message);
    EXPECT_PRINTED(d.stretchActivePower[1], 3516.88, 2) << "stretch 1 was calculated before the stop";
}

INSTANTIATE_TEST_SUITE_P(Table, VoltageRegulatorStops,
    ::testing::Values(FaultCase { "zero_braking_time", { 5.924, -98 }, { "2", "1", "0", "0" },
                          "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "braking_time_equal_to_the_stretch", { 5.924, -98 }, { "2", "1", "0", "1" },
            "Участок №2 - время торможения должно быть больше нуля и меньше времени участка" },
        FaultCase { "moving_stretch_of_zero_duration", { 4.924, 50 }, { "2", "1", "0" },
            "Деление на ноль, участок №2" }),
    drivetest::CaseName());

TEST(VoltageRegulator, ThirtyStretchesWithEmptyRowsAtTheEndRunThrough)
{
    AcWorkingData d = WoundRotorSample();
    d.pointCount = 31; // as the editor's accept leaves it
    drive::ScriptedPrompter p({ "1", "0,95", "0", "1", "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::VoltageRegulator, d, p, pane);

    EXPECT_EQ(p.questions().at(3).text, "Участок №3\r :выберите тип торможения");
    EXPECT_EQ(p.questions().at(4).text, "Участок №6\r :выберите тип торможения");
    EXPECT_EQ(pane.lines().size(), 4u + 2 * 30);
    EXPECT_EQ(d.stretchLabels[4], "пуск");
    EXPECT_EQ(d.stretchLabels[5], "установившийся режим");
    EXPECT_EQ(d.stretchLabels[6], "торможение");
    for (int i = 1; i <= 30; ++i)
        ExpectFiniteResults(d, i);
    ExpectPausesShowZeros(d, 7, 30);
    EXPECT_EQ(d.methodResults[3].rows[3][4], d.stretchActivePower[4]);
}

} // namespace
