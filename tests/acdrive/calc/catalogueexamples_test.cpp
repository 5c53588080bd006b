#include "acdrive/calc/catalogue.h"
#include "acdrive/calc/motorcheck.h"
#include "acdrive/data/motorwindow.h"
#include "common/scriptedprompter.h"
#include "tests/support/testsupport.h"

#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using acdrive::CatalogueTexts;

// The examples folder beside tests/data.
std::string ExamplePath(const std::string& name)
{
    return drivetest::DataPath("../../examples/" + name);
}

// The catalogue figures of an example's `drivecalc motor` command line (NAME.args: one argument
// a line, "#" lines are comments). An option the example does not use fails the test.
CatalogueTexts ReadExampleFigures(const std::string& stem)
{
    static const std::pair<const char*, std::string CatalogueTexts::*> kOptions[] = {
        { "--power", &CatalogueTexts::power },
        { "--voltage", &CatalogueTexts::voltage },
        { "--frequency", &CatalogueTexts::frequency },
        { "--speed", &CatalogueTexts::speed },
        { "--poles", &CatalogueTexts::poles },
        { "--efficiency", &CatalogueTexts::efficiency },
        { "--cosphi", &CatalogueTexts::powerFactor },
        { "--mmax", &CatalogueTexts::breakdownRatio },
        { "--mstart", &CatalogueTexts::startTorqueRatio },
        { "--istart", &CatalogueTexts::startCurrentRatio },
    };
    std::ifstream in(ExamplePath(stem + ".args"));
    EXPECT_TRUE(in.is_open()) << stem;
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            args.push_back(line);
    }
    CatalogueTexts texts;
    EXPECT_FALSE(args.empty());
    EXPECT_EQ(args.front(), "motor");
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        bool known = false;
        for (const auto& [option, member] : kOptions) {
            if (args[i] == option) {
                texts.*member = args[i + 1];
                known = true;
            }
        }
        EXPECT_TRUE(known) << stem << ": " << args[i];
    }
    EXPECT_EQ(args.size() % 2, 1u) << stem << ": an option without its value";
    return texts;
}

// An example motor and what its circuit must reproduce at the rated slip, by hand from the
// figures of its file with the default loss shares (kmech 1 % of Pn, kadd 0,5 % of P1n, kfe 20 %
// of the total losses): torque (Pn + Pmech) / wn, power drawn P1n - Pfe - Padd, and the
// breakdown (Mmax/Mn) Pn / wn.
struct ExampleMotor {
    const char* name;
    const char* stem; // examples/STEM.args and examples/STEM.mot
    double airGapTorque; // N*m
    double powerFactor;
    double powerDrawn; // W
    double breakdownTorque; // N*m
};

void PrintTo(const ExampleMotor& m, std::ostream* os)
{
    *os << m.name;
}

class CatalogueExamples : public ::testing::TestWithParam<ExampleMotor> { };

// The stored ".mot" is what the file's figures fit to, meets the four fitted figures on its own
// circuit, and its self-check marks nothing. The rated current and the starting ratios are only
// reported (see NAME.expected), not held to any closeness.
TEST_P(CatalogueExamples, StoredMotorIsTheFitOfItsFiguresAndMeetsThem)
{
    const ExampleMotor& m = GetParam();
    const acdrive::CatalogueFit fit
        = acdrive::FitCatalogue(acdrive::ReadCatalogueFigures(ReadExampleFigures(m.stem)));

    drive::ScriptedPrompter prompter;
    std::array<double, acdrive::kMotorFieldCount> stored {};
    ASSERT_EQ(acdrive::ReadMotorFileValues(ExamplePath(std::string(m.stem) + ".mot"), prompter, stored),
        acdrive::MotorLoad::Loaded);
    const std::array<double, acdrive::kMotorFieldCount> fitted = acdrive::MotorFieldValues(fit.motor);
    for (int i = 0; i < acdrive::kMotorFieldCount; ++i)
        EXPECT_NEAR(stored[i], fitted[i], 1e-9 * std::abs(fitted[i])) << "value " << i + 1;

    const acdrive::MotorParameters motor = acdrive::MotorFromFieldValues(stored);
    const acdrive::CircuitPoint rated = acdrive::CircuitAtSlip(motor, motor.ratedSlip);
    EXPECT_NEAR(rated.torque / m.airGapTorque, 1, 1e-3);
    EXPECT_NEAR(rated.powerFactor / m.powerFactor, 1, 1e-3);
    EXPECT_NEAR(rated.powerDrawn / m.powerDrawn, 1, 1e-3);
    const acdrive::CircuitBreakdown breakdown = acdrive::BreakdownOf(motor);
    EXPECT_NEAR(breakdown.torque / m.breakdownTorque, 1, 5e-3);
    EXPECT_NEAR(breakdown.slip / motor.criticalSlip, 1, 5e-3);
    EXPECT_GT(motor.criticalSlip, motor.ratedSlip);

    const acdrive::MotorCheck check = acdrive::CheckMotor(motor);
    ASSERT_TRUE(check.computed);
    for (const acdrive::MotorCheckRow& row : check.rows)
        EXPECT_FALSE(row.marked) << row.quantity;
    EXPECT_EQ(acdrive::MotorCheckWarning(check), "");
}

// 22 kW, 50 Hz: wn = 2 pi 1465 / 60 = 153,4144 1/s, P1n = 22 000 / 0,91 = 24 175,82 W,
// Pmech = 220 W, Pfe = 0,2 (24 175,82 - 22 000) = 435,16 W, Padd = 120,88 W.
// 3 hp (2,24 kW), 60 Hz: wn = 2 pi 1740 / 60 = 182,2124 1/s, P1n = 2240 / 0,895 = 2502,79 W,
// Pmech = 22,4 W, Pfe = 52,56 W, Padd = 12,51 W.
INSTANTIATE_TEST_SUITE_P(Motors, CatalogueExamples,
    ::testing::Values(
        ExampleMotor { "FourPole22kW50Hz", "catalogue-22kw-50hz", 144.83643, 0.90, 23619.780, 401.52674 },
        ExampleMotor { "FourPole3hp60Hz", "catalogue-3hp-60hz", 12.41628, 0.87, 2437.7207, 36.88004 }),
    drivetest::CaseName());

} // namespace
