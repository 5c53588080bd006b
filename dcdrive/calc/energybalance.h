#pragma once

// The energy-balance invariants of a DC calculation, evaluated on the per-stretch results and the
// cycle totals it left in the data set: on every stretch that is not a standstill the losses
// Ап ≥ 0, their static part Aст ≥ 0 and the process time Ту ≥ 0 (a negative time is a transient
// the current limit cannot drive); over the cycle the load's work Wп ≥ 0 and 0 ≤ η ≤ 1.

#include "common/energybalance.h"
#include "dcdrive/data/workingdata.h"

#include <vector>

namespace dcdrive {

// The invariants of stretches 1 .. tachoPointCount - 1 (standstills left out) and, when
// `cycleDone` (the cycle's efficiency was computed), of the cycle as number 0 at the end.
std::vector<drive::StretchBalance> CheckEnergyBalance(const DcWorkingData& data, bool cycleDone);

} // namespace dcdrive
