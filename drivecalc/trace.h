#pragma once

// --trace: the calculation trail of each run, in the JSON ("trace") and after each stretch of the
// printed report.

#include "common/trail.h"
#include "drivecalc/json.h"

#include <ostream>
#include <string>
#include <vector>

namespace drivecalc {

// "trace": a list per stretch 1 .. of its entries {"symbol", "value", "unit"} in the order
// computed; an answer also gives "answer": true, a choice "choice" with the option chosen.
// What a run computes or asks before its first stretch goes to "traceBefore" when there is any.
void WriteTrace(JsonWriter& w, const drive::CalculationTrail& trail);

// The report with the trail woven in: the `header` lines first, then the entries recorded before
// the first stretch, then per stretch its `perStretch` report lines followed by the stretch's
// trail under its heading; report lines left over after the stretches follow; a stopped run
// ends with its stop line.
void PrintTracedReport(const std::vector<std::string>& report, const drive::CalculationTrail& trail,
    std::size_t header, std::size_t perStretch, std::ostream& out);

} // namespace drivecalc
