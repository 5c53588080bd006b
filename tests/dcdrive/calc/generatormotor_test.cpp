#include "common/scriptedprompter.h"
#include "dcdrive/calc/generatormotor.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dcdrive::CalculationEnd;
using dcdrive::DcWorkingData;

using dctest::GeneratorInputs;

TEST(CalculateGeneratorMotor, RefusesAnInputOfZero)
{
    const dcdrive::GeneratorMotorForm forms[]
        = { GeneratorInputs("0"), GeneratorInputs("1", "0"), GeneratorInputs("1", "100", "0") };
    for (const dcdrive::GeneratorMotorForm& form : forms) {
        DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("37,5"), dctest::Motor4kw());
        drive::ScriptedPrompter prompter;
        drive::LineBuffer memo;
        dctest::RecordingWindows windows;
        EXPECT_EQ(
            dcdrive::CalculateGeneratorMotor(form, data, prompter, memo, windows), CalculationEnd::Refused);
        EXPECT_EQ(prompter.notices(), std::vector<std::string>({ "Вы ввели не все значения" }));
        EXPECT_TRUE(memo.lines().empty());
    }
}

// Idle running, a start from standstill to Wн: A = J * W0² / (2 * (m + 1)), I = K * Iн / 9,
// t = J * Wн / (K * Mн). The cycle has no pause, so its duty factor then ends the calculation.
// By hand: c = 200,2 / 157 = 1,275159, W0 = 172,5275 1/s, R = 2,09 Ohm, Tм = 0,154241 s,
// m = 0,2 / Tм = 1,296675; A = 0,12 * 29765,73 / 4,593351 = 777,6213 J, I = 44 / 9 = 4,888889 A,
// t = 18,84 / 50,95541 = 0,369735 s.
TEST(CalculateGeneratorMotor, StartFromStandstillWithoutStaticTorqueInClosedForm)
{
    dcdrive::DcMotorEdits motor = dctest::Motor4kw();
    motor[9] = "0,0";
    DcWorkingData data = dctest::AcceptedDrive({ { "1", "157" } }, motor);
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(dcdrive::CalculateGeneratorMotor(GeneratorInputs(), data, prompter, memo, windows),
        CalculationEnd::Ended);

    EXPECT_PRINTED(data.stretchLoss[0], 777.6213, 4);
    EXPECT_EQ(data.stretchStaticLoss[0], 0);
    EXPECT_EQ(data.stretchCrossLoss[0], 0);
    EXPECT_PRINTED(data.stretchCurrent[0], 4.888889, 6);
    EXPECT_PRINTED(data.stretchTime[0], 0.369735, 6);
    EXPECT_EQ(memo.lines().back(), "ЭД не проходит по ПВ,% ! ПВр=100,5%ПВд=40,5%");
}

struct StretchCase {
    const char* name;
    double a, b; // signed speeds at the start and the end, 1/s
    int k;
    double mc; // Мс, N*m
    double loss, staticLoss, crossLoss, current, time; // by hand
};

void PrintTo(const StretchCase& row, std::ostream* out)
{
    *out << row.name;
}

class GeneratorMotorStretchTest : public testing::TestWithParam<StretchCase> { };

// J = 0,12, W0 = 100, Tв = 0,2, Tм = 0,1 (m = 2), β = 2, K * Mн = 2 * 10, Iн = 18, Ic = 7,
// ΔPк = 40 W, Pв = 30 W, Δw = 50, ν² = 0,25 and Δt = 20 s, long enough for the whole speed change:
// f = q / (m - 1) = ((1 - e^-100) * 2 - (1 - e^-200)) / 1 = 1. Changing stretches: A = k² * 50 +
// Мс² * 10 + Aх with Aх = 2 * k * 0,12 * 50 * (Мс/2) * f (on the reversal -4 * 0,12 * 50 * (Мс/2) *
// min(f, 1 - f) = 0: the braking half's saving and the acceleration half's extra cancel once the
// reversal is complete), I = 36 / 9 and the durations 0,12 * 50 / (20 ∓ Мс) or
// 2 * 0,12 * 50 * 20 / (400 - Мс²). Steady runs add (40 * 0,25 + 30) * 20 = 800 J.
TEST_P(GeneratorMotorStretchTest, LossCurrentAndDurationByHand)
{
    const StretchCase& row = GetParam();
    DcWorkingData data;
    data.totalInertia = 0.12;
    data.idealNoLoadSpeed = 100;
    data.fieldTimeConstant = 0.2;
    data.mechTimeConstant = 0.1;
    data.motorStiffness = 2;
    data.overloadFactor = 2;
    data.nominalTorque = 10;
    data.nominalCurrent = 18;
    data.staticCurrent = 7;
    data.nominalConstantLosses = 40;
    data.fieldPower = 30;
    data.staticLoadTorque = row.mc;
    dcdrive::DutyStretch s;
    s.a = row.a;
    s.b = row.b;
    s.startSpeed = std::abs(row.a);
    s.endSpeed = std::abs(row.b);
    s.speedChange = 50;
    s.duration = 20;
    s.tau = 200;
    s.nu2 = 0.25;
    s.k = row.k;
    s.steady = row.a == row.b && row.a != 0;
    const dcdrive::StretchOutcome r = dcdrive::GeneratorMotorStretch(data, s);
    EXPECT_PRINTED(r.loss.value(), row.loss, 6);
    EXPECT_PRINTED(r.staticLoss.value(), row.staticLoss, 6);
    EXPECT_PRINTED(r.crossLoss.value(), row.crossLoss, 6);
    EXPECT_PRINTED(r.current.value(), row.current, 6);
    EXPECT_PRINTED(r.time.value(), row.time, 6);
}

