/*
 * Lists only the broken energy-balance checks: each failed invariant of each stretch becomes one
 * object under "checks", and the checks that held are skipped.
 */
#include "drivecalc/balancejson.h"

namespace drivecalc {

void WriteChecks(JsonWriter& w, const std::vector<drive::StretchBalance>& stretches)
{
    w.Key("checks");
    w.BeginArray();
    for (const drive::StretchBalance& s : stretches) {
        for (const drive::InvariantCheck& c : s.checks) {
            if (c.held)
                continue;
            w.BeginObject();
            w.Key("stretch");
            w.Integer(s.number);
            w.Key("invariant");
            w.String(c.id);
            w.Key("text");
            // The text is built from the stretch number and the check, so it matches the report's
            // notice line.
            w.String(drive::BalanceNoticeLine(s.number, c));
            w.EndObject();
        }
    }
    w.EndArray();
}

} // namespace drivecalc
