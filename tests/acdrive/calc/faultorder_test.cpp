// Every AC method stops at the first of its steps that faults, in the order the method writes
// them, even where a later step's result is used before the earlier one's.

#include "acdrive/calc/commands.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;

struct TwoFaultCase {
    const char* name;
    AcCommand command;
    AcWorkingData (*data)();
    std::vector<std::string> answers;
    const char* message; // the earlier step's
};

class TwoFaultingSteps : public ::testing::TestWithParam<TwoFaultCase> { };

TEST_P(TwoFaultingSteps, TheEarlierStepsMessageWins)
{
    AcWorkingData d = GetParam().data();
    ExpectStops(GetParam().command, d, GetParam().answers, GetParam().message);
}

// Synchronous speed left 0 and a start of zero duration: the start's 98 1/s lies above the
// synchronous speed, refused before the start slip sa = 1 - 0/0 and the torque
// M = (wb - wa) * J / 0 + Mc.
AcWorkingData MainsStartOfZeroDurationWithoutSynchronousSpeed()
{
    AcWorkingData d = CageSample();
    d.motor.synchronousSpeed = 0;
    d.tachoPoints[2].time = 0;
    return d;
}

// A deceleration above synchronous speed, 130 to 110 1/s, in zero time: refused before
// Mdec = 20 * J / 0 and the deceleration's log term -ln(1 - 110 / 104.7).
AcWorkingData RegulatorDecelerationAboveSynchronousSpeedInZeroTime()
{
    AcWorkingData d = WoundRotorSample();
    SetDiagram(d, { { 0, 130 }, { 0, 110 } }, 30);
    return d;
}

// Magnetizing reactance left 0 and a steady run of zero duration: the circuit coefficient
// kA = R2 / Xm of the run's constants comes before the steady run's P1 = 0 / 0, although no
// stretch uses kA.
AcWorkingData FrequencyWithoutMagnetizingReactance()
{
    AcWorkingData d = CageSample();
    d.motor.magnetizingReactance = 0;
    d.tachoPoints[3].time = d.tachoPoints[2].time;
    return d;
}

// Magnetizing and rotor reactances left 0: the dynamic-braking ratio rho = k^2 * R2 / 0 comes
// before the rated magnetizing current Imn = 0 * I1n / 0, which the run stores first.
AcWorkingData PulseWithoutMagnetizingAndRotorReactance()
{
    AcWorkingData d = WoundRotorSample();
    d.motor.magnetizingReactance = 0;
    d.motor.rotorReactance = 0;
    return d;
}

// A direct start of zero duration to 150 1/s on a second speed whose synchronous speed was left
// 0: 150 1/s lies in no step's motoring band and above the second speed's 0, refused before the
// stage torque M = 150 * J / 0 + Mc and the start slip sA = 1 - 0/0.
AcWorkingData MultiSpeedStartOfZeroDurationWithoutSynchronousSpeed()
{
    AcWorkingData d = TwoSpeedSample();
    d.stepParameters[2].synchronousSpeed = 0;
    SetPoints(d, { { 0, 0 }, { 0, 150 } });
    return d;
}

INSTANTIATE_TEST_SUITE_P(Table, TwoFaultingSteps,
    ::testing::Values(
        // A speed above the synchronous speed is refused before any formula of the stretch.
        TwoFaultCase { "mains_speed_refusal_before_start_slip", AcCommand::Mains,
            MainsStartOfZeroDurationWithoutSynchronousSpeed, {},
            "Участок №1 - скорость выше синхронной скорости двигателя" },
        TwoFaultCase { "regulator_speed_refusal_before_deceleration_torque", AcCommand::VoltageRegulator,
            RegulatorDecelerationAboveSynchronousSpeedInZeroTime, { "2", "0,95", "0" },
            "Участок №1 - скорость выше синхронной скорости двигателя" },
        TwoFaultCase { "frequency_circuit_coefficient_before_steady_run", AcCommand::Frequency,
            FrequencyWithoutMagnetizingReactance, { "", "1" }, "Деление на ноль" },
        TwoFaultCase { "pulse_braking_ratio_before_magnetizing_current", AcCommand::Pulse,
            PulseWithoutMagnetizingAndRotorReactance, { "2", "2" }, "Деление на ноль" },
        TwoFaultCase { "multispeed_speed_refusal_before_stage_torque", AcCommand::MultiSpeed,
            MultiSpeedStartOfZeroDurationWithoutSynchronousSpeed, { "1" },
            "Участок №1 - скорость выше синхронной скорости двигателя" }),
    drivetest::CaseName());

} // namespace
