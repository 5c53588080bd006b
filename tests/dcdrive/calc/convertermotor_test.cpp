#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/convertermotor.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dcdrive::CalculationEnd;
using dcdrive::DcWorkingData;

using dctest::CalculateConverter;
using dctest::ConverterInputs;

TEST(AcceptConverterInputs, ChecksTheEmfAndTakesAnyNumberForRpAndPx)
{
    DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
    drive::ScriptedPrompter prompter;
    EXPECT_TRUE(dcdrive::AcceptConverterInputs(ConverterInputs("220", "0", true), data, prompter));
    EXPECT_TRUE(prompter.notices().empty());
    EXPECT_EQ(data.rampGenerator, 1);
    EXPECT_DOUBLE_EQ(data.circuitResistance, 0.99);

    EXPECT_FALSE(dcdrive::AcceptConverterInputs(ConverterInputs("219,9", "2"), data, prompter));
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string>({ "Введите другое значение Э.Д.С. ТП Еп, В . У вас получается Еп<Uн (Э.Д.С. "
                                   "ТП<Номинального напряжения) " }));
    EXPECT_EQ(data.rampGenerator, 0);
    EXPECT_EQ(data.converterResistance, 2);
    EXPECT_EQ(data.transformerNoLoadLoss, 40);

    dcdrive::ConverterMotorForm fractions = ConverterInputs("230", "0,3");
    fractions.edit18 = "37,5";
    EXPECT_TRUE(dcdrive::AcceptConverterInputs(fractions, data, prompter));
    EXPECT_EQ(data.converterResistance, 0.3);
    EXPECT_EQ(data.transformerNoLoadLoss, 37.5);
    EXPECT_DOUBLE_EQ(data.circuitResistance, 1.32); // 1,1 * (0,9 + 0,3)

    try {
        dcdrive::AcceptConverterInputs(ConverterInputs("230", "0.5"), data, prompter);
        FAIL() << "a point was taken as the decimal comma";
    } catch (const drive::ConversionError& e) {
        EXPECT_STREQ(e.what(), "«0.5» — не число (поле «Сопротивление ТП Rп, Ом»)");
    }
}

struct RampCase {
    const char* name;
    double tau;
    double factor; // F
    double loss; // A = (J / 2) * F * Δw² = 0,06 * F * 10000, J
    double reversalLoss; // 4 * A, the one transient of 2 * Δw, J
};

void PrintTo(const RampCase& row, std::ostream* out)
{
    *out << row.name;
}

class RampFactorTest : public testing::TestWithParam<RampCase> { };

// A changing stretch of idle running: A = (J / 2) * F * Δw², four times that for a reversal, and
// F taken anew whatever the stretch before left in it. Without a static torque the transient
// takes the shared duration: 0,12 * 100 / (2 * 10) = 0,6 s.
TEST_P(RampFactorTest, TakesTheFactorFromTau)
{
    DcWorkingData data;
    data.totalInertia = 0.12;
    data.overloadFactor = 2;
    data.nominalTorque = 10;
    data.rampFactor = 0.123;
    dcdrive::DutyStretch s;
    s.tau = GetParam().tau;
    s.startSpeed = 0;
    s.endSpeed = s.speedChange = 100;
    s.nu2 = 0.25;
    s.k = 1;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    const std::optional<dcdrive::StretchOutcome> r
        = dcdrive::ConverterMotorStretch(data, s, prompter, windows);
    ASSERT_TRUE(r.has_value());
    EXPECT_PRINTED(data.rampFactor, GetParam().factor, 9);
    EXPECT_PRINTED(r->loss.value(), GetParam().loss, 6);
    EXPECT_PRINTED(r->time.value(), 0.6, 6);

    s.startSpeed = 100;
    s.k = -2;
    const std::optional<dcdrive::StretchOutcome> reversal
        = dcdrive::ConverterMotorStretch(data, s, prompter, windows);
    EXPECT_PRINTED(reversal->loss.value(), GetParam().reversalLoss, 6);
}

