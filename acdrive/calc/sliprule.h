#pragma once

#include "acdrive/data/workingdata.h"
#include "common/real.h"

namespace acdrive {

// The slip at which the motor develops torque M, from its critical slip and torque: the inverse
// of the refined torque curve M / Mcr = 2 * (1 + a * scr) / (s / scr + scr / s + 2 * a * scr) on
// its stable branch, with a = R1 / R2', A = scr * ((Mcr / M) * (1 + a * scr) - a * scr), the slip
// is A - sqrt(A^2 - scr^2); scr at M = Mcr. A zero torque divides by zero; a torque above Mcr
// (no real slip) is an invalid operation.
drive::Real SlipFromTorque(const MotorParameters& motor, drive::Real torque);

} // namespace acdrive
