// The energy-balance invariants of the DC calculations, fed hand-built results: each fires on
// the figure that breaks it, standstills are not checked and the cycle comes last.

#include "dcdrive/calc/energybalance.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using dcdrive::DcWorkingData;

// Points 0, 100, 0, 0 1/s: a start and a stop are checked, the standstill 0 → 0 after them is
// not. Every figure keeps the balance.
DcWorkingData Balanced()
{
    DcWorkingData d;
    d.tachoPointCount = 4;
    d.tachoSpeed = { 0, 100, 0, 0 };
    d.stretchLoss = { 500, 200, 0 };
    d.stretchStaticLoss = { 100, 50, 0 };
    d.stretchTime = { 0.5, 1, 0 };
    d.usefulEnergy = 3000;
    d.efficiency = 3000.0 / 3700;
    return d;
}

struct DcCase {
    const char* name;
    void (*spoil)(DcWorkingData&);
    std::set<std::pair<int, std::string>> broken; // stretch (0: the cycle), invariant
};

class DcEnergyBalanceTest : public testing::TestWithParam<DcCase> { };

TEST_P(DcEnergyBalanceTest, BreaksExactlyTheInvariantsTheFiguresBreak)
{
    DcWorkingData d = Balanced();
    GetParam().spoil(d);
    const std::vector<drive::StretchBalance> result = dcdrive::CheckEnergyBalance(d, true);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].number, 1);
    EXPECT_EQ(result[1].number, 2);
    EXPECT_EQ(result[2].number, 0);
    std::set<std::pair<int, std::string>> broken;
    for (const drive::StretchBalance& s : result) {
        for (const drive::InvariantCheck& c : s.checks) {
            if (!c.held)
                broken.insert({ s.number, c.id });
        }
    }
    EXPECT_EQ(broken, GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(Figures, DcEnergyBalanceTest,
    testing::Values(DcCase { "Balanced", [](DcWorkingData&) {}, {} },
        DcCase { "NegativeLosses", [](DcWorkingData& d) { d.stretchLoss[1] = -1; }, { { 2, "losses" } } },
        DcCase { "NegativeStaticLosses", [](DcWorkingData& d) { d.stretchStaticLoss[0] = -3; },
            { { 1, "staticLoss" } } },
        // A speed-up the current limit cannot drive: J·Δw / (Mmax − Мс) < 0.
        DcCase {
            "NegativeProcessTime", [](DcWorkingData& d) { d.stretchTime[0] = -0.2; }, { { 1, "time" } } },
        DcCase { "EfficiencyAboveOne",
            [](DcWorkingData& d) {
                d.usefulEnergy = -100;
                d.efficiency = 1.2;
            },
            { { 0, "usefulEnergy" }, { 0, "efficiency" } } },
        // Losses on a standstill are not checked: the walk gives it none.
        DcCase { "StandstillNotChecked", [](DcWorkingData& d) { d.stretchLoss[2] = -7; }, {} }),
    [](const testing::TestParamInfo<DcCase>& row) { return std::string(row.param.name); });

TEST(DcEnergyBalance, ReportLinesNameTheStretchOrTheCycle)
{
    DcWorkingData d = Balanced();
    d.stretchLoss[1] = -12.5;
    d.efficiency = -0.25;
    EXPECT_EQ(drive::BalanceNoticeLines(dcdrive::CheckEnergyBalance(d, true)),
        (std::vector<std::string> {
            "Участок №2: потери Ап = -12,5 Дж меньше нуля", "Цикл: КПД η = -0,250 вне пределов от 0 до 1" }));
    EXPECT_EQ(dcdrive::CheckEnergyBalance(d, false).size(), 2u) << "no cycle before it is done";
}

} // namespace
