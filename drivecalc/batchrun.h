#pragma once

// What the AC and DC batch runs share: reading the command line, the answer options, the
// scripted prompter they set up, and text and JSON output.

#include "common/prompter.h"
#include "common/scriptedprompter.h"
#include "common/textgrid.h"
#include "drivecalc/answers.h"
#include "drivecalc/console.h"
#include "drivecalc/json.h"
#include "drivecalc/options.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace drivecalc {

// A file named on the command line could not be opened; the program's own message was shown.
struct FileNotOpened { };

// A load diagram or motor file named on the command line did not load completely: it ends
// short (the program's read-error message was shown), or holds a value its grid or fields
// cannot take (NaN, an infinity, a number beyond the double range), which `message` names in
// the program's words. A batch run has nobody to see the grid, so it stops before any
// calculation.
struct FileIncomplete {
    std::string kind; // "load diagram" or "motor"
    std::string file;
    std::string message; // the program's message not shown yet, or empty
};

// Throws FileIncomplete unless every value a file brought into columns 1 .. 5 of the grid is a
// number the grid can take; the message names the first other cell as the program does.
void RequireGridNumbers(const drive::TextGrid& grid, const std::string& kind, const std::string& file);

// Throws FileIncomplete unless the text of the field with this caption is a number.
void RequireFieldNumber(
    const std::string& text, const std::string& caption, const std::string& kind, const std::string& file);

// The same for every field of a motor window, `captions[k]` naming field k.
template <typename Texts, typename Captions>
void RequireFieldNumbers(
    const Texts& texts, const Captions& captions, const std::string& kind, const std::string& file)
{
    for (std::size_t k = 0; k < texts.size(); ++k)
        RequireFieldNumber(texts[k], captions[k], kind, file);
}

// Prints why the command stopped (the program's message first, when there is one).
void ReportIncomplete(const FileIncomplete& incomplete, const char* program, std::ostream& err);

// Loads the load diagram file named on the command line into `grid` as the program's load does:
// FileNotOpened when it cannot be opened (the program's message was shown), FileIncomplete when
// it does not load completely.
void LoadDiagramForRun(drive::TextGrid& grid, drive::Prompter& prompter, const std::string& file);

// Called in a catch block while a run starts (reading the options, opening the answers): says
// why the run cannot start and returns the exit status. --help prints the usage; a command line
// or answers file the run cannot use is named after "drivecalc PROGRAM: ". Any other exception
// is thrown on.
int RefuseStart(const char* program, const Console& console);

// How a run ended, in both programs' runs.
enum class RunEnd {
    Completed, // the calculation ran to its end
    Ended, // the calculation ended itself (its own message or question)
    Cancelled, // a question was answered "cancel", as "Отмена" in the desktop program
    Refused, // the inputs were refused before the calculation
    Error, // a conversion or arithmetic fault, or answers that misfit or could not be read
    Unanswered, // the answers ran out
};

// The end's name in the JSON ("completed", "ended", ...).
const char* RunEndName(RunEnd end);

// How a run ended and what the console and the JSON say of it.
struct RunOutcome {
    RunEnd end = RunEnd::Completed;
    std::string error; // the message for the console and the JSON; empty when none
    std::optional<drive::PromptRecord> unanswered; // set exactly when the answers ran out
    int status = 0; // the exit status it gives (drivecalc/exitstatus.h)

    // The answers ran out, misfit or could not be read: no later question can be answered.
    bool AnswersFailed() const;
};

// Runs `run`, which returns how the calculation ended by itself. A cancelled question, a fault
// of the calculation (drive::PlatformError) or of the answers (they ran out, misfit the
// question, or the answers file could not be read) ends it and is returned as such; any other
// exception goes on.
RunOutcome RunCaught(const std::function<RunEnd()>& run);

// The scripted prompter of a run with the answers of the options (the file's lines, read as the
// questions come, then each --answer); with --transcript it prints each question, answer and
// notice to the console's messages. Throws AnswersUnreadable (drivecalc/answers.h) when the
// answers file cannot be opened, and its questions throw it when reading the file fails.
drive::ScriptedPrompter MakePrompter(const AnswerOptions& options, const Console& console);

// Prints a line as the desktop program shows it: a carriage return breaks it.
void PrintText(const std::string& line, std::ostream& out);

// Prints the notices from `first` on to `err`, unless the transcript has shown them.
void PrintNotices(
    const drive::ScriptedPrompter& prompter, std::size_t first, bool transcript, std::ostream& err);

// Writes `key` and the text, or null when the text is empty.
void WriteTextOrNull(JsonWriter& w, const std::string& key, const std::string& text);

// Writes `key` and the number.
void WriteNumber(JsonWriter& w, const std::string& key, double value);

// A number member of a record and its JSON key.
template <typename Record> struct NumberField {
    const char* key;
    double Record::*value;
};

// Writes the members `fields` names of `record`, in the table's order.
template <typename Record, std::size_t N>
void WriteNumbers(JsonWriter& w, const Record& record, const NumberField<Record> (&fields)[N])
{
    for (const NumberField<Record>& field : fields)
        WriteNumber(w, field.key, record.*field.value);
}

// Writes `key` and the texts [first, last).
void WriteTexts(JsonWriter& w, const std::string& key, const std::vector<std::string>& texts,
    std::size_t first, std::size_t last);

// Writes "unanswered" and the question the answers ran out at as {"kind","text","options"}
// as the user would see it: the two options of a choice, the buttons "Да" and "Нет" of a Yes/No
// question (answered y and n), none for a number.
void WriteUnanswered(JsonWriter& w, const drive::PromptRecord& question);

// Writes "questions" and the questions [first, last) as {"kind","text","answer"}.
void WriteQuestions(
    JsonWriter& w, const std::vector<drive::PromptRecord>& questions, std::size_t first, std::size_t last);

} // namespace drivecalc
