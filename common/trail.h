#pragma once

// The calculation trail ("Ход расчета"): per stretch, the named intermediate quantities a method
// computes and the answers given to its questions, in the order computed, so that a stretch can be
// checked by hand. A run that stops keeps what it recorded and ends with the error text.
//
// A method records through a TrailRecorder, which holds no trail while nobody reads one: then a
// recording call is one test of a pointer and builds no string.

#include <string>
#include <vector>

namespace drive {

// One line of a trail.
struct TrailEntry {
    enum class Kind { Quantity, Answer, Choice };
    Kind kind = Kind::Quantity;
    std::string symbol; // the quantity's symbol as the help writes it, or the question asked
    double value = 0.0; // the value in `unit`; a choice: 1 for the first option, 2 for the second
    std::string unit; // "" for a ratio or an answer; a choice: the option chosen
};

// The entries of one stretch (number 0: what a run computes or asks before its first stretch).
struct TrailStretch {
    int number = 0;
    std::string label; // the stretch's mode as the report names it, once the method has set it
    std::vector<TrailEntry> entries;
};

// The trail of one run.
struct CalculationTrail {
    std::string method; // the method's or system's title
    std::vector<TrailStretch> stretches;
    bool stopped = false; // the run did not go to its end
    std::string error; // the error text a stopped run ended with ("" when it ended without one)

    bool empty() const { return stretches.empty() && !stopped; }
};

// Fills one trail, or nothing while it holds none.
class TrailRecorder {
public:
    TrailRecorder() = default;
    // Records into `trail` (cleared and titled `method`); nullptr records nothing.
    TrailRecorder(CalculationTrail* trail, const std::string& method);

    bool recording() const { return trail_ != nullptr; }

    // Starts the entries of stretch `number`.
    void BeginStretch(int number)
    {
        if (trail_)
            Begin(number);
    }
    // Names the current stretch's mode.
    void Label(const std::string& label)
    {
        if (trail_)
            SetLabel(label);
    }
    // A computed quantity: symbol, value, unit.
    void Record(const char* symbol, double value, const char* unit = "")
    {
        if (trail_)
            Add(TrailEntry::Kind::Quantity, symbol, value, unit);
    }
    // The same, unless the current stretch's last entry of `symbol` already holds `value`: a
    // result the method recorded as it computed it is not repeated.
    void RecordResult(const char* symbol, double value, const char* unit = "")
    {
        if (trail_ && !Holds(symbol, value))
            Add(TrailEntry::Kind::Quantity, symbol, value, unit);
    }
    // The number answered to a question.
    void Answer(const std::string& question, double value)
    {
        if (trail_)
            Add(TrailEntry::Kind::Answer, question, value, "");
    }
    // The option chosen in a two-way question.
    void Choice(const std::string& question, bool first, const std::string& option)
    {
        if (trail_)
            Add(TrailEntry::Kind::Choice, question, first ? 1 : 2, option);
    }
    // Marks the run as stopped with its error text.
    void Stop(const std::string& error);

private:
    void Begin(int number);
    bool Holds(const std::string& symbol, double value) const;
    void SetLabel(const std::string& label);
    void Add(TrailEntry::Kind kind, const std::string& symbol, double value, const std::string& unit);

    CalculationTrail* trail_ = nullptr;
};

// A question as one line: its line breaks ("\r", "\n") become blanks, runs of blanks one blank,
// and the blanks and colons at its ends are dropped.
std::string QuestionLine(const std::string& question);

// The value of an entry as the trail shows it: a quantity with up to 6 significant digits and a
// decimal comma, an answer as typed back (FormatNumber), a choice as its option.
std::string TrailValueText(const TrailEntry& entry);

// The heading of a stretch: "Участок №i" and its label, "Перед участками" for number 0.
std::string TrailStretchHeading(const TrailStretch& stretch);

// The entries of a stretch as text, a line "  symbol = value unit" per quantity and
// "  question: value" per answer.
std::vector<std::string> TrailEntryLines(const TrailStretch& stretch);

// The trail as text: a heading line per stretch, then a line "  symbol = value unit" per entry (a
// question's answer: "  question: value"), and for a stopped run a last line TrailStopText.
std::vector<std::string> TrailLines(const CalculationTrail& trail);

// The trail as CSV (drive::CsvText): a heading row "Способ;Участок;Режим;Величина;Значение;Единица",
// then a row per entry; a stopped run ends with a row holding its error text.
std::string TrailCsv(const std::vector<CalculationTrail>& trails);

// The last line of a stopped run: "Расчет остановлен: " + error, or "Расчет остановлен".
std::string TrailStopText(const CalculationTrail& trail);

// The trails of several runs as one text: per run a line with its title (QuestionLine), then
// its TrailLines, an empty line between runs, each line ended by "\n". What "Ход расчета"
// copies and saves.
std::string TrailsText(const std::vector<CalculationTrail>& trails);

// The filter of the trail's text save dialog.
inline constexpr char kTrailTextFilter[] = "Текстовые файлы|*.txt";

// The name a trail's text is written under: the chosen name, with ".txt" appended unless it
// already ends in it (in any letter case, WithExtension).
std::string TrailTextFileName(const std::string& chosen);

// Texts of the "Ход расчета" window of both programs.
inline constexpr char kTrailCaption[] = "Ход расчета";
inline constexpr char kTrailQuantityHeading[] = "Величина или вопрос";
inline constexpr char kTrailValueHeading[] = "Значение";
inline constexpr char kTrailUnitHeading[] = "Единица";
inline constexpr char kNoTrailYet[]
    = "Пока нечего показать: выполните расчет любым способом. Здесь появляется ход последнего "
      "расчета каждого способа — по участкам, с промежуточными величинами и ответами на вопросы, "
      "в том порядке, в каком они вычислялись.";
// Follows a stopped run's title after a dash.
inline constexpr char kTrailStoppedMark[] = "остановлен";
inline constexpr char kCopyTrailButton[] = "Копировать";
inline constexpr char kSaveTrailTextButton[] = "Сохранить текст...";

} // namespace drive
