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

bool Holds(const drive::TrailStretch& stretch, const std::vector<std::string>& symbols)
{
    return std::all_of(
        symbols.begin(), symbols.end(), [&](const std::string& s) { return Quantity(stretch, s); });
}

struct TrailCase {
    std::string name;
    AcCommand command;
    bool woundRotor;
    std::vector<std::string> answers;
    // The method's efficiency is the shaft work P2·T over the energy drawn E on every stretch.
    bool efficiencyIsWorkOverEnergy;
    // Symbols the start stretch (stretch 1) holds.
    std::vector<std::string> startSymbols;
};

class SampleTrail : public ::testing::TestWithParam<TrailCase> { };

// The trail of a run on the sample drive reproduces the report's figures: P1 = E / T,
// Q1 = Qe / T and, where the method defines it so, η = P2·T / E, each read from the trail alone.
TEST_P(SampleTrail, ReproducesTheReportFiguresFromItsQuantities)
{
    const TrailCase& c = GetParam();
    AcWorkingData d = c.woundRotor ? WoundRotorSample() : CageSample();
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
        ASSERT_TRUE(Holds(s, { "T", "E", "Qe", "P2·T" }));
        const double t = *Quantity(s, "T");
        EXPECT_DOUBLE_EQ(t, r.duration);
        EXPECT_NEAR(*Quantity(s, "E") / t, r.activePower, 1e-9 * std::abs(r.activePower) + 1e-9);
        EXPECT_NEAR(*Quantity(s, "Qe") / t, r.reactivePower, 1e-9 * std::abs(r.reactivePower) + 1e-9);
        if (c.efficiencyIsWorkOverEnergy && *Quantity(s, "E") != 0) {
            EXPECT_NEAR(*Quantity(s, "P2·T") / *Quantity(s, "E"), r.efficiency, 1e-12);
        }
    }
    EXPECT_TRUE(Holds(*stretches[0], c.startSymbols));
}

INSTANTIATE_TEST_SUITE_P(Methods, SampleTrail,
    ::testing::Values(
        TrailCase { "mains_with_plugging", AcCommand::Mains, false, { "2" }, true,
            { "Wк", "sa", "sb", "Mдин", "M", "kR", "ΔA", "P2", "cos φ", "P2·T", "E", "Qe", "η" } },
        TrailCase { "rheostat_direct_start", AcCommand::Rheostat, true, { "0", "1", "0", "2", "0" }, true,
            { "Wк", "sa", "sb", "Mдин", "M", "kR", "ΔA", "P2", "cos φ", "P2·T", "E", "Qe", "η" } },
        TrailCase { "frequency_converter", AcCommand::Frequency, false, { "", "2", "2", "1" }, false,
            { "P2·T", "E", "Qe", "P1", "Q1", "cos φ", "η" } }),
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
