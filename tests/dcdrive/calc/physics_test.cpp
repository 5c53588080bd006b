// Physical bounds that both DC systems must keep on hand-checkable drives: no stretch loses
// negative energy or lasts a negative time, the cycle's efficiency lies between 0 and 1 and is 0
// when the load takes no work, and the worked examples reproduce within 0,1 %.

#include "common/errors.h"
#include "common/numbertext.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/comparison.h"
#include "dcdrive/calc/convertermotor.h"
#include "dcdrive/calc/generatormotor.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using dcdrive::CalculationEnd;
using dcdrive::DcWorkingData;
using dctest::PointText;

// The example DC drive: 220 V, 50 A, 100 1/s, Rя 0,3 Ом, 10 kW (Mн = 100 N·m), J 0,5 kg·m²,
// ПВ 40 %, B 0,5, K 2,5, no-load current 5 A, field 220 V / 2 A. By hand: c = 2,05 V·s,
// W0 = 107,317 1/s, ΔPк = 11000 − 10000 − 750 = 250 W, Pв = 440 W.
dcdrive::DcMotorEdits ExampleMotor(const std::string& mc)
{
    return { "220", "50", "100", "0,3", "10", "0,5", "40", "0,5", "2,5", mc, "5", "220", "2" };
}

enum class Supply {
    GeneratorMotor, // Rгс 0,2, Rвг 50, Lвг 20: R = 0,55 Ом, Tм = 0,065437 s, Tв = 0,4 s
    ConverterWithRamp, // Eп 240, Rп 1, Px 150, Ki 1,1, Kф 1,57: R = 1,43 Ом, Tм = 0,170137 s
    ConverterWithoutRamp,
};

const char* SupplyName(Supply supply)
{
    switch (supply) {
    case Supply::GeneratorMotor:
        return "Г-Д";
    case Supply::ConverterWithRamp:
        return "ТП-Д с задатчиком";
    case Supply::ConverterWithoutRamp:
        return "ТП-Д без задатчика";
    }
    return "";
}

struct DcRun {
    DcWorkingData data;
    CalculationEnd end = CalculationEnd::Refused;
    std::vector<std::string> notices;
    bool fault = false; // an arithmetic fault stopped it
};

DcRun Calculate(Supply supply, DcWorkingData data, const dcdrive::GeneratorMotorForm& generator)
{
    DcRun run;
    drive::ScriptedPrompter prompter({ "n", "n", "n" });
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    try {
        if (supply == Supply::GeneratorMotor) {
            run.end = dcdrive::CalculateGeneratorMotor(generator, data, prompter, memo, windows);
        } else {
            dcdrive::ConverterMotorForm form
                = dctest::ConverterInputs("240", "1", supply == Supply::ConverterWithRamp);
            form.edit18 = "150";
            run.end = dctest::CalculateConverter(data, form, prompter, memo, windows);
        }
    } catch (const drive::ArithmeticError&) {
        run.fault = true;
    }
    run.data = std::move(data);
    run.notices = prompter.notices();
    return run;
}

DcRun Calculate(Supply supply, const std::vector<PointText>& points, const std::string& mc)
{
    return Calculate(
        supply, dctest::AcceptedDrive(points, ExampleMotor(mc)), dctest::GeneratorInputs("0,2", "50", "20"));
}

// Every stretch the run computed: a loss and a duration of at least 0.
void ExpectNoNegativeStretch(const DcWorkingData& d, const std::string& what)
{
    for (int i = 1; i <= d.tachoPointCount - 1; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        EXPECT_GE(d.stretchLoss[at], 0) << what << ", участок " << i;
        EXPECT_GE(d.stretchTime[at], 0) << what << ", участок " << i;
    }
}

// 0 -> 100 1/s in 2 s, run to 12 s, stop at 14 s, pause to 30 s.
const std::vector<PointText> kCycle = { { "2", "100" }, { "12", "100" }, { "14", "0" }, { "30", "0" } };

struct CycleCase {
    const char* name;
    Supply supply;
    const char* mc;
    double efficiency; // Wп / (Wп + Асум), by hand
    double useful; // Wп, J
    double drawn; // Wп + Асум, J
    double steadyLoss; // Ап of the run at 100 1/s, J
};

