#include "acdrive/calc/commands.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "common/trail.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace acdrive;
using namespace actest;

// The value of the first quantity `symbol` of a trail stretch.
std::optional<double> Quantity(const drive::TrailStretch& stretch, const std::string& symbol)
{
    for (const drive::TrailEntry& e : stretch.entries) {
        if (e.kind == drive::TrailEntry::Kind::Quantity && e.symbol == symbol)
            return e.value;
    }
    return std::nullopt;
}

// The value of the last quantity `symbol` of a trail stretch: the stretch's result where stages or
// parts recorded theirs before it.
double Last(const drive::TrailStretch& stretch, const std::string& symbol)
{
    for (auto e = stretch.entries.rbegin(); e != stretch.entries.rend(); ++e) {
        if (e->kind == drive::TrailEntry::Kind::Quantity && e->symbol == symbol)
            return e->value;
    }
    ADD_FAILURE() << "no " << symbol << " in stretch " << stretch.number;
    return 0;
}

bool Holds(const drive::TrailStretch& stretch, const std::vector<std::string>& symbols)
{
    return std::all_of(
        symbols.begin(), symbols.end(), [&](const std::string& s) { return Quantity(stretch, s); });
}

// How a method forms a stretch's efficiency from the stretch's quantities.
enum class Efficiency {
    WorkOverEnergy, // η = P2·T / E (0 where nothing is drawn and nothing done)
    WorkOverWorkAndLosses, // η = P2·T / (P2·T + ΔA)
    // A braking that records the energy returned Eр: η = P2·T / Eр with the signed P2 of a
    // returning inverter (cos φ < 0), else P2·T / (P2·T + ΔA); any other stretch P2·T / E.
    ReturnedEnergyOnBraking,
};

// The efficiency of a stretch from its trail alone.
double EfficiencyFromTrail(Efficiency rule, const drive::TrailStretch& s)
{
    const double work = Last(s, "P2·T");
    const double e = Last(s, "E");
    if (rule == Efficiency::ReturnedEnergyOnBraking && Quantity(s, "Eр")) {
        if (Last(s, "cos φ") < 0)
            return Last(s, "P2") * Last(s, "T") / Last(s, "Eр");
        rule = Efficiency::WorkOverWorkAndLosses;
    }
    if (rule == Efficiency::WorkOverWorkAndLosses)
        return work / (work + Last(s, "ΔA"));
    return e == 0 && work == 0 ? 0.0 : work / e;
}

struct TrailCase {
    std::string name;
    AcCommand command;
    AcWorkingData (*drive)();
    std::vector<std::string> answers;
    Efficiency efficiency;
    // Symbols the start stretch (stretch 1) holds.
    std::vector<std::string> startSymbols;
};

class SampleTrail : public ::testing::TestWithParam<TrailCase> { };

