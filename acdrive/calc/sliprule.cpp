#include "acdrive/calc/sliprule.h"

namespace acdrive {

drive::Real SlipFromTorque(const MotorParameters& motor, drive::Real torque)
{
    using drive::Real;
    const Real scr = motor.criticalSlip;
    const Real a = Real(motor.statorResistance) / motor.rotorResistance;
    // The inverse of the refined torque curve M / Mcr = 2 * (1 + a * scr) / (s / scr + scr / s + 2 * a *
    // scr).
    const Real big = scr * ((Real(motor.criticalTorque) / torque) * (1 + a * scr) - a * scr);
    return big - drive::Sqrt(drive::Sqr(big) - drive::Sqr(scr));
}

} // namespace acdrive
