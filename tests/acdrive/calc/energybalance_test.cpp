// The energy-balance invariants of the AC methods: each fires on a hand-built stretch whose
// figures break it, none fires on figures that keep the balance, and the methods' runs on the
// sample drive keep them all. Hand figures on the sample motor (ω0 = 104,7 1/s).

#include "acdrive/calc/commands.h"
#include "acdrive/calc/energybalance.h"
#include "common/energybalance.h"
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace acdrive;

struct BalanceCase {
    const char* name;
    int method;
    double startSpeed, endSpeed, duration, torque, inertia;
    StretchRecord figures; // duration, label, η, cos φ, P1, Q1, P2, ΔA
    std::set<std::string> broken;
};

// A steady run at 98 1/s under 30 N·m for 5 s: the air gap takes M·ω0·T = 30·104,7·5 = 15705 J,
// the shaft P2 = 2940 W (14700 J); E = 16000 J keeps every bound.
constexpr double kSteadyE = 16000;

class EnergyBalanceTest : public testing::TestWithParam<BalanceCase> { };

TEST_P(EnergyBalanceTest, BreaksExactlyTheInvariantsTheFiguresBreak)
{
    const BalanceCase& c = GetParam();
    DriveDescription drive;
    drive.motor = actest::WoundRotorSample().motor;
    drive.points = { { 0, c.startSpeed }, { c.duration, c.endSpeed } };
    drive.loads = { { c.torque, c.inertia } };
    CompletedRun run;
    StretchRecord figures = c.figures;
    figures.duration = c.duration;
    run.stretches = { figures };

    const std::vector<drive::StretchBalance> result = CheckEnergyBalance(c.method, run, drive);
    ASSERT_EQ(result.size(), 1u);
    std::set<std::string> broken;
    for (const drive::InvariantCheck& check : result[0].checks) {
        if (!check.held) {
            broken.insert(check.id);
            EXPECT_FALSE(check.detail.empty()) << check.id;
        }
    }
    EXPECT_EQ(broken, c.broken);
    EXPECT_EQ(result[0].Held(), c.broken.empty());
}

