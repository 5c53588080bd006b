#include "acdrive/calc/motorcheck.h"
#include "acdrive/data/sampledrive.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using acdrive::MotorCheck;
using acdrive::MotorParameters;

MotorParameters SampleMotor()
{
    acdrive::AcWorkingData data;
    acdrive::FillSampleDrive(data);
    return data.motor;
}

// One row as the table shows it.
struct ShownRow {
    const char* circuit;
    const char* nameplate;
    const char* deviation;
    bool marked;
};

// The sample motor against its own nameplate, by hand on its T-circuit at sn = 0,064:
// Mn = 13000 / (104,7 * 0,936) = 132,65 N*m, In = 13000 / (3 * 220 * 0,835 * 0,81) = 29,12 A,
// P1n = 13000 / 0,835 = 15 569 W; the Thevenin breakdown 352,36 N*m at 0,4011; P0 =
// (0,165 / 0,835 - 0,064 / 0,936 * (0,363 / 0,597 + 1)) * 13000 = 1139 W; the slip rule at Mn with
// a = R1/R2' (the inverse of the refined torque curve) gives 0,05415 against 0,064.
TEST(MotorCheck, SampleMotorShowsHowFarItsCircuitIsFromItsNameplate)
{
    const MotorCheck check = acdrive::CheckMotor(SampleMotor());
    ASSERT_TRUE(check.computed);
    const ShownRow expected[] = {
        { "125,6", "132,7", "-5,3 %", false },
        { "25,8", "29,1", "-11,4 %", true },
        { "0,815", "0,810", "+0,6 %", false },
        { "13 876", "15 569", "-10,9 %", true },
        { "352,4", "398,0", "-11,5 %", true },
        { "0,401", "0,365", "+9,9 %", false },
        { "1 139", "—", "—", false },
        { "0,0542", "0,0640", "-15,4 %", false },
    };
    ASSERT_EQ(check.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        const acdrive::MotorCheckRow& row = check.rows[i];
        SCOPED_TRACE(row.quantity);
        EXPECT_EQ(acdrive::MotorCheckFigure(row.circuit, row.decimals), expected[i].circuit);
        EXPECT_EQ(acdrive::MotorCheckFigure(row.nameplate, row.decimals), expected[i].nameplate);
        EXPECT_EQ(acdrive::MotorCheckDeviation(row.deviationPercent), expected[i].deviation);
        EXPECT_EQ(row.marked, expected[i].marked);
    }
    EXPECT_EQ(acdrive::MotorCheckWarning(check),
        "Схема замещения расходится с паспортными данными двигателя более чем на 10 %: ток статора -11,4 %; "
        "потребляемая мощность -10,9 %; критический момент -11,5 %");
}

struct UncheckedCase {
    const char* name;
    void (*spoil)(MotorParameters&);
};

class MotorCheckNotComputed : public ::testing::TestWithParam<UncheckedCase> { };

// Data the circuit cannot be evaluated on shows "—" everywhere and warns of nothing.
TEST_P(MotorCheckNotComputed, ShowsDashesAndNoWarning)
{
    MotorParameters motor = SampleMotor();
    GetParam().spoil(motor);
    const MotorCheck check = acdrive::CheckMotor(motor);
    EXPECT_FALSE(check.computed);
    for (const acdrive::MotorCheckRow& row : check.rows) {
        EXPECT_EQ(acdrive::MotorCheckFigure(row.circuit, row.decimals), "—");
        EXPECT_FALSE(row.marked);
    }
    EXPECT_EQ(acdrive::MotorCheckWarning(check), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, MotorCheckNotComputed,
    ::testing::Values(UncheckedCase { "ZeroVoltage", [](MotorParameters& m) { m.ratedPhaseVoltage = 0; } },
        UncheckedCase { "ZeroSynchronousSpeed", [](MotorParameters& m) { m.synchronousSpeed = 0; } },
        UncheckedCase { "NegativeRatedSlip", [](MotorParameters& m) { m.ratedSlip = -0.01; } },
        UncheckedCase { "ZeroRotorResistance", [](MotorParameters& m) { m.rotorResistance = 0; } },
        UncheckedCase { "ZeroMagnetizingReactance", [](MotorParameters& m) { m.magnetizingReactance = 0; } },
        UncheckedCase { "AllZero", [](MotorParameters& m) { m = {}; } }),
    drivetest::CaseName());

TEST(MotorCheck, FieldThatDoesNotParseShowsDashes)
{
    acdrive::AcWorkingData data;
    acdrive::FillSampleDrive(data);
    acdrive::MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    EXPECT_TRUE(acdrive::CheckMotorFields(window).computed);
    window.Edit(9) = "16,6x";
    EXPECT_FALSE(acdrive::CheckMotorFields(window).computed);
}

// A large R1 against R2' makes the methods' constant losses negative:
// P0 = (0,165 / 0,835 - 0,064 / 0,936 * (3 / 0,597 + 1)) * 13000 = -2 787 W. A rotor resistance
// of 5 Ohm puts the critical slip at 5 / 1,488 = 3,36: no maximum while motoring.
TEST(MotorCheck, NegativeConstantLossesAndNoMotoringBreakdownAreMarked)
{
    MotorParameters motor = SampleMotor();
    motor.statorResistance = 3;
    MotorCheck check = acdrive::CheckMotor(motor);
    EXPECT_EQ(acdrive::MotorCheckFigure(check.rows[6].circuit, 0), "-2 787");
    EXPECT_TRUE(check.rows[6].marked);
    EXPECT_NE(acdrive::MotorCheckWarning(check).find("постоянные потери P0 = -2 787 Вт, не больше 0"),
        std::string::npos);

    motor = SampleMotor();
    motor.rotorResistance = 5;
    check = acdrive::CheckMotor(motor);
    EXPECT_EQ(check.rows[4].note, "нет максимума в двигательном режиме");
    EXPECT_TRUE(check.rows[5].marked);
    EXPECT_NE(
        acdrive::MotorCheckWarning(check).find("критическое скольжение: нет максимума в двигательном режиме"),
        std::string::npos);
}

} // namespace