// F = (2 / 36) * 5 for τ = 6, (e^-2 + 1) * (2 / 4) for τ = 2 and (e^-5 + 4) * (2 / 25) for τ = 5.
INSTANTIATE_TEST_SUITE_P(Tau, RampFactorTest,
    testing::Values(RampCase { "tau_6", 6, 0.277777778, 166.666667, 666.666667 },
        RampCase { "tau_2", 2, 0.567667642, 340.600585, 1362.402340 },
        RampCase { "tau_exactly_5_takes_the_exponential_form", 5, 0.320539036, 192.323421, 769.293686 }),
    drivetest::CaseName());

struct TransientCase {
    const char* name;
    bool ramp;
    double a, b; // signed speeds at the start and the end, 1/s
    int k;
    double speedChange, nu2, duration, tau;
    double loss, staticLoss, crossLoss, time; // by hand
};

void PrintTo(const TransientCase& row, std::ostream* out)
{
    *out << row.name;
}

class ConverterTransientTest : public testing::TestWithParam<TransientCase> { };

// c = 2, R = 2, β = c² / R = 2, J = 0,1, Tм = J * R / c² = 0,05, W0 = 100, K * Mн = 2 * 10,
// Iн = 5 (so Mн = c * Iн), Мс = 10; the current is K * Iн / √3 = 5,773503 A.
TEST_P(ConverterTransientTest, LossAndDurationByHand)
{
    const TransientCase& row = GetParam();
    DcWorkingData data;
    data.emfCoefficient = 2;
    data.circuitResistance = 2;
    data.motorStiffness = 2;
    data.totalInertia = 0.1;
    data.mechTimeConstant = 0.05;
    data.idealNoLoadSpeed = 100;
    data.overloadFactor = 2;
    data.nominalTorque = 10;
    data.nominalCurrent = 5;
    data.staticLoadTorque = 10;
    data.rampGenerator = row.ramp ? 1 : 0;
    dcdrive::DutyStretch s;
    s.a = row.a;
    s.b = row.b;
    s.startSpeed = std::abs(row.a);
    s.endSpeed = std::abs(row.b);
    s.k = row.k;
    s.speedChange = row.speedChange;
    s.nu2 = row.nu2;
    s.duration = row.duration;
    s.tau = row.tau;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    const std::optional<dcdrive::StretchOutcome> r
        = dcdrive::ConverterMotorStretch(data, s, prompter, windows);
    ASSERT_TRUE(r.has_value());
    EXPECT_PRINTED(r->loss.value(), row.loss, 6);
    EXPECT_PRINTED(r->staticLoss.value(), row.staticLoss, 6);
    EXPECT_PRINTED(r->crossLoss.value(), row.crossLoss, 6);
    EXPECT_PRINTED(r->current.value(), 5.773503, 6);
    EXPECT_PRINTED(r->time.value(), row.time, 6);
}