// The trail of a run on the sample drive reproduces the report's figures: P1 = E / T,
// Q1 = Qe / T and η as the method forms it (EfficiencyFromTrail), each read from the trail alone.
TEST_P(SampleTrail, ReproducesTheReportFiguresFromItsQuantities)
{
    const TrailCase& c = GetParam();
    AcWorkingData d = c.drive();
    d.keepTrails = true;
    drive::ScriptedPrompter p({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(c.command, d, p, pane);

    const int method = static_cast<int>(c.command);
    const drive::CalculationTrail& trail = d.trails[method];
    const std::optional<CompletedRun>& run = d.completedRuns[method];
    ASSERT_TRUE(run);
    EXPECT_FALSE(trail.stopped);
    EXPECT_EQ(trail.method, kMethodTitles[method]);
    std::vector<const drive::TrailStretch*> stretches;
    for (const drive::TrailStretch& s : trail.stretches) {
        if (s.number > 0)
            stretches.push_back(&s);
    }
    ASSERT_EQ(stretches.size(), run->stretches.size());
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const drive::TrailStretch& s = *stretches[i];
        const StretchRecord& r = run->stretches[i];
        SCOPED_TRACE("stretch " + std::to_string(i + 1));
        EXPECT_EQ(s.number, static_cast<int>(i + 1));
        EXPECT_EQ(s.label, r.label);
        ASSERT_TRUE(Holds(s, { "T", "E", "Qe", "P2·T", "ΔA", "P2", "cos φ" }));
        const double t = Last(s, "T");
        EXPECT_DOUBLE_EQ(t, r.duration);
        EXPECT_NEAR(Last(s, "E") / t, r.activePower, 1e-9 * std::abs(r.activePower) + 1e-9);
        EXPECT_NEAR(Last(s, "Qe") / t, r.reactivePower, 1e-9 * std::abs(r.reactivePower) + 1e-9);
        EXPECT_NEAR(EfficiencyFromTrail(c.efficiency, s), r.efficiency, 1e-12);
    }
    EXPECT_TRUE(Holds(*stretches[0], c.startSymbols));
}

INSTANTIATE_TEST_SUITE_P(Methods, SampleTrail,
    ::testing::Values(
        TrailCase { "mains_with_plugging", AcCommand::Mains, CageSample, { "2" }, Efficiency::WorkOverEnergy,
            { "Wк", "sa", "sb", "Mдин", "M", "kR", "ΔA", "P2", "cos φ", "P2·T", "E", "Qe", "η" } },
        TrailCase { "rheostat_direct_start", AcCommand::Rheostat, WoundRotorSample,
            { "0", "1", "0", "2", "0" }, Efficiency::WorkOverEnergy,
            { "Wк", "sa", "sb", "Mдин", "M", "kR", "ΔA", "P2", "cos φ", "P2·T", "E", "Qe", "η" } },
        TrailCase { "frequency_converter_returning", AcCommand::Frequency, CageSample, { "", "2", "2", "1" },
            Efficiency::ReturnedEnergyOnBraking,
            { "Mдин", "M", "ΔA", "Wк", "P2", "cos φ", "P2·T", "E", "Qe", "P1", "Q1", "η" } },
        TrailCase { "frequency_converter_direct", AcCommand::Frequency, CageSample, { "0,9", "1" },
            Efficiency::ReturnedEnergyOnBraking,
            { "Mдин", "M", "ΔA", "Wк", "P2", "cos φ", "P2·T", "E", "Qe", "P1", "Q1", "η" } },
        TrailCase { "voltage_regulator_plugging", AcCommand::VoltageRegulator, WoundRotorSample,
            { "1", "0,9", "1", "2" }, Efficiency::WorkOverEnergy,
            { "sa", "sb", "Mдин", "M", "M/Mдин", "A1", "A2", "A3", "ΔA", "Aдоб", "P2", "cos φ", "Wк", "P2·T",
                "E", "Qe", "η" } },
        TrailCase { "pulse_plugging", AcCommand::Pulse, WoundRotorSample, { "1", "2", "1", "2" },
            Efficiency::WorkOverEnergy,
            { "Mдин", "M", "Wк", "s̄", "ΔA", "P2", "s(M)", "cos φ", "P2·T", "E", "Qe", "η" } },
        TrailCase { "multi_speed_dynamic_braking", AcCommand::MultiSpeed, TwoSpeedSample, { "1", "10" },
            Efficiency::WorkOverWorkAndLosses,
            { "M", "sa", "sb", "ΔWм", "Wк", "Eм", "ΔA", "P2", "cos φ", "P2·T", "E", "Qe", "η" } }),
    drivetest::CaseName());

// The answers are recorded where they were given: the braking choice of the mains-fed run in
// stretch 3 with the option chosen, the rheostat's added resistance in each stretch.
TEST(Trail, RecordsTheAnswersInTheirStretches)
{
    AcWorkingData d = WoundRotorSample();
    d.keepTrails = true;
    drive::ScriptedPrompter p({ "0,5", "1", "0", "2", "0" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Rheostat, d, p, pane);

    const drive::CalculationTrail& trail = d.trails[static_cast<int>(AcCommand::Rheostat)];
    const drive::TrailStretch& first = trail.stretches.at(1);
    ASSERT_EQ(first.number, 1);
    ASSERT_FALSE(first.entries.empty());
    EXPECT_EQ(first.entries[0].kind, drive::TrailEntry::Kind::Answer);
    EXPECT_EQ(drive::QuestionLine(first.entries[0].symbol),
        "Участок №1 Приведенное добавочное сопротивление ротора");
    EXPECT_EQ(first.entries[0].value, 0.5);
    const drive::TrailStretch& third = trail.stretches.at(3);
    const auto choice = std::find_if(third.entries.begin(), third.entries.end(),
        [](const drive::TrailEntry& e) { return e.kind == drive::TrailEntry::Kind::Choice; });
    ASSERT_NE(choice, third.entries.end());
    EXPECT_EQ(choice->value, 2);
    EXPECT_EQ(drive::TrailValueText(*choice), "Противовключением");
}

// A run that stops keeps the trail it recorded up to the fault and ends with the error text; a
// cancelled run ends without one. Without keepTrails nothing is recorded.
TEST(Trail, StoppedRunEndsWithItsErrorText)
{
    AcWorkingData d = CageSample();
    d.keepTrails = true;
    drive::ScriptedPrompter p({ "2", "x", "", drive::kCancelAnswer });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    std::string error;
    try {
        RunCalculationCommand(AcCommand::Frequency, d, p, pane);
    } catch (const drive::ConversionError& e) {
        error = e.what();
    }
    const drive::CalculationTrail& stopped = d.trails[static_cast<int>(AcCommand::Frequency)];
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(stopped.error, error);
    EXPECT_EQ(drive::TrailLines(stopped).back(), "Расчет остановлен: " + error);
    EXPECT_FALSE(d.trails[static_cast<int>(AcCommand::Mains)].stopped) << "the other method's trail stays";

    EXPECT_THROW(RunCalculationCommand(AcCommand::Frequency, d, p, pane), drive::PromptCancelled);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(drive::TrailLines(stopped).back(), "Расчет остановлен: вопрос отменен");

    AcWorkingData quiet = CageSample();
    drive::ScriptedPrompter q({ "2" });
    RunCalculationCommand(AcCommand::Mains, quiet, q, pane);
    EXPECT_TRUE(quiet.trails[static_cast<int>(AcCommand::Mains)].empty());
}

} // namespace
