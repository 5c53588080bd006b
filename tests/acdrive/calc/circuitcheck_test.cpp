// The stretches of the AC methods beside the motor's own T-circuit: the mains-fed method at its
// rated point averages the same circuit and agrees with it; braking and pauses are not compared.

#include "acdrive/calc/circuitcheck.h"
#include "acdrive/calc/commands.h"
#include "acdrive/calc/motorcheck.h"
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace acdrive;

// The sample motor's circuit with a magnetizing reactance of `xm` and a nameplate taken from the
// circuit at the rated slip 6,4 %: the rated power is the circuit's shaft power, the efficiency
// leaves constant losses P0 = 300 W over the method's rated copper losses sN / (1 − sN)·kR·Pn.
MotorParameters MotorOfItsCircuit(double xm)
{
    MotorParameters m = actest::CageSample().motor;
    m.magnetizingReactance = xm;
    const double ratedTorque = CircuitAtSlip(m, m.ratedSlip).torque;
    const double pn = ratedTorque * m.synchronousSpeed * (1 - m.ratedSlip);
    const double copper = m.ratedSlip / (1 - m.ratedSlip) * (1 + m.statorResistance / m.rotorResistance) * pn;
    m.ratedPower = pn / 1000;
    m.ratedEfficiency = pn / (pn + 300 + copper);
    return m;
}

// The mains-fed method on one steady stretch of 10 s at the rated speed under the rated torque.
MethodCircuitCheck RatedRun(const MotorParameters& m)
{
    AcWorkingData d = actest::CageSample();
    d.motor = m;
    const double speed = m.synchronousSpeed * (1 - m.ratedSlip);
    const double torque = 1000 * m.ratedPower / speed;
    actest::SetDiagram(d, { { 0, speed }, { 10, speed } }, torque);
    drive::ScriptedPrompter p;
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Mains, d, p, pane);
    EXPECT_TRUE(d.completedRuns[1].has_value());
    return CheckAgainstCircuit(1, *d.completedRuns[1], d.comparedDrive);
}

TEST(CircuitCheck, MainsFedAtItsRatedPointAgreesWithTheCircuitWithinOnePercent)
{
    const MethodCircuitCheck check = RatedRun(MotorOfItsCircuit(60));
    ASSERT_EQ(check.stretches.size(), 1u);
    const StretchCircuitCheck& s = check.stretches[0];
    ASSERT_TRUE(s.circuit) << s.note;
    // η, cos φ, P1 within 1 %.
    for (int f = 0; f < 3; ++f) {
        ASSERT_TRUE(s.deviation[f]) << f;
        EXPECT_LT(std::fabs(*s.deviation[f]), 1.0) << "figure " << f;
    }
    // The method draws its reactive energy as tan φ·E, its constant losses included, so its Q1
    // exceeds the circuit's by P0 over the circuit's own power drawn.
    const double circuitPower = s.circuit->activePower - 300;
    EXPECT_NEAR(*s.deviation[3], 300 / circuitPower * 100, 0.2);
    // Its losses lack the magnetizing current's stator copper loss 3·(I1² − I2²)·R1, which kR
    // leaves out.
    EXPECT_LT(*s.deviation[4], 0);
}

TEST(CircuitCheck, TheMainsFedPowerFactorIsTheCircuitsOwnAtTheSampleCircuit)
{
    // With the sample's magnetizing reactance the magnetizing current is large, yet the power
    // factor is the same circuit's.
    const MethodCircuitCheck check = RatedRun(MotorOfItsCircuit(16.62));
    ASSERT_TRUE(check.stretches[0].circuit);
    EXPECT_LT(std::fabs(*check.stretches[0].deviation[1]), 1.0);
    EXPECT_TRUE(check.largestDeviation);
}

TEST(CircuitCheck, BrakingReversalAndPausesAreNotCompared)
{
    DriveDescription drive;
    drive.motor = actest::CageSample().motor;
    drive.points = { { 0, 0 }, { 1, 0 }, { 2, 98 }, { 3, -98 }, { 3.5, 0 } };
    drive.loads = { { 0, 0.5 }, { 30, 0.5 }, { 30, 0.5 }, { 30, 0.5 } };
    CompletedRun run;
    run.stretches = { { 1, "ожидание", 0, 0, 0, 0, 0, 0 }, { 1, "пуск", 0.2, 0.5, 9000, 9000, 1470, 2000 },
        { 1, "реверс", 0.1, 0.5, 9000, 9000, 1470, 3000 }, { 0.5, "торможение", 0, 1, 2, 0, 0, 100 } };
    const MethodCircuitCheck check = CheckAgainstCircuit(1, run, drive);
    ASSERT_EQ(check.stretches.size(), 4u);
    EXPECT_EQ(check.stretches[0].note, "пауза не сравнивается");
    EXPECT_TRUE(check.stretches[1].circuit) << check.stretches[1].note;
    EXPECT_EQ(check.stretches[2].note, "реверс не сравнивается");
    EXPECT_EQ(check.stretches[3].note, "торможение не сравнивается");
    EXPECT_FALSE(check.stretches[3].circuit);
    EXPECT_EQ(check.SummaryLine().rfind("расхождение со схемой замещения: до ", 0), 0u);
}

// Every method compares the sample drive's start and steady run (the stop is braking).
TEST(CircuitCheck, EveryMethodFindsAnOperatingPointOnTheSampleDrive)
{
    const AcWorkingData d = actest::WoundRotorSample();
    DriveDescription drive;
    drive.motor = d.motor;
    drive.points = { d.tachoPoints[1], d.tachoPoints[2], d.tachoPoints[3] };
    drive.loads = { d.stretchLoads[1], d.stretchLoads[2] };
    CompletedRun run;
    run.stretches = {
        { d.tachoPoints[2].time - d.tachoPoints[1].time, "пуск", 0.2, 0.5, 9000, 9000, 1470, 2000 },
        { d.tachoPoints[3].time - d.tachoPoints[2].time, "установившийся", 0.8, 0.8, 3600, 2700, 2940, 3000 }
    };
    for (int method = 1; method <= kMethodCount; ++method) {
        const MethodCircuitCheck check = CheckAgainstCircuit(method, run, drive);
        for (const StretchCircuitCheck& s : check.stretches) {
            ASSERT_TRUE(s.circuit) << "method " << method << " stretch " << s.number << ": " << s.note;
            EXPECT_GT(s.circuit->activePower, 0);
            EXPECT_GT(s.circuit->powerFactor, 0);
            EXPECT_LE(s.circuit->efficiency, 1);
        }
    }
}

} // namespace
