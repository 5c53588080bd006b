/*
 * Fills a CalculationTrail through TrailRecorder and turns recorded trails into text lines, CSV
 * rows and one plain text. The recorder's inline calls test the trail pointer and only then reach
 * Begin, SetLabel, Add and Holds, which therefore assume a trail is held. Entries always go into
 * the last stretch, and a stretch numbered 0 is started when none exists yet. The text functions
 * build on each other: TrailsText uses TrailLines, which uses TrailStretchHeading, TrailEntryLines
 * and TrailValueText, and QuestionLine flattens questions and options wherever they are shown.
 */
#include "common/trail.h"

#include "common/csvtext.h"
#include "common/filenames.h"
#include "common/numbertext.h"

#include <charconv>
#include <cmath>

namespace drive {

TrailRecorder::TrailRecorder(CalculationTrail* trail, const std::string& method)
    : trail_(trail)
{
    // The whole trail is reset before the title is set, the stopped flag and error included, so a
    // trail reused for a new run starts empty.
    if (trail_) {
        *trail_ = CalculationTrail {};
        trail_->method = method;
    }
}

void TrailRecorder::Begin(int number)
{
    // No check for a repeated number: beginning the same stretch twice gives two stretches with
    // that number.
    trail_->stretches.push_back(TrailStretch { number, {}, {} });
}

void TrailRecorder::SetLabel(const std::string& label)
{
    // A label recorded before any BeginStretch goes into a stretch numbered 0, which
    // TrailStretchHeading shows as "Перед участками".
    if (trail_->stretches.empty())
        Begin(0);
    trail_->stretches.back().label = label;
}

void TrailRecorder::Add(
    TrailEntry::Kind kind, const std::string& symbol, double value, const std::string& unit)
{
    if (trail_->stretches.empty())
        Begin(0);
    trail_->stretches.back().entries.push_back(TrailEntry { kind, symbol, value, unit });
}

bool TrailRecorder::Holds(const std::string& symbol, double value) const
{
    if (trail_->stretches.empty())
        return false;
    const std::vector<TrailEntry>& entries = trail_->stretches.back().entries;
    // Searches from the end so only the latest entry of the symbol counts: after x = 2 then x = 3,
    // Holds("x", 2) is false. Answers and choices are skipped, and the comparison is exact.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (e->kind == TrailEntry::Kind::Quantity && e->symbol == symbol)
            return e->value == value;
    }
    return false;
}

void TrailRecorder::Stop(const std::string& error)
{
    // Stop has no inline wrapper, so it makes the pointer test itself.
    if (!trail_)
        return;
    trail_->stopped = true;
    trail_->error = error;
}

std::string QuestionLine(const std::string& question)
{
    std::string line;
    for (const char c : question) {
        // Example: "Ввести\n  момент:" becomes "Ввести момент": the line break and the two blanks
        // that follow collapse into one blank, and the trailing colon is dropped below.
        const bool blank = c == '\r' || c == '\n' || c == ' ' || c == '\t';
        if (blank) {
            if (!line.empty() && line.back() != ' ')
                line += ' ';
        } else {
            line += c;
        }
    }
    // Blanks and colons are stripped together, so an ending such as " : " goes in one loop.
    while (!line.empty() && (line.back() == ' ' || line.back() == ':'))
        line.pop_back();
    while (!line.empty() && (line.front() == ' ' || line.front() == ':'))
        line.erase(line.begin());
    return line;
}

