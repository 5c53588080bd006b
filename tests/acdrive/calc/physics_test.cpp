// Physical bounds every AC method must keep, whatever its own loss model: a table of drives that
// can be checked by hand, each row naming the drive and the bound, and random ordinary drives.
// The limits come from physics (energy balance, the air gap, the slip), not from the methods.

#include "acdrive/calc/commands.h"
#include "acdrive/calc/sliprule.h"
#include "acdrive/calc/stretchwalk.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace acdrive;
using namespace actest;

// E of stretch i: P1 over its duration.
double DrawnEnergy(const AcWorkingData& d, int i)
{
    return d.stretchActivePower[i] * (d.tachoPoints[i + 1].time - d.tachoPoints[i].time);
}

// The checks, each with the row's limit.
void LossesAndDrawNotNegative(const AcWorkingData& d, int i, double)
{
    EXPECT_GE(d.stretchLosses[i], 0);
    EXPECT_GE(d.stretchActivePower[i], 0);
    EXPECT_LE(d.stretchEfficiency[i], 1);
}
void DrawsAtLeast(const AcWorkingData& d, int i, double airGapEnergy)
{
    EXPECT_GE(DrawnEnergy(d, i), airGapEnergy);
}
void EfficiencyAtMost(const AcWorkingData& d, int i, double limit)
{
    EXPECT_GT(d.stretchEfficiency[i], 0);
    EXPECT_LE(d.stretchEfficiency[i], limit);
}
void ReturnsAtMost(const AcWorkingData& d, int i, double brakingShare)
{
    EXPECT_LE(-DrawnEnergy(d, i), brakingShare);
}
void ShaftFedHeatAtMost(const AcWorkingData& d, int i, double brakingShare)
{
    EXPECT_GE(DrawnEnergy(d, i), 0);
    EXPECT_LE(d.stretchLosses[i] - DrawnEnergy(d, i), brakingShare);
}
// Q1 within a factor 3 of the mains-fed motor's Q1 on the same stretch.
void ReactiveNearTheMainsFed(const AcWorkingData& d, int i, double)
{
    AcWorkingData mains = d;
    drive::ScriptedPrompter p;
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, mains, p, pane);
    const double ratio = d.stretchReactivePower[i] / mains.stretchReactivePower[i];
    EXPECT_LT(ratio, 3);
    EXPECT_GT(ratio, 1.0 / 3);
}

struct BoundRow {
    const char* name; // the drive and the bound
    AcCommand command;
    bool woundRotor;
    std::vector<TachoPoint> points; // 30 N*m unless torque says otherwise, 0.5 kg*m^2
    double torque;
    std::vector<std::string> answers;
    int stretch;
    void (*check)(const AcWorkingData&, int, double);
    double limit; // by hand
};

class PhysicsTable : public ::testing::TestWithParam<BoundRow> { };

TEST_P(PhysicsTable, HoldsTheBound)
{
    const BoundRow& r = GetParam();
    AcWorkingData d = r.woundRotor ? WoundRotorSample() : CageSample();
    if (r.command == AcCommand::MultiSpeed) {
        d.multiSpeed = true;
        d.speedCount = 2;
    }
    SetDiagram(d, r.points, r.torque);
    drive::ScriptedPrompter p({ r.answers.begin(), r.answers.end() });
    drive::LineBuffer pane;
    RunCalculationCommand(r.command, d, p, pane);
    EXPECT_EQ(p.remainingAnswers(), 0u);
    r.check(d, r.stretch, r.limit);
}