INSTANTIATE_TEST_SUITE_P(ByHand, GeneratorMotorStretchTest,
    testing::Values(
        // A steady run: the static current's copper loss Мс² * Δt / β = 100 * 20 / 2 over the
        // stretch's own duration, at the static current, and the motor's constant losses.
        StretchCase { "steady_run_loses_the_static_copper_loss_and_the_constant_losses", 50, 50, -2, 10, 1800,
            1000, 0, 7, 20 },
        StretchCase {
            "steady_run_without_static_torque_loses_the_constant_losses", 50, 50, -2, 0, 800, 0, 0, 7, 20 },
        StretchCase { "speeding_up", 0, 50, 1, 10, 1110, 1000, 60, 4, 0.6 },
        StretchCase { "slowing_down", 50, 0, -1, 10, 990, 1000, -60, 4, 0.2 },
        StretchCase { "reversal_is_braking_plus_accelerating", 50, -50, -2, 10, 1200, 1000, 0, 4, 0.8 },
        StretchCase { "start_without_static_torque", 0, 50, 1, 0, 50, 0, 0, 4, 0.3 },
        // Aх = 2 * 0,12 * 50 * 0,005 = 0,06: it vanishes with the static torque.
        StretchCase {
            "cross_loss_vanishes_with_the_static_torque", 0, 50, 1, 0.01, 50.061, 0.001, 0.06, 4, 0.300150 }),
    drivetest::CaseName());

// Yes shows the editor and starts again from the first stretch; No clears the whole memo.
TEST(CalculateGeneratorMotor, FailedAccelerationRestartsOnYesAndClearsTheMemoOnNo)
{
    DcWorkingData data
        = dctest::AcceptedDrive({ { "1,5", "150" }, { "1,7", "50" }, { "10", "0" } }, dctest::Motor4kw());
    drive::ScriptedPrompter prompter({ "y", "n" });
    drive::LineBuffer memo;
    memo.AppendLine("an earlier calculation");
    dctest::RecordingWindows windows;
    std::vector<std::string> beforeNo;
    windows.onEditor = [&] { beforeNo = memo.lines(); };
    EXPECT_EQ(dcdrive::CalculateGeneratorMotor(GeneratorInputs(), data, prompter, memo, windows),
        CalculationEnd::Ended);
    EXPECT_EQ(windows.editorShown, 1);
    EXPECT_EQ(prompter.questions().size(), 2u);
    EXPECT_EQ(beforeNo.size(), 6u);
    EXPECT_TRUE(memo.lines().empty());
}

TEST(CalculateGeneratorMotor, RestartAfterTheEditorRepeatsTheLinesAlreadyPrinted)
{
    DcWorkingData data
        = dctest::AcceptedDrive({ { "1,5", "150" }, { "1,7", "50" }, { "10", "0" } }, dctest::Motor4kw());
    drive::ScriptedPrompter prompter({ "y" });
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    windows.onEditor = [&] {
        drive::ScriptedPrompter editorPrompter;
        ASSERT_TRUE(dcdrive::AcceptTachogram(
            dctest::GridWithPoints({ { "1,5", "150" }, { "3", "50" }, { "4", "0" }, { "5,2", "0" } }), data,
            editorPrompter));
    };
    EXPECT_EQ(dcdrive::CalculateGeneratorMotor(GeneratorInputs(), data, prompter, memo, windows),
        CalculationEnd::Completed);
    const std::vector<std::string>& lines = memo.lines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
        std::vector<std::string>(lines.begin() + 5, lines.begin() + 10));
    EXPECT_EQ(data.tachoPointCount, 5);
}