INSTANTIATE_TEST_SUITE_P(Stretches, EnergyBalanceTest,
    testing::Values(BalanceCase { "SteadyRunKeepingTheBalance", 1, 98, 98, 5, 30, 0.5,
                        { 0, "", 14700 / kSteadyE, 0.8, kSteadyE / 5, 0, 2940, 1300 }, {} },
        BalanceCase { "NegativeLosses", 1, 98, 98, 5, 30, 0.5,
            { 0, "", 14700 / kSteadyE, 0.8, kSteadyE / 5, 0, 2940, -5 }, { "losses" } },
        // 15000 J < 15705 J through the air gap, though above the shaft's 14700 J.
        BalanceCase { "DrawsLessThanTheAirGapTakes", 1, 98, 98, 5, 30, 0.5,
            { 0, "", 0.98, 0.8, 3000, 0, 2940, 300 }, { "airGap" } },
        // The frequency converter is bounded by the mechanical energy 30·98·5 = 14700 J only.
        BalanceCase { "ConverterAboveTheMechanicalEnergy", 2, 98, 98, 5, 30, 0.5,
            { 0, "", 0.98, 0.8, 3000, 0, 2940, 300 }, {} },
        BalanceCase { "ConverterBelowTheMechanicalEnergy", 2, 98, 98, 5, 30, 0.5,
            { 0, "", 1.05, 0.8, 2800, 0, 2940, 300 }, { "airGap", "efficiency", "p1p2" } },
        BalanceCase { "EfficiencyAboveOne", 1, 98, 98, 5, 30, 0.5,
            { 0, "", 1.2, 0.8, kSteadyE / 5, 0, 2940, 1300 }, { "efficiency" } },
        BalanceCase { "NegativeEfficiencyWhenMotoring", 3, 98, 98, 5, 30, 0.5,
            { 0, "", -0.1, 0.8, kSteadyE / 5, 0, 2940, 1300 }, { "efficiency" } },
        // Half speed with rotor resistance: 1 − s = 52,35 / 104,7 = 0,5, the air gap 15705 J.
        BalanceCase { "RheostatAboveOneMinusSlip", 4, 52.35, 52.35, 5, 30, 0.5,
            { 0, "", 0.6, 0.8, kSteadyE / 5, 0, 1570.5, 8000 }, { "slip" } },
        BalanceCase { "PulseAboveOneMinusSlip", 5, 52.35, 52.35, 5, 30, 0.5,
            { 0, "", 0.6, 0.8, kSteadyE / 5, 0, 1570.5, 8000 }, { "slip" } },
        BalanceCase { "MainsFedNotBoundByTheSlipRule", 1, 52.35, 52.35, 5, 30, 0.5,
            { 0, "", 0.6, 0.8, kSteadyE / 5, 0, 1570.5, 8000 }, {} },
        // A start 0 .. 98 1/s in 0,5 s under 30 N·m, J = 0,5: M = 30 + 98 = 128 N·m, the air gap
        // 128·104,7·0,5 = 6700,8 J; 1 − s = 98 / 104,7 = 0,936.
        BalanceCase { "StartBelowTheAirGap", 4, 0, 98, 0.5, 30, 0.5,
            { 0, "", 0.2, 0.6, 13000, 0, 1470, 1000 }, { "airGap" } },
        BalanceCase {
            "StartAboveTheAirGap", 4, 0, 98, 0.5, 30, 0.5, { 0, "", 0.1, 0.6, 14000, 0, 1470, 3000 }, {} },
        // Braking 98 .. 0 1/s gives up J·ω²/2 = 2401 J; returning 3000 J is more than that.
        BalanceCase { "ReturnsMoreThanTheKineticEnergy", 2, 98, 0, 0.5, 30, 0.5,
            { 0, "", -0.9, -0.576, -6000, 0, -6000, 200 }, { "returned" } },
        BalanceCase { "ReturnsLessThanTheKineticEnergy", 2, 98, 0, 0.5, 30, 0.5,
            { 0, "", -0.9, -0.576, -3000, 0, -3000, 200 }, {} },
        // A reversal 98 .. −98 1/s may return at most the 2401 J stored at its start.
        BalanceCase { "ReversalReturnsMoreThanStored", 2, 98, -98, 1, 30, 0.5,
            { 0, "", 0, 1, -2500, 0, 0, 200 }, { "returned" } },
        // A steady run returns nothing it could have stored.
        BalanceCase { "SteadyRunReturningEnergy", 1, 98, 98, 5, 30, 0.5,
            { 0, "", -1, 0.8, -100, 0, 2940, 1300 }, { "airGap", "efficiency", "p1p2", "returned" } }),
    [](const testing::TestParamInfo<BalanceCase>& row) { return std::string(row.param.name); });

TEST(EnergyBalance, NamesTheStretchAndTheFiguresInTheReportLine)
{
    DriveDescription drive;
    drive.motor = actest::WoundRotorSample().motor;
    drive.points = { { 0, 0 }, { 1, 98 }, { 6, 98 } };
    drive.loads = { { 30, 0.5 }, { 30, 0.5 } };
    CompletedRun run;
    run.stretches = { { 1, "пуск", 0.1, 0.6, 15000, 0, 1470, 3000 },
        { 5, "установившийся", 0.9, 0.8, 3000, 0, 2940, -5 } };
    EXPECT_EQ(drive::BalanceNoticeLines(CheckEnergyBalance(1, run, drive)),
        (std::vector<std::string> { "Участок №2: потери ΔA = -5,0 Дж меньше нуля",
            "Участок №2: энергия из сети E = 15000,0 Дж меньше энергии в воздушном зазоре M·ω0·T = "
            "15705,0 Дж" }));
}

// The mains-fed method on the sample drive (plugging at the stop) keeps every invariant, so its
// report ends with its last stretch.
TEST(EnergyBalance, TheMainsFedRunOnTheSampleDriveKeepsTheBalance)
{
    AcWorkingData d = actest::CageSample();
    drive::ScriptedPrompter p({ "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    ASSERT_TRUE(d.completedRuns[1]);
    for (const drive::StretchBalance& s : CheckEnergyBalance(1, *d.completedRuns[1], d.comparedDrive))
        EXPECT_TRUE(s.Held()) << "stretch " << s.number;
    EXPECT_EQ(pane.lines().back().rfind("КПД = ", 0), 0u);
}

} // namespace