std::string TrailValueText(const TrailEntry& entry)
{
    switch (entry.kind) {
    case TrailEntry::Kind::Choice:
        return QuestionLine(entry.unit);
    case TrailEntry::Kind::Answer:
        return FormatNumber(entry.value);
    case TrailEntry::Kind::Quantity:
        break;
    }
    // A non-finite value skips the rounding below and is written as FormatNumber gives it.
    if (!std::isfinite(entry.value))
        return FormatNumber(entry.value);
    // Six significant digits, written back through the general form for its decimal comma.
    char buffer[64];
    // Rounds through text: 3.14159265 becomes "3.14159", which is parsed back to a double and then
    // formatted, so FormatNumber's decimal comma is kept with the digits limited. If parsing back
    // fails, rounded keeps the unrounded value.
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, entry.value, std::chars_format::general, 6).ptr;
    double rounded = entry.value;
    std::from_chars(buffer, end, rounded);
    return FormatNumber(rounded);
}

std::string TrailStretchHeading(const TrailStretch& stretch)
{
    // A label set on stretch 0 is not shown in its heading.
    if (stretch.number == 0)
        return "Перед участками";
    std::string heading = "Участок №" + std::to_string(stretch.number);
    if (!stretch.label.empty())
        heading += " (" + stretch.label + ")";
    return heading;
}

std::string TrailStopText(const CalculationTrail& trail)
{
    return trail.error.empty() ? "Расчет остановлен" : "Расчет остановлен: " + trail.error;
}

std::vector<std::string> TrailEntryLines(const TrailStretch& stretch)
{
    std::vector<std::string> lines;
    for (const TrailEntry& entry : stretch.entries) {
        if (entry.kind == TrailEntry::Kind::Quantity) {
            std::string line = "  " + entry.symbol + " = " + TrailValueText(entry);
            if (!entry.unit.empty())
                line += " " + entry.unit;
            lines.push_back(line);
        } else {
            // Answers and choices both show their question flattened to one line.
            lines.push_back("  " + QuestionLine(entry.symbol) + ": " + TrailValueText(entry));
        }
    }
    return lines;
}

std::vector<std::string> TrailLines(const CalculationTrail& trail)
{
    std::vector<std::string> lines;
    for (const TrailStretch& stretch : trail.stretches) {
        lines.push_back(TrailStretchHeading(stretch));
        const std::vector<std::string> entries = TrailEntryLines(stretch);
        lines.insert(lines.end(), entries.begin(), entries.end());
    }
    if (trail.stopped)
        lines.push_back(TrailStopText(trail));
    return lines;
}

std::string TrailCsv(const std::vector<CalculationTrail>& trails)
{
    CsvText csv;
    csv.AddRow({ "Способ", "Участок", "Режим", "Величина", "Значение", "Единица" });
    for (const CalculationTrail& trail : trails) {
        for (const TrailStretch& stretch : trail.stretches) {
            for (const TrailEntry& entry : stretch.entries) {
                const bool quantity = entry.kind == TrailEntry::Kind::Quantity;
                // One row per entry: the value column holds the chosen option for a choice and the
                // CsvNumber form otherwise; the unit column is empty for answers and choices,
                // whose unit field holds the option.
                csv.AddRow({ trail.method, std::to_string(stretch.number), stretch.label,
                    quantity ? entry.symbol : QuestionLine(entry.symbol),
                    entry.kind == TrailEntry::Kind::Choice ? QuestionLine(entry.unit)
                                                           : CsvNumber(entry.value),
                    quantity ? entry.unit : "" });
            }
        }
        // The stop row puts the stop text in the quantity column and leaves stretch, mode, value
        // and unit empty.
        if (trail.stopped)
            csv.AddRow({ trail.method, "", "", TrailStopText(trail), "", "" });
    }
    return csv.text();
}

std::string TrailsText(const std::vector<CalculationTrail>& trails)
{
    std::string text;
    for (const CalculationTrail& trail : trails) {
        // The empty line between runs comes from this extra newline written before every run but
        // the first.
        if (!text.empty())
            text += '\n';
        text += QuestionLine(trail.method) + '\n';
        for (const std::string& line : TrailLines(trail))
            text += line + '\n';
    }
    return text;
}

std::string TrailTextFileName(const std::string& chosen)
{
    return WithExtension(chosen, ".txt");
}

} // namespace drive