// The example cycle. By hand: Tм = 0,154241 s, β = c² / R = 0,778005, m = 1,296672; the steady
// runs lose Мс² * Δt / β = 225 * 10 / 0,778005 = 2892,01 J (stretch 2) and 1446,01 J (4 and 7)
// plus the constant losses (ΔPк * ν² + Pв) * Δt with ΔPк = 4840 - 4000 - 435,6 = 404,4 W and
// Pв = 176 W: 5451,43, 1085,08 and 1700,32 J, at Ic = Мс / c = 11,76 A and Р = Мс * Δw (2250,
// 750 and 1500 W); the start to 150 1/s takes 0,12 * 150 / (2 * 25,4777 - 15) = 0,5006 s and
// its cross loss is 2 * 0,12 * 150 * (15 / 0,778005) * f = 692,54 J with f = q / (m - 1) =
// 0,997784 (τ = 9,7250). The load's shaft work is 35007,0 J (22500 + 3750 + 7500 in the runs), the losses
// 17929,2 J, so К.П.Д. = 35007,0 / 52936,1 = 66,13 %. ПВр = 21,289 / (21,289 + 35) = 37,82 %.
TEST(CalculateGeneratorMotor, RealisticCycleLineByLine)
{
    DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
    dcdrive::GeneratorMotorForm form = GeneratorInputs();
    form.sourceData = true;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(
        dcdrive::CalculateGeneratorMotor(form, data, prompter, memo, windows), CalculationEnd::Completed);
    const std::vector<std::string> expected = {
        "Ап1=1836 Дж",
        "Рэ1=935 Вт",
        "Iэ1=4 А",
        "Ту1=0 c",
        "Wт1=0 рад/с", //
        "Ап2=8343 Дж",
        "Рэ2=2250 Вт",
        "Iэ2=11 А",
        "Ту2=10 c",
        "Wт2=150 рад/с", //
        "Ап3=431 Дж",
        "Рэ3=623 Вт",
        "Iэ3=4 А",
        "Ту3=0 c",
        "Wт3=150 рад/с", //
        "Ап4=2531 Дж",
        "Рэ4=750 Вт",
        "Iэ4=11 А",
        "Ту4=5 c",
        "Wт4=50 рад/с", //
        "Ап5=142 Дж",
        "Рэ5=311 Вт",
        "Iэ5=4 А",
        "Ту5=0 c",
        "Wт5=50 рад/с", //
        "Ап6=1210 Дж",
        "Рэ6=623 Вт",
        "Iэ6=4 А",
        "Ту6=0 c",
        "Wт6=0 рад/с", //
        "Ап7=3146 Дж",
        "Рэ7=1500 Вт",
        "Iэ7=11 А",
        "Ту7=5 c",
        "Wт7=-100 рад/с", //
        "Ап8=287 Дж",
        "Рэ8=623 Вт",
        "Iэ8=4 А",
        "Ту8=0 c",
        "Wт8=-100 рад/с", //
        "Ап9=0 Дж",
        "Рэ9=0 Вт",
        "Iэ9=0 А",
        "Ту9=0 c",
        "Wт9=0 рад/с", //
        "Асум=17929 Дж",
        "Рэ.сум=34681 Вт",
        "Эквивалентный ток Iэ=11 A",
        "К.П.Д.=66 %",
        " Исходные данные ",
        "Uн=220 B  Iн=22 A",
        "Wн=157 1/c",
        "Ra=2,09 Ом  Рн=4000 Вт",
        "Jc=0,12 кг*м*м",
        "Iт=11,76 A  K=2",
        "Mн=25,48 H*м",
        "Uвн=220 В",
        "Iвн=0,8 A",
        "B=1",
        "Rвг=100 Ом Lвг=20 Гн",
        "Rгс=1 Ом",
    };
    EXPECT_EQ(memo.lines(), expected);
    EXPECT_TRUE(prompter.notices().empty());
    EXPECT_PRINTED(data.stretchTime[0], 0.5006, 4);
    EXPECT_PRINTED(data.efficiency, 0.6613, 4);
    EXPECT_PRINTED(data.actualDutyFactor, 37.82, 2);
}

// On the example cycle, from idle running up to the rated torque (25,48 N*m): the cycle loses
// energy, its efficiency stays below 1, and no stretch gains energy or takes a negative time.
TEST(CalculateGeneratorMotor, EveryStaticTorqueGivesPositiveLossesAndNoNegativeDuration)
{
    for (const char* mc : { "0,0", "0,01", "1", "5", "10", "15", "20", "25", "25,47" }) {
        dcdrive::DcMotorEdits motor = dctest::Motor4kw();
        motor[9] = mc;
        DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), motor);
        drive::ScriptedPrompter prompter;
        drive::LineBuffer memo;
        dctest::RecordingWindows windows;
        EXPECT_EQ(dcdrive::CalculateGeneratorMotor(GeneratorInputs(), data, prompter, memo, windows),
            CalculationEnd::Completed)
            << mc;
        EXPECT_GT(data.totalLoss, 0) << mc;
        EXPECT_LT(data.efficiency, 1) << mc;
        for (int at = 0; at < data.tachoPointCount - 1; ++at) {
            const std::size_t i = static_cast<std::size_t>(at);
            EXPECT_GE(data.stretchLoss[i], 0) << mc << " stretch " << at + 1;
            EXPECT_GE(data.stretchTime[i], 0) << mc << " stretch " << at + 1;
        }
    }
}

} // namespace
