#include "acdrive/calc/catalogue.h"
#include "acdrive/calc/motorcheck.h"
#include "common/errors.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using acdrive::CatalogueFigures;
using acdrive::CatalogueTexts;

CatalogueTexts Texts(const char* power, const char* voltage, const char* frequency, const char* speed,
    const char* efficiency, const char* cosphi, const char* mmax)
{
    CatalogueTexts t;
    t.power = power;
    t.voltage = voltage;
    t.frequency = frequency;
    t.speed = speed;
    t.efficiency = efficiency;
    t.powerFactor = cosphi;
    t.breakdownRatio = mmax;
    return t;
}

// A set of catalogue figures and what the circuit must reproduce at the rated slip, by hand with
// the default loss shares (kmech 1 % of Pn, kadd 0,5 % of P1n, kfe 20 % of the total losses):
// torque (Pn + Pmech) / wn, power drawn P1n - Pfe - Padd, breakdown (Mmax/Mn) Pn / wn.
struct FitCase {
    const char* name;
    CatalogueTexts texts;
    double airGapTorque; // N*m
    double powerFactor;
    double powerDrawn; // W
    double breakdownTorque; // N*m
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CatalogueFitTable : public ::testing::TestWithParam<FitCase> { };

TEST_P(CatalogueFitTable, CircuitMeetsTheFourFiguresAndItsSelfCheckMarksNothing)
{
    const FitCase& c = GetParam();
    const acdrive::CatalogueFit fit = acdrive::FitCatalogue(acdrive::ReadCatalogueFigures(c.texts));
    for (double residual : fit.residuals)
        EXPECT_LE(std::abs(residual), 1e-9);
    EXPECT_DOUBLE_EQ(fit.motor.statorReactance, fit.motor.rotorReactance);

    // The self-check evaluates the filled motor on its own circuit.
    const acdrive::MotorCheck check = acdrive::CheckMotor(fit.motor);
    ASSERT_TRUE(check.computed);
    EXPECT_NEAR(*check.rows[0].circuit / c.airGapTorque, 1, 1e-3);
    EXPECT_NEAR(*check.rows[2].circuit / c.powerFactor, 1, 1e-3);
    EXPECT_NEAR(*check.rows[3].circuit / c.powerDrawn, 1, 1e-3);
    EXPECT_NEAR(*check.rows[4].circuit / c.breakdownTorque, 1, 5e-3);
    EXPECT_NEAR(*check.rows[5].circuit / fit.motor.criticalSlip, 1, 5e-3);
    EXPECT_GT(fit.motor.criticalSlip, fit.motor.ratedSlip);
    for (const acdrive::MotorCheckRow& row : check.rows)
        EXPECT_FALSE(row.marked) << row.quantity;
    EXPECT_EQ(acdrive::MotorCheckWarning(check), "");
}

// 11 kW: wn = 2 pi 1450 / 60 = 151,844 1/s, P1n = 11000 / 0,875 = 12 571,4 W.
// 15 kW, 60 Hz: wn = 184,307 1/s, P1n = 15 000 / 0,924 = 16 233,8 W.
// 315 kW two-pole: wn = 312,065 1/s, P1n = 327 442,8 W.
// 30 kW six-pole: wn = 101,578 1/s, P1n = 33 707,9 W.
INSTANTIATE_TEST_SUITE_P(Motors, CatalogueFitTable,
    ::testing::Values(FitCase { "FourPole11kW", Texts("11", "380", "50", "1450", "87,5", "0,87", "2,9"),
                          73.16737, 0.87, 12194.286, 210.0845 },
        FitCase { "FourPole15kW60Hz", Texts("15", "460", "60", "1760", "92.4", "0.85", "2.5"), 82.19991, 0.85,
            15905.844, 203.4651 },
        FitCase { "TwoPole315kW", Texts("315", "400", "50", "2980", "96,2", "0,9", "2,8"), 1019.4996, 0.9,
            323317.05, 2826.335 },
        FitCase { "SixPole30kW", Texts("30", "380", "50", "970", "89", "0,84", "3"), 298.29246, 0.84,
            32797.753, 886.0172 }),
    drivetest::CaseName());

TEST(CatalogueFit, FillsTheThirteenFieldsAndNamesTheWoundRotorRatio)
{
    CatalogueTexts t = Texts("11", "380", "50", "1450", "87,5", "0,87", "2,9");
    t.rotorVoltage = "190";
    t.rotorCurrent = "36";
    t.startTorqueRatio = "2,2";
    const acdrive::CatalogueFit fit = acdrive::FitCatalogue(acdrive::ReadCatalogueFigures(t));
    EXPECT_EQ(fit.polePairs, 2);
    ASSERT_TRUE(fit.transformationRatio);
    EXPECT_DOUBLE_EQ(*fit.transformationRatio, 2.0);
    acdrive::MotorWindowTexts window;
    acdrive::FillFromCatalogue(fit, window);
    // U1 = 380 / sqrt 3, w0 = 2 pi 50 / 2, sn = 1 - 1450 / 1500.
    EXPECT_EQ(window.Edit(1), "11");
    EXPECT_EQ(window.Edit(2), "219,393102292058");
    EXPECT_EQ(window.Edit(3), "157,07963267949");
    EXPECT_EQ(window.Edit(4), "3,33333333333333");
    EXPECT_EQ(window.Edit(7), "87,5");
    EXPECT_EQ(window.Edit(8), "0,87");
    EXPECT_EQ(window.Edit(11), window.Edit(13));
    // The fields keep the exact values: accepting them stores the fit itself.
    acdrive::AcWorkingData data;
    acdrive::AcceptMotorData(window, data);
    EXPECT_EQ(data.motor.rotorResistance, fit.motor.rotorResistance);
    EXPECT_EQ(data.motor.criticalTorque, fit.motor.criticalTorque);
    ASSERT_GE(fit.reported.size(), 5u);
    EXPECT_EQ(fit.reported[1].catalogue, 2.2);
}

// Each figure that gives no circuit, with its message. The losses case by hand: sn = 0,05333,
// rotor copper 0,05333 / 0,94667 * 11 110 = 625,9 W, plus Pmech 110, Pfe 165,6 and Padd 59,1 W,
// is 960,6 W against the total 827,96 W of eta 93 %. The other two by the reactance bound: at
// cos phin 0,97 the breakdown the largest leakage allows (131 N*m) is above 1,5 Mn = 108,7 N*m;
// with no leakage the breakdown of the 11 kW motor is 445,8 N*m, below 6,5 Mn = 470,9 N*m.
TEST(CatalogueFit, FiguresThatGiveNoCircuitAreRefusedWithTheirMessage)
{
    struct Case {
        const char* name;
        void (*spoil)(CatalogueTexts&);
        const char* message;
    };
    const Case cases[] = {
        { "SpeedAtSynchronous",
            [](CatalogueTexts& t) {
                t.speed = "1500";
                t.poles = "4";
            },
            "Частота вращения nн должна быть меньше синхронной" },
        { "EfficiencyAsFraction", [](CatalogueTexts& t) { t.efficiency = "0,875"; },
            "КПД вводится в процентах" },
        { "EfficiencyAbove100", [](CatalogueTexts& t) { t.efficiency = "101"; },
            "КПД ηн должен быть больше 0 и меньше 100 %" },
        { "PowerFactorAbove1", [](CatalogueTexts& t) { t.powerFactor = "1,2"; },
            "cos φн должен быть больше 0 и меньше 1" },
        { "BreakdownRatio1", [](CatalogueTexts& t) { t.breakdownRatio = "1"; },
            "Mmax/Mн должна быть больше 1" },
        { "NegativeMechanicalShare", [](CatalogueTexts& t) { t.mechanicalShare = "-1"; },
            "Доля потерь kмех не может быть отрицательной" },
        { "NegativeIronShare", [](CatalogueTexts& t) { t.ironShare = "-5"; },
            "Доля потерь kс не может быть отрицательной" },
        { "NoStatorLosses",
            [](CatalogueTexts& t) {
                t.speed = "1420";
                t.efficiency = "93";
            },
            acdrive::kNoStatorLosses },
        { "PowerFactorTooHigh",
            [](CatalogueTexts& t) {
                t.powerFactor = "0,97";
                t.breakdownRatio = "1,5";
            },
            acdrive::kPowerFactorTooHigh },
        { "BreakdownUnreachable", [](CatalogueTexts& t) { t.breakdownRatio = "6,5"; },
            acdrive::kBreakdownUnreachable },
    };
    for (const Case& c : cases) {
        CatalogueTexts t = Texts("11", "380", "50", "1450", "87,5", "0,87", "2,9");
        c.spoil(t);
        EXPECT_TRUE(
            drivetest::FailsWith([&] { acdrive::FitCatalogue(acdrive::ReadCatalogueFigures(t)); }, c.message))
            << c.name;
    }
}

TEST(CatalogueFit, FigureThatIsNotANumberNamesItsField)
{
    CatalogueTexts t = Texts("11", "380", "50", "1450", "87,5", "0,87", "2,9");
    t.powerFactor = "0,8x";
    EXPECT_TRUE(drivetest::FailsWith(
        [&] { acdrive::ReadCatalogueFigures(t); }, "«0,8x» — не число (поле «Коэффициент мощности cos φн»)"));
}

} // namespace
