#pragma once

// The cycle totals in the batch runner's output: the options --summary, --hours, --tariff and
// --csv, the text block after a completed run's report and the "cycle" object of the JSON.

#include "common/cycletotals.h"
#include "drivecalc/json.h"
#include "drivecalc/options.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace drivecalc {

// The totals options every run takes.
struct TotalsOptions {
    bool summary = false; // --summary
    std::optional<std::string> hours; // --hours H, as typed
    std::optional<std::string> tariff; // --tariff C, as typed
    std::string csvFile; // --csv FILE

    // Takes `option` (and its value) when it is one of these; false otherwise.
    bool Take(const std::string& option, ArgumentReader& reader);

    // Whether the yearly figures are asked for (--hours or --tariff).
    bool Yearly() const { return hours || tariff; }

    // The yearly settings: the figures given (comma or point as decimal separator), the defaults
    // for the others. UsageError for a figure out of range or not a number, and for --hours or
    // --tariff without --summary.
    drive::YearlySettings Settings() const;
};

// The text block after a completed run's report: an empty line, "Итоги цикла", then one figure a
// line with its Russian caption and unit; the reactive lines only where the totals have them;
// with `perYear` the settings and the yearly figures. "—" stands for a figure not defined.
void PrintCycleTotals(const drive::CycleTotals& totals, const std::optional<drive::YearlyFigures>& perYear,
    const drive::YearlySettings& settings, std::ostream& out);

// The same block as the options ask for it: with the yearly figures at `settings` when --hours
// or --tariff was given.
void PrintCycleTotals(const drive::CycleTotals& totals, const TotalsOptions& options,
    const drive::YearlySettings& settings, std::ostream& out);

// The final block of several compared runs: each compared run's yearly cost and its saving
// against the costliest.
void PrintSavings(const std::vector<drive::ComparisonRow>& rows, std::ostream& out);

// The members of a "cycle" object (inside an object the caller opened): "cycleTime", "energy",
// "returnedEnergy", "reactiveEnergy", "losses", "meanActivePower", "meanReactivePower",
// "powerFactor" and (unless the object already has its own) "efficiency" in SI units, null where
// not defined; every one null without `totals`; then "perYear" {"cycles", "energyKWh",
// "reactiveKVArh", "cost"} when `yearly` (null without totals).
void WriteCycleMembers(JsonWriter& w, const std::optional<drive::CycleTotals>& totals, bool yearly,
    const drive::YearlySettings& settings, bool efficiency = true);

// Writes `text` to `path` as a whole. When it cannot be written, says why on `err` after
// "drivecalc PROGRAM: " and returns false.
bool WriteCsvFile(const std::string& path, const std::string& text, const char* program, std::ostream& err);

} // namespace drivecalc