void PrintTo(const CycleCase& row, std::ostream* out)
{
    *out << row.name;
}

class CycleEnergyTest : public testing::TestWithParam<CycleCase> { };

// The load's work Wп: the start lasts J·100/(K·Mн − Мс) = 50/210 s and the stop 50/290 s, so at
// 40 N·m Wп = 40·50·(50/210 + 50/290) + 40·100·10 = 40821,0 J in both systems that time the
// transients so; without ramp generator the transients last Tп = (W0 − K·Mн/β)·J/(K·Mн − Мс) +
// 3·Tм = 0,5634 s, giving 42253,5 J. The run at 100 1/s loses the same motor constant losses in
// both systems, (ΔPк + Pв)·10 s = 6900 J: Г-Д 6900 + Мс²·10/β = 8994,0 J, ТП-Д (P0 + 690)·10 =
// 20395,9 J with P0 = 1349,586 W. At Мс = 0 nothing is worked and К.П.Д. is 0.
TEST_P(CycleEnergyTest, EfficiencyIsTheLoadsWorkOverTheEnergyDrawn)
{
    const CycleCase& row = GetParam();
    const DcRun run = Calculate(row.supply, kCycle, row.mc);
    ASSERT_EQ(run.end, CalculationEnd::Completed) << (run.notices.empty() ? "" : run.notices.back());
    const drive::CycleTotals totals = dcdrive::CycleTotalsOf(run.data);
    EXPECT_NEAR(run.data.efficiency, row.efficiency, 1e-3 * std::max(row.efficiency, 1.0));
    EXPECT_NEAR(run.data.usefulEnergy, row.useful, 1e-3 * row.useful);
    EXPECT_NEAR(totals.energy, row.drawn, 1e-3 * row.drawn);
    EXPECT_EQ(totals.efficiency, run.data.efficiency);
    EXPECT_NEAR(run.data.stretchLoss[1], row.steadyLoss, 1e-3 * row.steadyLoss);
    ExpectNoNegativeStretch(run.data, row.name);
}

INSTANTIATE_TEST_SUITE_P(ExampleDrive, CycleEnergyTest,
    testing::Values(
        CycleCase { "gd_at_40", Supply::GeneratorMotor, "40", 0.793223, 40821.0, 51462.2, 8994.0 },
        CycleCase { "tpd_ramp_at_40", Supply::ConverterWithRamp, "40", 0.636109, 40821.0, 64172.9, 20395.9 },
        CycleCase { "tpd_without_ramp_at_40", Supply::ConverterWithoutRamp, "40", 0.539160, 42253.5, 78369.2,
            20395.9 },
        CycleCase { "gd_idle", Supply::GeneratorMotor, "0,0", 0, 0, 7709.6, 6900 },
        CycleCase { "tpd_ramp_idle", Supply::ConverterWithRamp, "0,0", 0, 0, 9178.3, 8400.0 },
        CycleCase { "tpd_without_ramp_idle", Supply::ConverterWithoutRamp, "0,0", 0, 0, 9178.3, 8400.0 }),
    drivetest::CaseName());

// From idle running to the rated torque, on all three supplies: every stretch keeps its bounds and
// 0 <= К.П.Д. <= 1.
TEST(DcPhysics, EveryStaticTorqueUpToTheRatedOneKeepsTheBounds)
{
    for (const Supply supply :
        { Supply::GeneratorMotor, Supply::ConverterWithRamp, Supply::ConverterWithoutRamp }) {
        for (const char* mc : { "0,0", "0,5", "10", "25", "40", "60", "80", "99", "100" }) {
            const std::string what = std::string(SupplyName(supply)) + ", Мс " + mc;
            const DcRun run = Calculate(supply, kCycle, mc);
            ASSERT_EQ(run.end, CalculationEnd::Completed) << what;
            EXPECT_GE(run.data.efficiency, 0) << what;
            EXPECT_LE(run.data.efficiency, 1) << what;
            ExpectNoNegativeStretch(run.data, what);
        }
    }
}

