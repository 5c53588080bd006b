/*
 * Shared pieces of the AC and DC batch runs: a scripted prompter fed from an AnswerFeed, checks
 * that loaded files hold only numbers, and the mapping of start-up and run exceptions to messages,
 * RunEnd values and exit statuses. RunCaught sorts how a run ended into a RunOutcome. The text and
 * JSON writers then print notices and questions, with index ranges choosing which entries belong
 * to one run.
 */
#include "drivecalc/batchrun.h"

#include "common/errors.h"
#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/tahfile.h"
#include "drivecalc/answers.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/usage.h"

#include <memory>
#include <ostream>

namespace drivecalc {

drive::ScriptedPrompter MakePrompter(const AnswerOptions& options, const Console& console)
{
    // The feed is held by a shared pointer because AnswerFeed cannot be copied, and the source
    // lambda, copied along with the returned prompter, must keep it open; the answers file is
    // opened here, so AnswersUnreadable can escape.
    auto feed = std::make_shared<AnswerFeed>(options.answersFile, options.answers, console.in);
    drive::ScriptedPrompter prompter;
    prompter.SetAnswerSource([feed] { return feed->Next(); });
    if (options.transcript)
        prompter.SetObserver([&err = console.err](const std::string& line) { err << line << '\n'; });
    return prompter;
}

void RequireGridNumbers(const drive::TextGrid& grid, const std::string& kind, const std::string& file)
{
    // Row 0 is not checked; each later row is parsed in columns 1 through 5 inclusive, and the
    // first cell that fails stops the check with its conversion message.
    for (int row = 1; row < grid.rowCount(); ++row) {
        for (int column = 1; column <= 5; ++column) {
            try {
                drive::ParseCell(grid, row, column);
            } catch (const drive::ConversionError& e) {
                throw FileIncomplete { kind, file, e.what() };
            }
        }
    }
}

void RequireFieldNumber(
    const std::string& text, const std::string& caption, const std::string& kind, const std::string& file)
{
    try {
        drive::ParseNumber(text, drive::FieldPlace(caption));
    } catch (const drive::ConversionError& e) {
        throw FileIncomplete { kind, file, e.what() };
    }
}

void ReportIncomplete(const FileIncomplete& incomplete, const char* program, std::ostream& err)
{
    if (!incomplete.message.empty())
        err << incomplete.message << '\n';
    err << "drivecalc " << program << ": the " << incomplete.kind << " file " << incomplete.file
        << " did not load completely; nothing was calculated\n";
}

void LoadDiagramForRun(drive::TextGrid& grid, drive::Prompter& prompter, const std::string& file)
{
    // Cancelled still reaches the number check, the same as Loaded.
    switch (drive::LoadDiagramFileNamed(grid, prompter, file)) {
    case drive::DiagramLoad::CannotOpen:
        throw FileNotOpened();
    case drive::DiagramLoad::ReadError:
        throw FileIncomplete { "load diagram", file, {} };
    case drive::DiagramLoad::Cancelled:
    case drive::DiagramLoad::Loaded:
        break;
    }
    RequireGridNumbers(grid, "load diagram", file);
}

int RefuseStart(const char* program, const Console& console)
{
    try {
        // Rethrows the exception being handled, so this must run inside a catch block; exceptions
        // other than the three caught here leave this function.
        throw;
    } catch (const HelpRequested&) {
        console.out << kUsage;
        return kExitOk;
    } catch (const UsageError& e) {
        console.err << "drivecalc " << program << ": " << e.what() << '\n';
        return kExitUsage;
    } catch (const AnswersUnreadable& e) {
        console.err << "drivecalc " << program << ": " << e.what() << '\n';
        return kExitUsage;
    }
}

const char* RunEndName(RunEnd end)
{
    switch (end) {
    case RunEnd::Completed:
        return "completed";
    case RunEnd::Ended:
        return "ended";
    case RunEnd::Cancelled:
        return "cancelled";
    case RunEnd::Refused:
        return "refused";
    case RunEnd::Error:
        return "error";
    case RunEnd::Unanswered:
        return "unanswered";
    }
    // Reached only for a value outside the listed enumerators.
    return "error";
}

bool RunOutcome::AnswersFailed() const
{
    // An Error with kExitUsage comes only from InvalidAnswer or AnswersUnreadable in RunCaught,
    // which keeps it apart from a calculation fault.
    return end == RunEnd::Unanswered || (end == RunEnd::Error && status == kExitUsage);
}

RunOutcome RunCaught(const std::function<RunEnd()>& run)
{
    try {
        const RunEnd end = run();
        // Of the ends `run` returns itself, only Refused gives kExitRunError; a cancelled question
        // below gives kExitOk as well.
        return { end, {}, std::nullopt, end == RunEnd::Refused ? kExitRunError : kExitOk };
    } catch (const drive::PromptCancelled&) {
        return { RunEnd::Cancelled, {}, std::nullopt, kExitOk };
    } catch (const drive::PlatformError& e) {
        return { RunEnd::Error, e.what(), std::nullopt, kExitRunError };
    } catch (const drive::AnswersExhausted& e) {
        // Only this case fills `unanswered`, with the question the answers ran out at.
        return { RunEnd::Unanswered, std::string("the answers ran out at the question: ") + e.what(),
            e.question(), kExitUnanswered };
    } catch (const drive::InvalidAnswer& e) {
        return { RunEnd::Error, e.what(), std::nullopt, kExitUsage };
    } catch (const AnswersUnreadable& e) {
        return { RunEnd::Error, e.what(), std::nullopt, kExitUsage };
    }
}

void PrintText(const std::string& line, std::ostream& out)
{
    // For example, "a", a carriage return, then "b" prints as a, a line end, b and a closing line
    // end.
    for (char c : line)
        out.put(c == '\r' ? '\n' : c);
    out.put('\n');
}

void PrintNotices(
    const drive::ScriptedPrompter& prompter, std::size_t first, bool transcript, std::ostream& err)
{
    if (transcript)
        return;
    // `first` lets a caller print only the notices added after a count it recorded earlier.
    for (std::size_t k = first; k < prompter.notices().size(); ++k)
        PrintText(prompter.notices()[k], err);
}

void WriteTextOrNull(JsonWriter& w, const std::string& key, const std::string& text)
{
    w.Key(key);
    if (text.empty())
        w.Null();
    else
        w.String(text);
}

void WriteNumber(JsonWriter& w, const std::string& key, double value)
{
    w.Key(key);
    w.Number(value);
}

void WriteTexts(JsonWriter& w, const std::string& key, const std::vector<std::string>& texts,
    std::size_t first, std::size_t last)
{
    w.Key(key);
    w.BeginArray();
    for (std::size_t k = first; k < last; ++k)
        w.String(texts[k]);
    w.EndArray();
}

void WriteUnanswered(JsonWriter& w, const drive::PromptRecord& question)
{
    w.Key("unanswered");
    w.BeginObject();
    w.Key("kind");
    w.String(drive::PromptKindName(question.kind));
    w.Key("text");
    w.String(question.text);
    w.Key("options");
    w.BeginArray();
    // A number question writes an empty options array.
    switch (question.kind) {
    case drive::PromptRecord::Kind::Number:
        break;
    case drive::PromptRecord::Kind::Choice:
        w.String(question.first);
        w.String(question.second);
        break;
    case drive::PromptRecord::Kind::YesNo:
        w.String("Да");
        w.String("Нет");
        break;
    }
    w.EndArray();
    w.EndObject();
}

void WriteQuestions(
    JsonWriter& w, const std::vector<drive::PromptRecord>& questions, std::size_t first, std::size_t last)
{
    w.Key("questions");
    w.BeginArray();
    for (std::size_t k = first; k < last; ++k) {
        const drive::PromptRecord& q = questions[k];
        w.BeginObject();
        w.Key("kind");
        w.String(drive::PromptKindName(q.kind));
        w.Key("text");
        w.String(q.text);
        w.Key("answer");
        // The answer goes through Verbatim, not String as the other texts do.
        w.Verbatim(q.answer);
        w.EndObject();
    }
    w.EndArray();
}

} // namespace drivecalc