INSTANTIATE_TEST_SUITE_P(ByHand, ConverterTransientTest,
    testing::Values(
        // Tп = (100 - 20 / 2) * 0,1 / (20 - 10) + 3 * 0,05 = 1,05 s; A = 1,05 * 4 * 10 * 5 * 2 / 2
        // = 210 J, the copper loss (2 * Iн)² * R * Tп at the current limit.
        TransientCase { "without_ramp_loses_the_copper_loss_at_the_current_limit", false, 0, 90, 1, 90, 1, 2,
            40, 210, 0, 0, 1.05 },
        // ν² = 0,09: the rise (100 * 0,09 - 20 / 2) * 0,1 / (20 - 10) is below 0 and counts as 0, so
        // Tп = 3 * 0,05 = 0,15 s and A = 0,15 * 4 * 10 * 0,09 * 5 * 2 / 2 = 2,7 J.
        TransientCase { "without_ramp_a_small_change_settles_in_three_time_constants", false, 0, 30, 1, 30,
            0.09, 2, 40, 2.7, 0, 0, 0.15 },
        // A reversal: Tп = (25 - 10) * 0,1 / 10 + 0,15 = 0,3 s sets A = 0,3 * 4 * 10 * 0,25 * 5 = 15 J;
        // the stretch takes the shared duration 2 * 0,1 * 50 * 20 / (400 - 100).
        TransientCase { "without_ramp_a_reversal_takes_the_shared_duration", false, 50, -50, -2, 50, 0.25, 2,
            40, 15, 0, 0, 0.666667 },
        // τ = 10: F = (2 / 100) * 9 = 0,18 and f = 1 - (1 - e^-10) / 10 = 0,900005; A = 0,05 * 0,18
        // * 2500 (four times that for the reversal) + Мс² * 0,5 / 2 + Aх with Aх = 2 * k * 0,1 * 50
        // * 5 * f = 45,000227 * k, on the reversal -4 * 0,1 * 50 * 5 * (1 - f) = -9,999546;
        // durations 0,1 * 50 / (20 ∓ 10) and 2 * 0,1 * 50 * 20 / (400 - 100).
        TransientCase {
            "ramp_speeding_up", true, 0, 50, 1, 50, 0.25, 0.5, 10, 92.500227, 25, 45.000227, 0.5 },
        TransientCase {
            "ramp_slowing_down", true, 50, 0, -1, 50, 0.25, 0.5, 10, 2.499773, 25, -45.000227, 0.166667 },
        TransientCase { "ramp_reversal_is_one_transient_through_standstill", true, 50, -50, -2, 50, 0.25, 0.5,
            10, 105.000454, 25, -9.999546, 0.666667 }),
    drivetest::CaseName());

// One steady run of 10 s at 100 1/s = Wн with Uн = 200 V, Iн = 10 A, x = 0,5, R = 2 Ohm,
// Eп = 210 V, Ki = 1, Kф = 2 and no other loss: P0 = 10 * 10 * 0,25 + 1 * 2 * 0,25 * 10² * (2² - 1)
// = 25 + 150 = 175 W, so A = 1750 J; P = c * Ic * Δw = 2 * 5 * 100 = 1000 W. The load, Мс = 10 N·m,
// takes 10 * 100 * 10 = 10000 J: К.П.Д. = 10000 / 11750 = 85,1 %.
TEST(CalculateConverterMotor, FormFactorLossIsInWatts)
{
    DcWorkingData data;
    data.tachoPointCount = 2;
    data.tachoTime[1] = 10;
    data.tachoSpeed[0] = data.tachoSpeed[1] = 100;
    data.nominalVoltage = 200;
    data.nominalCurrent = 10;
    data.nominalSpeed = 100;
    data.nominalPower = 2000;
    data.staticCurrent = 5;
    data.staticLoadTorque = 10;
    data.staticCurrentRatio = 0.5;
    data.emfCoefficient = 2;
    data.totalInertia = 0.1;
    data.heatTransferFactor = 1;
    data.ratedDutyFactor = 100;
    data.converterEmf = 210;
    data.circuitResistance = 2;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(dcdrive::CalculateConverterMotor({ "1", "2" }, false, data, prompter, memo, windows),
        CalculationEnd::Completed);
    EXPECT_PRINTED(data.converterLosses, 175, 9);
    EXPECT_PRINTED(data.stretchLoss[0], 1750, 9);
    EXPECT_EQ(memo.lines().back(), "К.П.Д.=85 %");
}

TEST(CalculateConverterMotor, AZeroDurationEndsWithItsMessage)
{
    DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
    data.tachoTime[2] = data.tachoTime[1];
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(CalculateConverter(data, ConverterInputs(), prompter, memo, windows), CalculationEnd::Ended);
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string>({ "В введенных данных тахограммы время 2 участка и 3 участка cовпадают" }));
    EXPECT_EQ(memo.lines().size(), 2 + 5u);
}

