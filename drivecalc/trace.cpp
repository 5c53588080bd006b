/*
 * Writes a calculation trail as JSON and weaves it into the printed report. WriteTrace splits
 * stretches into a pre-stretch list and numbered lists, and PrintTracedReport walks report lines
 * and stretches with one shared cursor.
 */
#include "drivecalc/trace.h"

#include "drivecalc/batchrun.h"

namespace drivecalc {
namespace {

void WriteEntries(JsonWriter& w, const drive::TrailStretch& stretch)
{
    w.BeginArray();
    for (const drive::TrailEntry& e : stretch.entries) {
        // Any entry other than a Quantity is an answer: its symbol becomes the question line, its
        // unit is empty, and it carries "answer": true.
        const bool quantity = e.kind == drive::TrailEntry::Kind::Quantity;
        w.BeginObject();
        w.Key("symbol");
        w.String(quantity ? e.symbol : drive::QuestionLine(e.symbol));
        w.Key("value");
        w.Number(e.value);
        w.Key("unit");
        w.String(quantity ? e.unit : "");
        if (!quantity) {
            w.Key("answer");
            w.Bool(true);
        }
        if (e.kind == drive::TrailEntry::Kind::Choice) {
            w.Key("choice");
            w.String(drive::TrailValueText(e));
        }
        w.EndObject();
    }
    w.EndArray();
}

} // namespace

void WriteTrace(JsonWriter& w, const drive::CalculationTrail& trail)
{
    for (const drive::TrailStretch& s : trail.stretches) {
        // Stretch number 0 goes to "traceBefore", ahead of "trace"; numbered stretches fill
        // "trace" in trail order.
        if (s.number == 0) {
            w.Key("traceBefore");
            WriteEntries(w, s);
        }
    }
    w.Key("trace");
    w.BeginArray();
    for (const drive::TrailStretch& s : trail.stretches) {
        if (s.number > 0)
            WriteEntries(w, s);
    }
    w.EndArray();
}

void PrintTracedReport(const std::vector<std::string>& report, const drive::CalculationTrail& trail,
    std::size_t header, std::size_t perStretch, std::ostream& out)
{
    std::size_t next = 0;
    auto printReport = [&](std::size_t count) {
        for (; count > 0 && next < report.size(); --count)
            PrintText(report[next++], out);
    };
    auto printTrail = [&](const drive::TrailStretch& s) {
        PrintText(drive::TrailStretchHeading(s), out);
        for (const std::string& line : drive::TrailEntryLines(s))
            PrintText(line, out);
    };
    printReport(header);
    for (const drive::TrailStretch& s : trail.stretches) {
        if (s.number > 0)
            printReport(perStretch);
        printTrail(s);
    }
    printReport(report.size());
    if (trail.stopped)
        PrintText(drive::TrailStopText(trail), out);
}

} // namespace drivecalc
