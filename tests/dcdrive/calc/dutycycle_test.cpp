#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/dutycycle.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using dcdrive::DcWorkingData;
using dcdrive::DutyCycleEnd;
using dcdrive::DutyStretch;
using dcdrive::StretchOutcome;

// Gives every steady or changing stretch A = 10 J, I = 2 A, t = 1 s and records what it saw.
class FixedSystem : public dcdrive::DutyCycleSystem {
public:
    std::vector<DutyStretch> seen;

    std::optional<StretchOutcome> StretchResults(const DutyStretch& s) override
    {
        seen.push_back(s);
        StretchOutcome r;
        r.loss = 10;
        r.current = 2;
        r.time = 1;
        return r;
    }
};

DcWorkingData DataWithPoints(const std::vector<std::pair<double, double>>& points)
{
    DcWorkingData d;
    d.tachoPointCount = static_cast<int>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        d.tachoTime[k] = points[k].first;
        d.tachoSpeed[k] = points[k].second;
    }
    d.nominalSpeed = 100;
    d.nominalCurrent = 10;
    d.mechTimeConstant = 0.5;
    d.allowedAcceleration = 1000;
    d.emfCoefficient = 1.5;
    d.heatTransferFactor = 1;
    d.ratedDutyFactor = 45;
    return d;
}

// Мс = 3 N·m, each transient lasting t = 1 s: the load's shaft work is Мс·(w1 + w2)/2·t, or Мс·w1/2·t
// on the reversal: 150 + 150 + 240 + 90 = 630 J, drawn 630 + 40 J, К.П.Д. 630/670 = 94,0 %. Both
// standstills, 10 s and 4 s, are pause: ПВ = 4/(4 + 14) = 22,2 %.
TEST(RunDutyCycle, WalksAbsoluteDurationsSpeedMagnitudesAndEveryPause)
{
    DcWorkingData d
        = DataWithPoints({ { 0, 0 }, { 5, 100 }, { 3, -100 }, { 6, -60 }, { 16, 0 }, { 26, 0 }, { 30, 0 } });
    d.staticLoadTorque = 3;
    d.ratedDutyFactor = 22;
    d.stretchLoss[5] = 77;
    FixedSystem system;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    EXPECT_EQ(dcdrive::RunDutyCycle(d, system, false, prompter, memo), DutyCycleEnd::Completed);

    ASSERT_EQ(system.seen.size(), 4u);
    const double durations[] = { 5, 2, 3, 10 };
    const double changes[] = { 100, 100, 40, 60 };
    const int signs[] = { 1, -2, -1, -1 };
    const double taus[] = { 10, 4, 6, 20 }; // Δt / 0,5 s
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(system.seen[k].duration.value(), durations[k]) << k;
        EXPECT_EQ(system.seen[k].speedChange.value(), changes[k]) << k;
        EXPECT_EQ(system.seen[k].k, signs[k]) << k;
        EXPECT_EQ(system.seen[k].tau.value(), taus[k]) << k;
        EXPECT_FALSE(system.seen[k].steady) << k;
    }
    EXPECT_EQ(system.seen[1].nu2.value(), 1);
    EXPECT_EQ(d.pauseTime, 14);
    EXPECT_EQ(d.usefulEnergy, 630);
    EXPECT_EQ(d.stretchPower[0], 300);
    EXPECT_EQ(d.stretchTorque[2], 3);
    EXPECT_EQ(d.stretchI2t[3], 4);
    EXPECT_EQ(d.stretchLoss[5], 0);
    EXPECT_EQ(d.totalLoss, 40);
    EXPECT_EQ(d.totalEnergy, 900);
    EXPECT_EQ(d.cycleWorkTime, 4);
    EXPECT_EQ(d.sumBetaT, 4);

    const std::vector<std::string>& lines = memo.lines();
    ASSERT_EQ(lines.size(), 6 * 5 + 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
        std::vector<std::string>({ "Ап1=10 Дж", "Рэ1=300 Вт", "Iэ1=2 А", "Ту1=1 c", "Wт1=0 рад/с" }));
    EXPECT_EQ(lines[19], "Wт4=-60 рад/с");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 25, lines.begin() + 30),
        std::vector<std::string>({ "Ап6=0 Дж", "Рэ6=0 Вт", "Iэ6=0 А", "Ту6=0 c", "Wт6=0 рад/с" }));
    EXPECT_EQ(lines.back(), "К.П.Д.=94 %");
}

struct AccelerationCase {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double allowed;
    std::deque<std::string> answers;
    DutyCycleEnd end;
    std::size_t questions;
    std::size_t lines; // lines of the stretches that passed, and of the cycle's end
};

void PrintTo(const AccelerationCase& row, std::ostream* out)
{
    *out << row.name;
}

class AccelerationCheckTest : public testing::TestWithParam<AccelerationCase> { };

