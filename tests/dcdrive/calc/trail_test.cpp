/*
 * Checks, for each of the three ways the example drive is run, that the trail kept under
 * keepTrails agrees with itself and with the working data. The parameterized test runs one
 * calculation and picks its trail by the system's index. It reads stretch 0 as the constants, then
 * walks each later stretch, recomputing its loss Ап by whichever branch the stretch's quantities
 * select, and its power Рэ. It compares both, and the cycle sums, with the stretch arrays and
 * totals in DcWorkingData. Quantity and Value read named quantities out of a stretch.
 */
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "common/trail.h"
#include "dcdrive/calc/comparison.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using dcdrive::DcWorkingData;

// The value of the last quantity `symbol` of a trail stretch, if it holds one.
std::optional<double> Quantity(const drive::TrailStretch& stretch, const std::string& symbol)
{
    // Walks backward so that when a symbol is recorded more than once, the last value wins;
    // entries of other kinds are skipped even if their symbol matches.
    for (auto e = stretch.entries.rbegin(); e != stretch.entries.rend(); ++e) {
        if (e->kind == drive::TrailEntry::Kind::Quantity && e->symbol == symbol)
            return e->value;
    }
    // Absence is not an error here: the test uses it to choose which loss formula a stretch
    // follows.
    return std::nullopt;
}

// Like Quantity, but a missing symbol records a non-fatal failure naming the stretch and yields 0,
// so the walk goes on and reports every gap.
double Value(const drive::TrailStretch& stretch, const std::string& symbol)
{
    const std::optional<double> v = Quantity(stretch, symbol);
    if (!v)
        ADD_FAILURE() << "no " << symbol << " in stretch " << stretch.number;
    return v.value_or(0);
}

// ConverterRamp differs from ConverterDirect only by the ramp-generator box passed to
// ConverterInputs.
enum class System { GeneratorMotor, ConverterDirect, ConverterRamp };

struct DcTrailCase {
    std::string name;
    System system;
    // Symbols every changing stretch holds besides the walk's own.
    std::vector<std::string> transientSymbols;
};

class DcSampleTrail : public ::testing::TestWithParam<DcTrailCase> { };

