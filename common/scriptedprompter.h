#pragma once

#include "common/prompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

// One question asked and the answer it got, as the transcript keeps it.
struct PromptRecord {
    enum class Kind { Number, Choice, YesNo };
    Kind kind = Kind::Number;
    std::string text;
    std::string answer; // the answer line as given: the number text, "1"/"2", "y"/"n", kCancelAnswer
    std::string first; // the options of a choice
    std::string second;
};

// The recorded answers ran out: the question that found none is the message (on one line) and
// `question()` (without an answer).
class AnswersExhausted : public std::runtime_error {
public:
    explicit AnswersExhausted(PromptRecord question);

    const PromptRecord& question() const { return question_; }

private:
    PromptRecord question_;
};

// A recorded answer does not fit its question (a choice other than 1 or 2, a Yes/No other
// than y or n).
class InvalidAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char* PromptKindName(PromptRecord::Kind kind); // "number", "choice", "yesno"

// The answer line that cancels a number or choice question, as "Отмена" does in the dialogs.
inline constexpr char kCancelAnswer[] = "cancel";

// Answers questions from a list of answer lines, in order: a number question takes the line
// verbatim, a choice "1" (first option) or "2", a Yes/No question "y" or "n"; kCancelAnswer
// cancels a number or choice question (PromptCancelled). Every question and notice is recorded;
// running out of answers or a misfit answer throws (its message quotes at most the first
// kQuotedCharacters characters of the answer).
class ScriptedPrompter : public Prompter {
public:
    // Gives the next answer as a question comes, or nullopt when none is left.
    using AnswerSource = std::function<std::optional<std::string>()>;

    explicit ScriptedPrompter(std::deque<std::string> answers = {});

    void AddAnswer(std::string answer) { answers_.push_back(std::move(answer)); }

    // Where answers come from once the list is used up: read as the questions come, so a long
    // answers file is never held whole. What the source throws ends the question.
    void SetAnswerSource(AnswerSource source) { source_ = std::move(source); }

    // Called with each question, answer and notice as it happens (for a live transcript).
    void SetObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

    std::string AskNumber(const std::string& question) override;
    bool AskChoice(const std::string& question, const std::string& first, const std::string& second) override;
    bool AskYesNo(const std::string& question) override;
    void ShowNotice(const std::string& text) override;

    const std::vector<PromptRecord>& questions() const { return questions_; }
    const std::vector<std::string>& notices() const { return notices_; }
    std::size_t remainingAnswers() const { return answers_.size(); }

private:
    // Takes the next answer line for `question` and records both; `shownText` is the question as
    // the transcript shows it.
    std::string NextAnswer(PromptRecord question, const std::string& shownText);
    void Observe(const std::string& line);

    std::deque<std::string> answers_;
    AnswerSource source_;
    std::vector<PromptRecord> questions_;
    std::vector<std::string> notices_;
    std::function<void(const std::string&)> observer_;
};

// A question or notice text on one line: each carriage return shown as " / ".
std::string OneLine(const std::string& text);

} // namespace drive