// A stop 98 -> 0 1/s in 2 s under 30 N*m: the load alone stops the drive sooner (in 1.63 s).
const std::vector<TachoPoint> kSlowStop = { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5, 0 } };
// A reversal 98 -> -98 1/s in 4 s braking for 3 s: slower than coasting (0.5 * 98 / 3 < 30).
const std::vector<TachoPoint> kSlowReversal = { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 7, -98 } };
// The sample's start: M = 0.5 * 98 / 0.576 + 30 = 115.069 N*m, air-gap energy
// M * 104.7 * 0.576 = 6939.52 J.
const std::vector<TachoPoint> kSampleStart = { { 0, 0 }, { 0.576, 98 }, { 5.5, 98 } };
constexpr double kStartAirGap = 6939.52;
// A slow-down 98 -> 50 1/s in 4.8 s under 30 N*m: the motor gives 25 N*m, air-gap energy
// 25 * 104.7 * 4.8 = 12564 J.
const std::vector<TachoPoint> kSlowDown = { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 7.8, 50 } };
// A steady run at 50 1/s, under rotor-resistance control: no efficiency above 1 - s = 50 / 104.7.
const std::vector<TachoPoint> kHalfSpeed = { { 0, 50 }, { 5, 50 } };
constexpr double kHalfSpeedLimit = 50 / 104.7;
// The sample's stop 98 -> 0 1/s in 0.5 s: 2401 J stored, the motor's braking share (98 - 30) / 98
// of it 1666 J.
const std::vector<TachoPoint> kSampleStop = { { 0, 0 }, { 0.576, 98 }, { 5.5, 98 }, { 6, 0 } };