// Without ramp generator a start to 150 1/s in 0,5 s is shorter than its transient: Tп =
// (172,5275 * 0,912816 - 2 * 25,4777 / 0,778005) * 0,12 / (50,9554 - 15) + 3 * 0,154241 = 0,7697 s.
TEST(CalculateConverterMotor, ATransientLongerThanItsStretchShowsTheEditorAndEnds)
{
    DcWorkingData data
        = dctest::AcceptedDrive({ { "0,5", "150" }, { "10", "150" }, { "12", "0" } }, dctest::Motor4kw());
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(CalculateConverter(data, ConverterInputs(), prompter, memo, windows), CalculationEnd::Ended);
    EXPECT_EQ(prompter.notices(), std::vector<std::string>({ "Уточните время цикла тахогрммы" }));
    EXPECT_EQ(windows.editorShown, 1);
    EXPECT_NEAR(data.transientTime, 0.7697, 0.0001);
    EXPECT_EQ(memo.lines().size(), 2u);
}

TEST(CalculateConverterMotor, FailedAccelerationEndsAfterTheEditorAndKeepsTheMemo)
{
    DcWorkingData data
        = dctest::AcceptedDrive({ { "1,5", "150" }, { "1,7", "50" }, { "10", "0" } }, dctest::Motor4kw());
    drive::ScriptedPrompter prompter({ "y" });
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(CalculateConverter(data, ConverterInputs("230", "1", true), prompter, memo, windows),
        CalculationEnd::Ended);
    EXPECT_EQ(windows.editorShown, 1);
    EXPECT_EQ(memo.lines().size(), 2 + 5u);
}

// Idle running without ramp generator: Tп is not computed, so every transient takes the shared
// duration J * Δw / (K * Mн) (0,12 * 150 / 50,9554 = 0,35325 s for the start, 0,2355 s per
// 100 1/s); the load takes no work, so К.П.Д. = 0.
TEST(CalculateConverterMotor, IdleRunningWithoutRampTimesEveryTransientAndDoesNoWork)
{
    dcdrive::DcMotorEdits motor = dctest::Motor4kw();
    motor[9] = "0,0";
    DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), motor);
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(
        CalculateConverter(data, ConverterInputs(), prompter, memo, windows), CalculationEnd::Completed);
    const double times[] = { 0.35325, 10, 0.2355, 5, 0.11775, 0.2355, 5, 0.2355 };
    for (std::size_t at = 0; at < 8; ++at)
        EXPECT_PRINTED(data.stretchTime[at], times[at], 5) << at;
    EXPECT_PRINTED(data.cycleWorkTime, 21.1775, 4);
    EXPECT_EQ(data.usefulEnergy, 0);
    EXPECT_EQ(data.efficiency, 0);
    EXPECT_EQ(memo.lines()[0], "     Cистема ТП-Д  Мс = 0");
    EXPECT_EQ(memo.lines()[2 + 9 * 5 + 3], "К.П.Д.=0 %");
}

