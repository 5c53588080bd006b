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

// Synchronous speed left 0 and a start of zero duration: the start slip sa = 1 - 0/0 comes
// before the torque M = (wb - wa) * J / 0 + Mc that is checked first.
AcWorkingData MainsStartOfZeroDurationWithoutSynchronousSpeed()
{
    AcWorkingData d = CageSample();
    d.motor.synchronousSpeed = 0;
    d.tachoPoints[2].time = 0;
    return d;
}

// A deceleration above synchronous speed, 130 to 110 1/s, in zero time: Mdec = 20 * J / 0 of
// the braking step comes before the deceleration's log term -ln(1 - 110 / 104.7), which the
// losses formula meets first.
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
// 0: the stage torque M = 150 * J / 0 + Mc comes before the start slip sA = 1 - 0/0, which the
// start's losses formula meets first.
AcWorkingData MultiSpeedStartOfZeroDurationWithoutSynchronousSpeed()
{
    AcWorkingData d = TwoSpeedSample();
    d.stepParameters[2].synchronousSpeed = 0;
    SetPoints(d, { { 0, 0 }, { 0, 150 } });
    return d;
}

INSTANTIATE_TEST_SUITE_P(Table, TwoFaultingSteps,
    ::testing::Values(
        TwoFaultCase { "mains_start_slip_before_start_torque", AcCommand::Mains,
            MainsStartOfZeroDurationWithoutSynchronousSpeed, {},
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №1" },
        TwoFaultCase { "regulator_deceleration_torque_before_log_term", AcCommand::VoltageRegulator,
            RegulatorDecelerationAboveSynchronousSpeedInZeroTime, { "2", "0,95", "0" },
            "Деление на ноль, участок №1" },
        TwoFaultCase { "frequency_circuit_coefficient_before_steady_run", AcCommand::Frequency,
            FrequencyWithoutMagnetizingReactance, { "", "1" }, "Деление на ноль" },
        TwoFaultCase { "pulse_braking_ratio_before_magnetizing_current", AcCommand::Pulse,
            PulseWithoutMagnetizingAndRotorReactance, { "2", "2" }, "Деление на ноль" },
        TwoFaultCase { "multispeed_stage_torque_before_stage_slip", AcCommand::MultiSpeed,
            MultiSpeedStartOfZeroDurationWithoutSynchronousSpeed, { "1" }, "Деление на ноль, участок №1" }),
    drivetest::CaseName());

} // namespace