// The trail of each system on the example drive reproduces the report's figures of every stretch
// from its own quantities: Ап from its parts (steady: the constant losses over Δt and Aст;
// at the current limit: |Tп|·4·Mн·ν²·Iн·R/c; else Aдин + Aст + Aх), Рэ = c·I·Δw, and the cycle's
// Асум = ΣАп, Рэ.сум = ΣРэ·Ту and efficiency ΣWп / (ΣWп + Асум).
TEST_P(DcSampleTrail, ReproducesTheReportFiguresFromItsQuantities)
{
    const DcTrailCase& c = GetParam();
    DcWorkingData d = dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), dctest::Motor4kw());
    d.keepTrails = true;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    // Converter-motor unless the generator case overrides it; the value indexes d.trails below, so
    // it must name the system actually run.
    dcdrive::DcSystem system = dcdrive::DcSystem::ConverterMotor;
    if (c.system == System::GeneratorMotor) {
        system = dcdrive::DcSystem::GeneratorMotor;
        ASSERT_EQ(dcdrive::CalculateGeneratorMotor(dctest::GeneratorInputs(), d, prompter, memo, windows),
            dcdrive::CalculationEnd::Completed);
    } else {
        const dcdrive::ConverterMotorForm form
            = dctest::ConverterInputs("230", "1", c.system == System::ConverterRamp);
        ASSERT_EQ(
            dctest::CalculateConverter(d, form, prompter, memo, windows), dcdrive::CalculationEnd::Completed);
    }

    // Trails are held per system, indexed by the DcSystem value cast to a size.
    const drive::CalculationTrail& trail = d.trails[static_cast<std::size_t>(system)];
    EXPECT_FALSE(trail.stopped);
    EXPECT_EQ(trail.method, dcdrive::SystemCaption(system));
    // One stretch per tacho point: stretch 0 carries the constants, stretches 1 onward the walked
    // intervals.
    ASSERT_EQ(trail.stretches.size(), static_cast<std::size_t>(d.tachoPointCount));
    const drive::TrailStretch& constants = trail.stretches[0];
    EXPECT_EQ(constants.number, 0);
    // c is used twice below: in the current-limit loss and in Рэ = c·I·Δw.
    const double emf = Value(constants, "c");

    double sumLoss = 0, sumEnergy = 0, sumUseful = 0;
    for (std::size_t i = 1; i < trail.stretches.size(); ++i) {
        const drive::TrailStretch& s = trail.stretches[i];
        SCOPED_TRACE("stretch " + std::to_string(i));
        ASSERT_EQ(s.number, static_cast<int>(i));
        for (const char* symbol : { "Δt", "ν", "Ту", "I", "Aст", "Aх", "Ап", "Рэ", "Wп" })
            EXPECT_TRUE(Quantity(s, symbol)) << symbol;
        // Stretch i matches element i − 1 of the per-stretch arrays in the data.
        const std::size_t at = i - 1;
        const double loss = Value(s, "Ап");
        const double nu2 = std::pow(Value(s, "ν"), 2);
        const double dt = Value(s, "Δt");
        // The order matters: a pause has zero loss whatever else it holds. A stretch with ΔPк·ν²
        // is steady, one with Tп is at the current limit, and any other is changing.
        if (s.label == "пауза") {
            EXPECT_EQ(loss, 0);
        } else if (Quantity(s, "ΔPк·ν²")) {
            // Constant loss per second is the copper term ΔPк·ν² plus Pв. The generator case adds
            // its Aст once on top; the converter case folds P0 into the per-second term instead.
            const double constant = Value(s, "ΔPк·ν²") + Value(constants, "Pв");
            const double expected = c.system == System::GeneratorMotor
                ? Value(s, "Aст") + constant * dt
                : (Value(constants, "P0") + constant) * dt;
            EXPECT_NEAR(loss, expected, 1e-9 * expected);
        } else if (Quantity(s, "Tп")) {
            const double expected = std::abs(Value(s, "Tп")) * 4 * Value(constants, "Mн") * nu2
                * Value(constants, "Iн") * Value(constants, "R") / emf;
            EXPECT_NEAR(loss, expected, 1e-9 * expected);
        } else {
            for (const std::string& symbol : c.transientSymbols)
                EXPECT_TRUE(Quantity(s, symbol)) << symbol;
            const double expected = Value(s, "Aдин") + Value(s, "Aст") + Value(s, "Aх");
            // The tolerance scales by |expected| so that a negative sum still gets a positive
            // tolerance.
            EXPECT_NEAR(loss, expected, 1e-9 * std::abs(expected));
        }
        const double power = emf * Value(s, "I") * Value(s, "Δw");
        EXPECT_NEAR(Value(s, "Рэ"), power, 1e-9 * std::abs(power) + 1e-9);
        EXPECT_DOUBLE_EQ(loss, d.stretchLoss[at]);
        EXPECT_NEAR(power, d.stretchPower[at], 1e-9 * std::abs(power) + 1e-9);
        EXPECT_DOUBLE_EQ(Value(s, "I"), d.stretchCurrent[at]);
        EXPECT_DOUBLE_EQ(Value(s, "Ту"), d.stretchTime[at]);
        sumLoss += loss;
        // Energy weights each power by its stretch's Ту, not by Δt.
        sumEnergy += power * Value(s, "Ту");
        sumUseful += Value(s, "Wп");
    }
    EXPECT_NEAR(sumLoss, d.totalLoss, 1e-9 * d.totalLoss);
    EXPECT_NEAR(sumEnergy, d.totalEnergy, 1e-9 * std::abs(d.totalEnergy));
    // The efficiency is a ratio, so a fixed absolute tolerance suffices.
    EXPECT_NEAR(sumUseful / (sumUseful + sumLoss), d.efficiency, 1e-12);
}

// The generator and ramp cases expect their force or torque term, Aдин and f on changing
// stretches; the direct current-limit case expects none beyond the walk's own.
INSTANTIATE_TEST_SUITE_P(Systems, DcSampleTrail,
    ::testing::Values(DcTrailCase { "generator_motor", System::GeneratorMotor, { "m", "Aдин", "f" } },
        DcTrailCase { "converter_motor_current_limit", System::ConverterDirect, {} },
        DcTrailCase { "converter_motor_ramp", System::ConverterRamp, { "F", "Aдин", "f" } }),
    drivetest::CaseName());

} // namespace