// The example cycle without ramp generator. By hand: P0 = 10 * 22 * 0,2859 + 1,1 * 2,09 * 0,2859
// * 484 * (1,57² - 1) + 40 + 161,90 = 730,81 W; the run at 150 1/s loses (730,81 + 176 + 404,4
// * 0,9128) * 10 = 12759,6 J; the start's Tп = 0,76974 s loses 0,76974 * 4 * 25,4777 * 0,9128
// * 22 * 2,09 / 1,27516 = 2582,0 J; the slow-down 150 -> 50 1/s: Tп = max((172,5275 * 0,40570
// - 65,495) * 0,12 / 35,9554, 0) + 0,46272 = 0,47774 s, A = 712,2 J. The load takes 36222,7 J,
// the losses are 27744,2 J: К.П.Д. = 36222,7 / 63966,9 = 56,63 %.
TEST(CalculateConverterMotor, RealisticCycleLineByLine)
{
    DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
    dcdrive::ConverterMotorForm form = ConverterInputs();
    form.sourceData = true;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(CalculateConverter(data, form, prompter, memo, windows), CalculationEnd::Completed);
    const std::vector<std::string> expected = {
        "     Cистема ТП-Д  Мс = 15",
        "       Расчетные данные", //
        "Ап1=2581 Дж",
        "Рэ1=4859 Вт",
        "Iэ1=25 А",
        "Ту1=0 c",
        "Wт1=0 рад/с", //
        "Ап2=12759 Дж",
        "Рэ2=2250 Вт",
        "Iэ2=11 А",
        "Ту2=10 c",
        "Wт2=150 рад/с", //
        "Ап3=712 Дж",
        "Рэ3=3239 Вт",
        "Iэ3=25 А",
        "Ту3=0 c",
        "Wт3=150 рад/с", //
        "Ап4=4739 Дж",
        "Рэ4=750 Вт",
        "Iэ4=11 А",
        "Ту4=5 c",
        "Wт4=50 рад/с", //
        "Ап5=172 Дж",
        "Рэ5=1619 Вт",
        "Iэ5=25 А",
        "Ту5=0 c",
        "Wт5=50 рад/с", //
        "Ап6=712 Дж",
        "Рэ6=3239 Вт",
        "Iэ6=25 А",
        "Ту6=0 c",
        "Wт6=0 рад/с", //
        "Ап7=5354 Дж",
        "Рэ7=1500 Вт",
        "Iэ7=11 А",
        "Ту7=5 c",
        "Wт7=-100 рад/с", //
        "Ап8=712 Дж",
        "Рэ8=3239 Вт",
        "Iэ8=25 А",
        "Ту8=0 c",
        "Wт8=-100 рад/с", //
        "Ап9=0 Дж",
        "Рэ9=0 Вт",
        "Iэ9=0 А",
        "Ту9=0 c",
        "Wт9=0 рад/с", //
        "Асум=27744 Дж",
        "Рэ.сум=42882 Вт",
        "Эквивалентный ток Iэ=13 A",
        "К.П.Д.=56 %",
        " Исходные данные ",
        "Uн=220 B  Iн=22 A",
        "Wн=157 1/c",
        "Ra=2,09 Ом  Рн=4000 Вт",
        "Jc=0,12 кг*м*м",
        "Iт=11,76 A  K=2",
        "Mн=25,48 H*м",
        "Uвн=220 В",
        "Iвн=0,8 A",
        "B=1", //
        "Px=40 Вт",
        "Еп=230 B",
        "Rп=1 Oм",
        "Кi=1,1",
        "Кф=1,57",
    };
    EXPECT_EQ(memo.lines(), expected);
    EXPECT_TRUE(prompter.notices().empty());
    EXPECT_PRINTED(data.converterLosses, 730.81, 2);
    EXPECT_PRINTED(data.efficiency, 0.5663, 4);
    EXPECT_PRINTED(data.equivalentCurrent, 13.948, 3);
}

// The example cycle, with and without ramp generator: no stretch takes a negative time.
TEST(CalculateConverterMotor, DurationsOfTheExampleCycleAreNonNegative)
{
    for (const bool ramp : { false, true }) {
        DcWorkingData data = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
        drive::ScriptedPrompter prompter;
        drive::LineBuffer memo;
        dctest::RecordingWindows windows;
        EXPECT_EQ(CalculateConverter(data, ConverterInputs("230", "1", ramp), prompter, memo, windows),
            CalculationEnd::Completed);
        for (int at = 0; at < data.tachoPointCount - 1; ++at)
            EXPECT_GE(data.stretchTime[static_cast<std::size_t>(at)], 0) << ramp << " stretch " << at + 1;
    }
}

} // namespace
