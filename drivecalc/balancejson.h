#pragma once

// The energy-balance invariants of a run in the JSON ("checks").

#include "common/energybalance.h"
#include "drivecalc/json.h"

#include <vector>

namespace drivecalc {

// "checks": a list of the broken invariants, stretch by stretch, each {"stretch" (0: the whole
// cycle), "invariant" (its key), "text" (the report's notice line)}; empty when all held.
void WriteChecks(JsonWriter& w, const std::vector<drive::StretchBalance>& stretches);

} // namespace drivecalc
