#pragma once

// The energy-balance invariants of an AC method's stretches, evaluated on the figures the method
// left (its completed run) and the drive it ran on. With a motor torque M = Mc + J·(ωb − ωa)/T
// (the load taken as opposing the motion, as the methods take it), a stretch is motoring when it
// is not a reversal, the drive moves and M > 0. Then:
// - losses ΔA ≥ 0 on every stretch;
// - E = P1·T ≥ the energy crossing the air gap, M·ω0·T for a motor fed at the mains frequency
//   (the frequency converter and the multi-speed motor: the mechanical energy M·(ωa + ωb)/2·T,
//   which the air-gap energy exceeds by the rotor copper losses);
// - 0 ≤ η ≤ 1 and P1 ≥ P2;
// - under rotor-resistance control (rheostat, pulse) on a start or a steady run, η ≤ 1 − s, s the
//   least slip of the stretch: the rotor turns the share s of the air-gap power into heat;
// - on every stretch, the energy returned to the mains (−E when E < 0) is at most the kinetic
//   energy the stretch gives up (J·ωa²/2 on a reversal, J·(ωa² − ωb²)/2 otherwise).

#include "acdrive/data/workingdata.h"
#include "common/energybalance.h"

#include <vector>

namespace acdrive {

// The invariants of every stretch of a completed run of method 1 .. 6 on `drive`; a stretch
// without its points in `drive` is left out.
std::vector<drive::StretchBalance> CheckEnergyBalance(
    int method, const CompletedRun& run, const DriveDescription& drive);

} // namespace acdrive