INSTANTIATE_TEST_SUITE_P(Bounds, PhysicsTable,
    ::testing::Values(
        // Losses >= 0 and P1 >= 0 on stops slower than coasting, every method.
        BoundRow { "mains_dc_injection_slow_stop_losses_and_draw_not_negative", AcCommand::Mains, false,
            kSlowStop, 30, { "1", "10" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "mains_plugging_slow_stop_losses_and_draw_not_negative", AcCommand::Mains, false,
            kSlowStop, 30, { "2" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "rheostat_plugging_slow_stop_losses_and_draw_not_negative", AcCommand::Rheostat, true,
            kSlowStop, 30, { "0,5", "1", "0,5", "2", "0,5" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "regulator_slow_stop_losses_and_draw_not_negative", AcCommand::VoltageRegulator, true,
            kSlowStop, 30, { "1", "1", "0" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "frequency_voltage_inverter_slow_stop_losses_and_draw_not_negative", AcCommand::Frequency,
            false, kSlowStop, 30, { "", "2", "2", "1" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "pulse_slow_stop_losses_and_draw_not_negative", AcCommand::Pulse, true, kSlowStop, 30,
            { "1", "2", "1" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "multispeed_dc_injection_slow_stop_losses_and_draw_not_negative", AcCommand::MultiSpeed,
            false, kSlowStop, 30, { "1", "10" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "multispeed_plugging_slow_stop_losses_and_draw_not_negative", AcCommand::MultiSpeed, false,
            kSlowStop, 30, { "2" }, 3, LossesAndDrawNotNegative, 0 },
        // Reversals slower than coasting: losses >= 0, P1 >= 0, efficiency <= 1 (their P2 is the
        // acceleration part's, P1 the whole stretch's).
        BoundRow { "mains_slow_reversal_losses_and_draw_not_negative", AcCommand::Mains, false, kSlowReversal,
            30, { "3" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "rheostat_slow_reversal_losses_and_draw_not_negative", AcCommand::Rheostat, true,
            kSlowReversal, 30, { "0", "1", "0", "0", "3" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "regulator_slow_reversal_losses_and_draw_not_negative", AcCommand::VoltageRegulator, true,
            kSlowReversal, 30, { "1", "1", "0", "3" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "frequency_slow_reversal_losses_and_draw_not_negative", AcCommand::Frequency, false,
            kSlowReversal, 30, { "", "1", "3" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "pulse_slow_reversal_losses_and_draw_not_negative", AcCommand::Pulse, true, kSlowReversal,
            30, { "2", "2", "1", "3" }, 3, LossesAndDrawNotNegative, 0 },
        BoundRow { "multispeed_slow_reversal_losses_and_draw_not_negative", AcCommand::MultiSpeed, false,
            kSlowReversal, 30, { "3", "1", "98" }, 3, LossesAndDrawNotNegative, 0 },
        // Motoring stretches draw at least the air-gap energy M * w0 * T.
        BoundRow { "mains_start_draws_the_air_gap_energy", AcCommand::Mains, false, kSampleStart, 30, {}, 1,
            DrawsAtLeast, kStartAirGap },
        BoundRow { "rheostat_start_with_added_resistance_draws_the_air_gap_energy", AcCommand::Rheostat, true,
            kSampleStart, 30, { "1", "1", "1" }, 1, DrawsAtLeast, kStartAirGap },
        BoundRow { "regulator_start_draws_the_air_gap_energy", AcCommand::VoltageRegulator, true,
            kSampleStart, 30, { "2", "1", "0" }, 1, DrawsAtLeast, kStartAirGap },
        BoundRow { "pulse_start_draws_the_air_gap_energy", AcCommand::Pulse, true, kSampleStart, 30,
            { "2", "2", "1" }, 1, DrawsAtLeast, kStartAirGap },
        BoundRow { "mains_slow_down_draws_the_air_gap_energy", AcCommand::Mains, false, kSlowDown, 30, {}, 3,
            DrawsAtLeast, 12564 },
        BoundRow { "regulator_slow_down_draws_the_air_gap_energy", AcCommand::VoltageRegulator, true,
            kSlowDown, 30, { "2", "1", "0" }, 3, DrawsAtLeast, 12564 },
        BoundRow { "pulse_slow_down_draws_the_air_gap_energy", AcCommand::Pulse, true, kSlowDown, 30,
            { "2", "2", "1" }, 3, DrawsAtLeast, 12564 },
        // Rotor-resistance control cannot beat 1 - s.
        BoundRow { "pulse_half_speed_efficiency_below_one_minus_slip", AcCommand::Pulse, true, kHalfSpeed, 30,
            { "2", "2", "1" }, 1, EfficiencyAtMost, kHalfSpeedLimit },
        BoundRow { "rheostat_half_speed_efficiency_below_one_minus_slip", AcCommand::Rheostat, true,
            kHalfSpeed, 30, { "1" }, 1, EfficiencyAtMost, kHalfSpeedLimit },
        // Energy returned to the supply: at most the motor's braking share of the stored energy.
        BoundRow { "frequency_voltage_inverter_returns_at_most_the_braking_share", AcCommand::Frequency,
            false, kSampleStop, 30, { "", "2", "2", "1" }, 3, ReturnsAtMost, 1666 },
        // 150 -> 100 1/s in 0.5 s on the first speed: 3125 J released, the motor's share 20 / 50.
        BoundRow { "multispeed_regenerative_stage_returns_at_most_the_braking_share", AcCommand::MultiSpeed,
            false, { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 3.5, 100 } }, 30, { "1" }, 3, ReturnsAtMost, 1250 },
        // The rotor's heat of DC injection comes from the shaft: at most the braking share.
        BoundRow { "regulator_dc_injection_rotor_heat_at_most_the_braking_share", AcCommand::VoltageRegulator,
            true, kSampleStop, 30, { "2", "1", "0" }, 3, ShaftFedHeatAtMost, 1666 },
        // At the rated torque (132.654 N*m) the reactive power is of the mains-fed motor's order.
        BoundRow { "regulator_rated_torque_reactive_power_near_the_mains_fed", AcCommand::VoltageRegulator,
            false, { { 0, 98 }, { 10, 98 } }, 132.654, { "2", "1", "0" }, 1, ReactiveNearTheMainsFed, 0 },
        BoundRow { "pulse_rated_torque_reactive_power_near_the_mains_fed", AcCommand::Pulse, true,
            { { 0, 98 }, { 10, 98 } }, 132.654, { "2", "2", "1" }, 1, ReactiveNearTheMainsFed, 0 }),
    drivetest::CaseName());

// The slip at a given torque inverts the refined torque curve
// M / Mcr = 2 * (1 + a * scr) / (s / scr + scr / s + 2 * a * scr), a = R1 / R2', on its stable branch.
TEST(SlipFromTorque, InvertsTheRefinedTorqueCurve)
{
    MotorParameters sample = WoundRotorSample().motor;
    // 110 kW, 2970 1/min, Mmax / Mn 2.4: R1 0.029, R2' 0.011 Ohm, scr 0.049, Mcr 2.4 * 353.7 N*m.
    MotorParameters large = sample;
    large.statorResistance = 0.029;
    large.rotorResistance = 0.011;
    large.criticalSlip = 0.049;
    large.criticalTorque = 2.4 * 110000 / (2970 * 2 * 3.14159265358979 / 60);
    for (const MotorParameters& m : { sample, large }) {
        const double scr = m.criticalSlip;
        const double a = m.statorResistance / m.rotorResistance;
        EXPECT_NEAR(SlipFromTorque(m, m.criticalTorque).value(), scr, 1e-9);
        for (double share : { 0.02, 0.2, 0.5, 0.9 }) {
            const double s = share * scr;
            const double torque = m.criticalTorque * 2 * (1 + a * scr) / (s / scr + scr / s + 2 * a * scr);
            EXPECT_NEAR(SlipFromTorque(m, torque).value(), s, 1e-9 * scr) << share;
        }
    }
    // The sample motor at 30 N*m, at its rated 132.654 N*m and at 300 N*m.
    EXPECT_PRINTED(SlipFromTorque(sample, 30).value(), 0.011425, 6);
    EXPECT_PRINTED(SlipFromTorque(sample, 132.654).value(), 0.05415, 5);
    EXPECT_PRINTED(SlipFromTorque(sample, 300).value(), 0.154, 3);
}

// Answers the questions of any AC method for a random drive: zero added resistances, direct
// starts, a braking time of `brakingShare` of the reversal, a random braking kind, ordinary
// converter and motor figures.
class RandomDriveAnswers : public drive::Prompter {
public:
    RandomDriveAnswers(const AcWorkingData& d, std::mt19937& random, double brakingShare)
        : d_(d)
        , random_(random)
        , brakingShare_(brakingShare)
    {
    }

    std::string AskNumber(const std::string& question) override
    {
        const int i = StretchOf(question);
        const double t = i == 0 ? 0 : d_.tachoPoints[i + 1].time - d_.tachoPoints[i].time;
        if (Has(question, "постоянного тока"))
            return "10";
        if (Has(question, "Крит. момент"))
            return "100";
        if (Has(question, "трансформации"))
            return "2";
        if (Has(question, "Коэфф"))
            return "0,9";
        if (Has(question, "торможения") || Has(question, "Торм.противовкл"))
            return Decimal(t * brakingShare_); // a reversal's braking (or plugging) time
        if (Has(question, "Время пуска"))
            return Decimal(t * (1 - brakingShare_)); // the multi-speed reversal's acceleration stage
        if (Has(question, "Конечная скорость"))
            return Decimal(std::abs(d_.tachoPoints[i + 1].speed));
        return "0"; // the added resistances
    }
    bool AskChoice(const std::string& question, const std::string&, const std::string&) override
    {
        if (Has(question, "Пуск") || Has(question, "Разгон") || Has(question, "рекуперативное"))
            return Has(question, "Разгон") || Has(question, "Пуск"); // direct; no regenerative stop
        return random_() % 2 == 0;
    }
    bool AskYesNo(const std::string&) override { return true; }
    void ShowNotice(const std::string&) override { }

private:
    static bool Has(const std::string& text, const char* part)
    {
        return text.find(part) != std::string::npos;
    }
    static std::string Decimal(double v)
    {
        std::string s = std::to_string(v);
        for (char& c : s)
            if (c == '.')
                c = ',';
        return s;
    }
    static int StretchOf(const std::string& question)
    {
        for (const char* mark : { "№", "участок " }) {
            const std::size_t at = question.find(mark);
            if (at != std::string::npos) {
                const std::size_t digits = at + std::string(mark).size();
                if (digits < question.size() && std::isdigit(static_cast<unsigned char>(question[digits])))
                    return std::stoi(question.substr(digits));
            }
        }
        return 0;
    }

    const AcWorkingData& d_;
    std::mt19937& random_;
    double brakingShare_;
};

// A number in [low, high) from the generator's raw output (the same on every platform).
double Between(std::mt19937& random, double low, double high)
{
    return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
}

struct MethodCase {
    const char* name;
    AcCommand command;
    bool woundRotor;
};

class RandomDrives : public ::testing::TestWithParam<MethodCase> { };

// Ordinary drives: speeds below the synchronous speed, torques up to the rated torque, stretches
// of 1 to 5 s, reversals braking for 20 to 80 % of their time. Every stretch keeps losses >= 0,
// |cos(phi)| <= 1, efficiency <= 1 and, where P1 and P2 are means over the same time (not a
// reversal, not a multi-speed regenerative braking), P1 >= P2.
TEST_P(RandomDrives, KeepThePhysicalBounds)
{
    std::mt19937 random(20261213);
    for (int drive = 0; drive < 60; ++drive) {
        AcWorkingData d = GetParam().woundRotor ? WoundRotorSample() : CageSample();
        if (GetParam().command == AcCommand::MultiSpeed) {
            d.multiSpeed = true;
            d.speedCount = 1; // one step: every speed is driven on it
            d.stepParameters[1] = d.motor;
        }
        std::vector<TachoPoint> points = { { 0, 0 } };
        double time = 0;
        const int count = 4 + static_cast<int>(random() % 4);
        for (int k = 1; k < count; ++k) {
            time += Between(random, 1, 5);
            double speed = random() % 4 == 0 ? 0 : Between(random, 10, 100);
            if (random() % 3 == 0)
                speed = -speed;
            points.push_back({ time, speed });
        }
        SetPoints(d, points);
        for (int k = 1; k < count; ++k)
            d.stretchLoads[k] = { Between(random, 0, 132), Between(random, 0.1, 1) };
        RandomDriveAnswers answers(d, random, Between(random, 0.2, 0.8));
        drive::LineBuffer pane;
        RunCalculationCommand(GetParam().command, d, answers, pane);

        for (int i = 1; i < count; ++i) {
            const std::string where = "drive " + std::to_string(drive) + ", stretch " + std::to_string(i);
            EXPECT_GE(d.stretchLosses[i], 0) << where;
            EXPECT_LE(std::abs(d.stretchPowerFactor[i]), 1) << where;
            EXPECT_LE(d.stretchEfficiency[i], 1 + 1e-12) << where;
            const bool returning = d.stretchLabels[i].find("рекуперативное") != std::string::npos;
            if (!returning && ClassifyStretch(points[i - 1].speed, points[i].speed) != kReversal) {
                EXPECT_GE(d.stretchActivePower[i], d.stretchShaftPower[i] - 1e-9) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RandomDrives,
    ::testing::Values(MethodCase { "mains", AcCommand::Mains, false },
        MethodCase { "rheostat", AcCommand::Rheostat, true },
        MethodCase { "regulator", AcCommand::VoltageRegulator, true },
        MethodCase { "frequency", AcCommand::Frequency, false },
        MethodCase { "pulse", AcCommand::Pulse, true },
        MethodCase { "multispeed", AcCommand::MultiSpeed, false }),
    drivetest::CaseName());

} // namespace