// Points (0 s, 0), (2 s, 95), (2,1 s, 100), (12,1 s, 100), (14,1 s, 0), (30 s, 0) at 40 N·m. The
// speed-up 95 -> 100 1/s in 0,1 s with ramp generator (τ = 0,58776, F = 0,829789, f = 1 − (1 −
// e^−τ)/τ = 0,2411): A = 0,25·F·25 = 5,19, Aст = 1600·0,1/2,938811 = 54,444, Aх = 2·0,5·5·(40/β)·f
// = 16,596, Ап2 = 76,23 J; the start 0 -> 95 1/s loses 2623,14 J (Aх 1183,04). Generator-motor:
// Aх of the speed-up 2,9133 J and Ап2 24,865 J, the start 1277,45 J.
struct ExampleStretchCase {
    const char* name;
    Supply supply;
    int stretch;
    double loss, crossLoss; // by hand, J
};

void PrintTo(const ExampleStretchCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExampleStretchTest : public testing::TestWithParam<ExampleStretchCase> { };

TEST_P(ExampleStretchTest, CrossLossFollowsTheSpeedChangeReached)
{
    const ExampleStretchCase& row = GetParam();
    const DcRun run = Calculate(row.supply,
        { { "2", "95" }, { "2,1", "100" }, { "12,1", "100" }, { "14,1", "0" }, { "30", "0" } }, "40");
    ASSERT_EQ(run.end, CalculationEnd::Completed);
    const std::size_t at = static_cast<std::size_t>(row.stretch - 1);
    EXPECT_NEAR(run.data.stretchLoss[at], row.loss, 1e-3 * row.loss);
    EXPECT_NEAR(run.data.stretchCrossLoss[at], row.crossLoss, 1e-3 * std::abs(row.crossLoss));
    // A speed-up under load: the static and the dynamic current flow the same way.
    EXPECT_GE(run.data.stretchCrossLoss[0], 0);
    EXPECT_GE(run.data.stretchCrossLoss[1], 0);
    EXPECT_GE(run.data.efficiency, 0);
    EXPECT_LE(run.data.efficiency, 1);
    ExpectNoNegativeStretch(run.data, row.name);
}

INSTANTIATE_TEST_SUITE_P(ExampleDrive, ExampleStretchTest,
    testing::Values(ExampleStretchCase { "tpd_ramp_start", Supply::ConverterWithRamp, 1, 2623.14, 1183.04 },
        ExampleStretchCase { "tpd_ramp_small_speed_up", Supply::ConverterWithRamp, 2, 76.226, 16.596 },
        ExampleStretchCase { "gd_start", Supply::GeneratorMotor, 1, 1277.45, 493.317 },
        ExampleStretchCase { "gd_small_speed_up", Supply::GeneratorMotor, 2, 24.865, 2.9133 }),
    drivetest::CaseName());

// A reversal +41 -> −41 1/s in 0,51 s at 40 N·m (stretch 3 of a cycle that completes). With ramp
// generator: τ = 2,99759, F = 0,455732, A = 4·0,25·F·41² = 766,08, Aст = 1600·0,51/β = 277,66,
// the share f = 1 − (1 − e^−τ)/τ = 0,68290 of the 82 1/s change, Aх = −4·0,5·41·(40/β)·(1 − f) =
// −353,75, Ап = 690,00 J. Generator-motor: 235,60 J (Aх −143,38). Without ramp generator Tп =
// 3·Tм = 0,5104 s exceeds 0,51 s and the run stops with its message.
TEST(DcPhysics, ReversalBetweenEqualSpeeds)
{
    const std::vector<PointText> points = { { "1", "41" }, { "5", "41" }, { "5,51", "-41" },
        { "9,51", "-41" }, { "10,51", "0" }, { "22", "0" } };
    const DcRun ramp = Calculate(Supply::ConverterWithRamp, points, "40");
    ASSERT_EQ(ramp.end, CalculationEnd::Completed);
    EXPECT_NEAR(ramp.data.stretchLoss[2], 690.00, 0.69);
    EXPECT_NEAR(ramp.data.stretchCrossLoss[2], -353.75, 0.36);
    ExpectNoNegativeStretch(ramp.data, "ТП-Д с задатчиком");

    const DcRun generator = Calculate(Supply::GeneratorMotor, points, "40");
    ASSERT_EQ(generator.end, CalculationEnd::Completed);
    EXPECT_NEAR(generator.data.stretchLoss[2], 235.60, 0.24);
    EXPECT_NEAR(generator.data.stretchCrossLoss[2], -143.38, 0.15);
    ExpectNoNegativeStretch(generator.data, "Г-Д");

    const DcRun withoutRamp = Calculate(Supply::ConverterWithoutRamp, points, "40");
    EXPECT_EQ(withoutRamp.end, CalculationEnd::Ended);
    EXPECT_EQ(withoutRamp.notices, std::vector<std::string>({ "Уточните время цикла тахогрммы" }));
    EXPECT_NEAR(withoutRamp.data.transientTime, 0.5104, 0.0001);
    ExpectNoNegativeStretch(withoutRamp.data, "ТП-Д без задатчика");
}

// Two pauses of 15 s: ПВ = ΣТу / (ΣТу + 30 s) = 20,821 / 50,821 = 40,97 % (not 58,1 % from the
// last pause alone, which failed the duty check).
TEST(DcPhysics, EveryStandstillCountsAsPause)
{
    const DcRun run = Calculate(Supply::GeneratorMotor,
        { { "2", "100" }, { "12", "100" }, { "14", "0" }, { "29", "0" }, { "31", "100" }, { "41", "100" },
            { "43", "0" }, { "58", "0" } },
        "40");
    ASSERT_EQ(run.end, CalculationEnd::Completed);
    EXPECT_EQ(run.data.pauseTime, 30);
    EXPECT_NEAR(run.data.actualDutyFactor, 40.969, 0.001);
}

// The drive's constants as the systems set them, for single stretches.
DcWorkingData StretchDrive(Supply supply, double mc, double m = 1)
{
    DcWorkingData d = dctest::AcceptedDrive(kCycle, ExampleMotor("0,0"));
    d.staticLoadTorque = mc;
    const double c = d.emfCoefficient;
    const double r = supply == Supply::GeneratorMotor ? 0.55 : 1.43;
    d.circuitResistance = r;
    d.motorStiffness = c * c / r;
    d.mechTimeConstant = d.totalInertia * r / (c * c);
    d.fieldTimeConstant = m * d.mechTimeConstant;
    d.rampGenerator = supply == Supply::ConverterWithRamp ? 1 : 0;
    return d;
}

// A changing stretch from signed speed a to b lasting τ·Tм, as the walk describes it.
dcdrive::DutyStretch Stretch(const DcWorkingData& d, double a, double b, double tau)
{
    const double w1 = std::abs(a);
    const double w2 = std::abs(b);
    const double dw = w1 == w2 ? w1 : std::abs(w2 - w1);
    dcdrive::DutyStretch s;
    s.duration = tau * d.mechTimeConstant;
    s.startSpeed = w1;
    s.endSpeed = w2;
    s.speedChange = dw;
    s.tau = tau;
    s.nu2 = (dw / d.nominalSpeed) * (dw / d.nominalSpeed);
    s.a = a;
    s.b = b;
    s.k = w1 < w2 ? 1 : w1 > w2 ? -1 : -2;
    return s;
}

// The speed changes of the sweep for a change of Δw: a start and a stop, a speed-up to Wн and a
// slow-down from it, and a reversal between ±Δw.
std::vector<std::pair<double, double>> Changes(double dw)
{
    return { { 0, dw }, { dw, 0 }, { 100 - dw, 100 }, { 100, 100 - dw }, { dw, -dw } };
}

// No static torque from 0 to Mн, speed change from 1 to Wн, τ from 0,05 to 10 and (Г-Д) m = Tв/Tм
// from 0,1 to 10, m = 1 and near 1 included, makes a negative loss; a speed-up's cross loss is
// never negative; the converter's transient without ramp generator is never shorter than the
// current limit allows, J·Δw/(K·Mн + Мс).
TEST(DcPhysics, SweepFindsNoNegativeLoss)
{
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    for (const double mc : { 0.0, 1.0, 10.0, 25.0, 50.0, 75.0, 100.0 }) {
        for (const double dw : { 1.0, 5.0, 20.0, 50.0, 100.0 }) {
            for (const double tau : { 0.05, 0.1, 0.5, 1.0, 2.0, 3.2, 5.0, 7.0, 10.0 }) {
                for (const auto& [a, b] : Changes(dw)) {
                    const std::string what = "Мс " + std::to_string(mc) + ", " + std::to_string(a) + " -> "
                        + std::to_string(b) + ", τ " + std::to_string(tau);
                    for (const double m : { 0.1, 0.5, 0.99, 1.0, 1.0000001, 1.01, 2.0, 10.0 }) {
                        const DcWorkingData d = StretchDrive(Supply::GeneratorMotor, mc, m);
                        const dcdrive::StretchOutcome r
                            = dcdrive::GeneratorMotorStretch(d, Stretch(d, a, b, tau));
                        EXPECT_GE(r.loss.value(), 0) << "Г-Д, " << what << ", m " << m;
                        if (std::abs(b) > std::abs(a)) {
                            EXPECT_GE(r.crossLoss.value(), 0) << "Г-Д, " << what << ", m " << m;
                        }
                    }
                    DcWorkingData ramp = StretchDrive(Supply::ConverterWithRamp, mc);
                    const std::optional<dcdrive::StretchOutcome> r
                        = dcdrive::ConverterMotorStretch(ramp, Stretch(ramp, a, b, tau), prompter, windows);
                    ASSERT_TRUE(r.has_value());
                    EXPECT_GE(r->loss.value(), 0) << "ТП-Д, " << what;
                    if (std::abs(b) > std::abs(a)) {
                        EXPECT_GE(r->crossLoss.value(), 0) << "ТП-Д, " << what;
                    }

                    DcWorkingData direct = StretchDrive(Supply::ConverterWithoutRamp, mc);
                    dcdrive::DutyStretch slow = Stretch(direct, a, b, tau);
                    slow.duration = 100; // long enough for any transient
                    const std::optional<dcdrive::StretchOutcome> q
                        = dcdrive::ConverterMotorStretch(direct, slow, prompter, windows);
                    ASSERT_TRUE(q.has_value());
                    EXPECT_GE(q->loss.value(), 0) << "ТП-Д без задатчика, " << what;
                    EXPECT_GT(q->time.value(), 0) << "ТП-Д без задатчика, " << what;
                    if (mc != 0) {
                        EXPECT_GE(direct.transientTime, 0.5 * dw / (250 + mc))
                            << "ТП-Д без задатчика, " << what;
                    }
                }
            }
        }
    }
}

// τ = 5 exactly takes F = (e^−5 + 4)·2/25 = 0,320539, whatever an earlier stretch left: the
// slow-down 100 -> 50 1/s at 40 N·m loses 0,25·F·2500 + 1600·5·Tм/β − 2·0,5·50·(40/β)·0,801348 =
// 200,34 + 463,14 − 545,35 = 118,13 J.
TEST(DcPhysics, RampFactorAtTauFiveDoesNotDependOnTheStretchBefore)
{
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    for (const double before : { 0.0, 0.5, 10.0 }) {
        DcWorkingData d = StretchDrive(Supply::ConverterWithRamp, 40);
        d.rampFactor = before;
        const std::optional<dcdrive::StretchOutcome> r
            = dcdrive::ConverterMotorStretch(d, Stretch(d, 100, 50, 5), prompter, windows);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(d.rampFactor, 0.320539, 1e-6);
        EXPECT_NEAR(r->loss.value(), 118.13, 0.12) << before;
    }
}

// The speed share of the generator-motor system at m = Tв/Tм = 1 is the limit 1 − e^−τ·(1 + τ)
// (0,593994 at τ = 2), and the general form approaches it from either side; a run whose field and
// mechanical time constants are equal completes: Rвг 4,2025 Ом, Lвг 0,275 Гн give Tв = 0,065437 s.
TEST(DcPhysics, GeneratorShareAtEqualTimeConstants)
{
    EXPECT_NEAR(dcdrive::GeneratorSpeedShare(2, 1).value(), 0.593994150, 1e-9);
    EXPECT_NEAR(dcdrive::GeneratorSpeedShare(2, 1.0000001).value(), 0.593994122, 1e-7);
    EXPECT_NEAR(dcdrive::GeneratorSpeedShare(2, 1.00001).value(), 0.593991444, 1e-8);
    EXPECT_NEAR(dcdrive::GeneratorSpeedShare(2, 1.01).value(), 0.591296467, 1e-9);
    EXPECT_NEAR(dcdrive::GeneratorSpeedShare(2, 0.99).value(), 0.596709878, 1e-9);

    const DcRun run = Calculate(Supply::GeneratorMotor, dctest::AcceptedDrive(kCycle, ExampleMotor("40")),
        dctest::GeneratorInputs("0,2", "4,2025", "0,275"));
    ASSERT_EQ(run.end, CalculationEnd::Completed);
    EXPECT_NEAR(run.data.stretchLoss[0], 2381.92, 2.4);
    EXPECT_NEAR(run.data.efficiency, 0.762556, 1e-3);
}

// A 440 V, 60 A, 157 1/s motor (Rя 0,35 Ом, 22 kW, J 1,2, K 2) on a converter with Eп 460 V, Rп 0,
// Px 300 W, no ramp generator, at Мс 27 N·m: the slow-down 150 -> 100 1/s in 2 s takes Tп =
// max(164,864·0,101424 − 280,255/18,4998, 0)·1,2/253,255 + 3·0,064866 = 0,20205 s (the rise
// 1,57 1/s; the current limit without ν²), at least J·Δw/(K·Mн + Мс) = 0,1953 s.
TEST(DcPhysics, ConverterTransientWithoutRampAtTheCurrentLimit)
{
    DcWorkingData data = dctest::AcceptedDrive(
        { { "3", "150" }, { "10", "150" }, { "12", "100" }, { "20", "100" }, { "22", "0" }, { "40", "0" } },
        { "440", "60", "157", "0,35", "22", "1,2", "40", "1", "2", "27", "5", "220", "2" });
    dcdrive::ConverterMotorForm form = dctest::ConverterInputs("460", "0");
    form.edit18 = "300";
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    EXPECT_EQ(dctest::CalculateConverter(data, form, prompter, memo, windows), CalculationEnd::Completed);
    EXPECT_NEAR(data.stretchTime[2], 0.20205, 0.0002);
    EXPECT_GE(data.stretchTime[2], 0.1953);
    ExpectNoNegativeStretch(data, "440 В");
}

// Random drives on all three supplies: whatever ends the run (a completed report, a refused
// transient, the duty or acceleration check, an arithmetic fault), every stretch computed has a
// loss and a duration of at least 0, and a completed cycle 0 <= К.П.Д. <= 1.
TEST(DcPhysics, RandomDrivesKeepTheBounds)
{
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int drive = 0; drive < 150; ++drive) {
        std::vector<PointText> points;
        double time = 0;
        const int count = 2 + static_cast<int>(unit(random) * 6);
        for (int k = 0; k < count; ++k) {
            time += 0.2 + 8 * unit(random);
            // The first point moves: a diagram without motion is refused before any calculation.
            const double speed = k == 0 ? 1 + std::round(99 * unit(random))
                : unit(random) < 0.2    ? 0
                                        : std::round(200 * unit(random) - 100);
            points.push_back(
                { drive::FormatNumber(std::round(time * 100) / 100), drive::FormatNumber(speed) });
        }
        time += 1 + 20 * unit(random);
        points.push_back({ drive::FormatNumber(std::round(time * 100) / 100), "0" });
        const std::string mc = drive::FormatNumber(std::round(100 * unit(random)));
        for (const Supply supply :
            { Supply::GeneratorMotor, Supply::ConverterWithRamp, Supply::ConverterWithoutRamp }) {
            const std::string what = std::string(SupplyName(supply)) + ", привод " + std::to_string(drive);
            const DcRun run = Calculate(supply, points, mc == "0" ? "0,0" : mc);
            ExpectNoNegativeStretch(run.data, what);
            if (run.end == CalculationEnd::Completed) {
                EXPECT_GE(run.data.efficiency, 0) << what;
                EXPECT_LE(run.data.efficiency, 1) << what;
            }
        }
    }
}

} // namespace