// ε = Δw / Δt, or 0 for a run at one speed; above Edop the question stops the walk.
TEST_P(AccelerationCheckTest, AsksWhenAStretchDemandsMoreThanAllowed)
{
    DcWorkingData d = DataWithPoints(GetParam().points);
    d.allowedAcceleration = GetParam().allowed;
    FixedSystem system;
    drive::ScriptedPrompter prompter(GetParam().answers);
    drive::LineBuffer memo;
    EXPECT_EQ(dcdrive::RunDutyCycle(d, system, false, prompter, memo), GetParam().end);
    ASSERT_EQ(prompter.questions().size(), GetParam().questions);
    for (const auto& question : prompter.questions())
        EXPECT_EQ(question.text, dcdrive::kAccelerationQuestion);
    EXPECT_EQ(memo.lines().size(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Stretches, AccelerationCheckTest,
    testing::Values(
        // Start and stop demand 20 1/s²; the run at 100 1/s between them demands none.
        AccelerationCase { "steady_run_demands_no_acceleration",
            { { 0, 0 }, { 5, 100 }, { 7, 100 }, { 12, 0 }, { 15.7, 0 } }, 40, {}, DutyCycleEnd::Completed, 0,
            4 * 5 + 4 },
        AccelerationCase { "start_to_100_in_2_s_demands_50", { { 0, 0 }, { 2, 100 } }, 40, { "y" },
            DutyCycleEnd::AccelerationYes, 1, 0 },
        AccelerationCase { "reversal_from_100_in_2_s_demands_50", { { 0, 0 }, { 5, 100 }, { 7, -100 } }, 40,
            { "n" }, DutyCycleEnd::AccelerationNo, 1, 5 },
        AccelerationCase { "standstill_is_checked_too", { { 0, 0 }, { 2, 0 } }, -1, { "n" },
            DutyCycleEnd::AccelerationNo, 1, 0 }),
    drivetest::CaseName());

// Δw / Δt is evaluated before a run at one speed is given ε = 0, so a zero duration stops the
// walk whether the speed changes or not; the message names the stretch.
TEST(RunDutyCycle, AZeroDurationStopsWithTheDivisionErrorAndKeepsEarlierLines)
{
    for (const double speed : { 50.0, 100.0 }) {
        DcWorkingData d = DataWithPoints({ { 0, 0 }, { 5, 100 }, { 5, speed }, { 9, 0 } });
        FixedSystem system;
        drive::ScriptedPrompter prompter;
        drive::LineBuffer memo;
        try {
            dcdrive::RunDutyCycle(d, system, false, prompter, memo);
            ADD_FAILURE() << "no arithmetic error at " << speed;
        } catch (const drive::ArithmeticError& e) {
            EXPECT_STREQ(e.what(), "Деление на ноль, участок №2") << speed;
        }
        EXPECT_EQ(memo.lines().size(), 5u) << speed;
        EXPECT_EQ(d.stretchPower[1], 0) << speed;
    }
}

// τ = Δt / Tм comes before the acceleration check: a zero Tм stops the walk there.
TEST(RunDutyCycle, AZeroTimeConstantStopsBeforeTheAccelerationQuestion)
{
    DcWorkingData d = DataWithPoints({ { 0, 0 }, { 5, 100 } });
    d.mechTimeConstant = 0;
    d.allowedAcceleration = 1;
    FixedSystem system;
    drive::ScriptedPrompter prompter({ "n" });
    drive::LineBuffer memo;
    EXPECT_THROW(dcdrive::RunDutyCycle(d, system, false, prompter, memo), drive::ArithmeticError);
    EXPECT_TRUE(prompter.questions().empty());
}

// Nothing worked and nothing lost: К.П.Д. 0, and the heating current divides by the zero Σ B·t.
TEST(RunDutyCycle, ASinglePointDividesByTheZeroWorkingTime)
{
    DcWorkingData d = DataWithPoints({ { 0, 0 } });
    FixedSystem system;
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    EXPECT_THROW(dcdrive::RunDutyCycle(d, system, false, prompter, memo), drive::ArithmeticError);
    EXPECT_EQ(d.efficiency, 0);
    EXPECT_EQ(memo.lines(), std::vector<std::string>({ "Асум=0 Дж", "Рэ.сум=0 Вт" }));
}

struct DurationCase {
    const char* name;
    double startSpeed, endSpeed;
    double time; // s, by hand
};

void PrintTo(const DurationCase& row, std::ostream* out)
{
    *out << row.name;
}

class TransientTimeTest : public testing::TestWithParam<DurationCase> { };

// J = 0,1, Mmax = K * Mн = 2 * 10 whatever ν² (here 0,25), Мс = 10, Δw = 100: speeding up
// 0,1 * 100 / (20 - 10), slowing down 10 / (20 + 10), and between equal magnitudes
// 2 * 0,1 * 100 * 20 / (20² - 10²), the sum of the two.
TEST_P(TransientTimeTest, UsesTheCurrentLimitTorque)
{
    DcWorkingData d;
    d.totalInertia = 0.1;
    d.overloadFactor = 2;
    d.nominalTorque = 10;
    d.staticLoadTorque = 10;
    DutyStretch s;
    s.startSpeed = GetParam().startSpeed;
    s.endSpeed = GetParam().endSpeed;
    s.speedChange = 100;
    s.nu2 = 0.25;
    EXPECT_EQ(dcdrive::MaxDynamicTorque(d).value(), 20);
    EXPECT_PRINTED(dcdrive::TransientTime(d, s).value(), GetParam().time, 6);
}

INSTANTIATE_TEST_SUITE_P(Transients, TransientTimeTest,
    testing::Values(DurationCase { "speeding_up", 0, 100, 1 },
        DurationCase { "slowing_down", 100, 0, 0.333333 },
        DurationCase { "equal_magnitudes_is_braking_plus_accelerating", 100, 100, 1.333333 }),
    drivetest::CaseName());

struct FinishCase {
    const char* name;
    std::function<void(DcWorkingData&)> change;
    bool finished;
    std::vector<std::string> notices;
    std::vector<std::string> lines;
};

void PrintTo(const FinishCase& row, std::ostream* out)
{
    *out << row.name;
}

class FinishDutyCycleTest : public testing::TestWithParam<FinishCase> { };

// 3000 J of shaft work and 1000 J lost (4000 J drawn), a heating current of 10 A and 40 % worked against 40 %
// rated.
TEST_P(FinishDutyCycleTest, ChecksTheCycleAndWritesItsLines)
{
    DcWorkingData d;
    d.totalEnergy = 4000;
    d.usefulEnergy = 3000;
    d.totalLoss = 1000;
    d.sumI2t = 400;
    d.sumBetaT = 4;
    d.cycleWorkTime = 40;
    d.pauseTime = 60;
    d.ratedDutyFactor = 40;
    d.nominalCurrent = 10;
    GetParam().change(d);
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    EXPECT_EQ(dcdrive::FinishDutyCycle(d, false, prompter, memo), GetParam().finished);
    EXPECT_EQ(prompter.notices(), GetParam().notices);
    EXPECT_EQ(memo.lines(), GetParam().lines);
    EXPECT_EQ(d.efficiency, 0.75);
}

INSTANTIATE_TEST_SUITE_P(EndOfCycle, FinishDutyCycleTest,
    testing::Values(
        FinishCase { "efficiency_0_75_prints_75_and_current_equal_to_nominal_passes", [](DcWorkingData&) {},
            true, {}, { "Асум=1000 Дж", "Рэ.сум=4000 Вт", "Эквивалентный ток Iэ=10 A", "К.П.Д.=75 %" } },
        FinishCase { "current_above_nominal_fails_heating_and_goes_on",
            [](DcWorkingData& d) { d.nominalCurrent = 9.5; }, true, { "ЭД не проходит по тепловому режиму" },
            { "Асум=1000 Дж", "Рэ.сум=4000 Вт", "Эквивалентный ток Iэ=10 A",
                "ЭД не проходит по тепловому режиму4000 Вт", "Iэ=10 А > Iн=9,5 A", "К.П.Д.=75 %" } },
        FinishCase { "duty_deviation_of_10_passes",
            [](DcWorkingData& d) {
                d.cycleWorkTime = 50;
                d.pauseTime = 50;
                d.nominalCurrent = 20;
            },
            true, {}, { "Асум=1000 Дж", "Рэ.сум=4000 Вт", "Эквивалентный ток Iэ=11 A", "К.П.Д.=75 %" } },
        FinishCase { "duty_deviation_above_10_ends_the_calculation",
            [](DcWorkingData& d) {
                d.cycleWorkTime = 50.1;
                d.pauseTime = 49.9;
            },
            false, { "ЭД не проходит по ПВ,% ! ПВр=50,6%ПВд=40,5%" },
            { "Асум=1000 Дж", "Рэ.сум=4000 Вт", "ЭД не проходит по ПВ,% ! ПВр=50,6%ПВд=40,5%" } }),
    drivetest::CaseName());

// Whole values keep the integer form; the others are rounded to 4 significant digits and
// written in the general form, so no input is misstated as a truncated integer.
TEST(FormatSourceValue, WholeValuesAsIntegersOthersToFourSignificantDigits)
{
    const std::pair<double, const char*> cases[] = {
        { 220, "220" },
        { 4000, "4000" },
        { -3, "-3" },
        { 0, "0" },
        { 0.12, "0,12" },
        { 4000.0 / 157, "25,48" }, // Mн of a 4 kW, 157 1/s motor
        { 1.1 * (0.9 + 1), "2,09" }, // Ra, with the rounding error of the product
        { 2.5, "2,5" },
        { 1.57, "1,57" },
        { 0.3, "0,3" },
        { 11.763236, "11,76" },
        { 0.99996, "1" },
        { -0.0004567891, "-0,0004568" },
        { 12345.6, "12350" },
        { 1.234567e-6, "1,235E-6" },
    };
    for (const auto& [value, printed] : cases)
        EXPECT_EQ(dcdrive::FormatSourceValue(value), printed) << value;
}

} // namespace
