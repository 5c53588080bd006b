/*
 * Answers Prompter questions from a queue of recorded lines and records each question, answer and
 * notice. Every ask goes through NextAnswer. It reports the question to the observer and refills
 * an empty queue with one line from the source. If the queue is still empty it throws
 * AnswersExhausted; otherwise it stores the record and reports the answer. Each ask then maps the
 * line to its result or throws PromptCancelled or InvalidAnswer.
 */
#include "common/scriptedprompter.h"

#include "common/errortexts.h"

namespace drive {

const char* PromptKindName(PromptRecord::Kind kind)
{
    switch (kind) {
    case PromptRecord::Kind::Number:
        return "number";
    case PromptRecord::Kind::Choice:
        return "choice";
    case PromptRecord::Kind::YesNo:
        return "yesno";
    }
    // Reached only for a value outside the three enumerators.
    return "number";
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\r')
            line += " / ";
        else
            line.push_back(c);
    }
    return line;
}

// A choice's message lists its options the same way AskChoice shows them.
AnswersExhausted::AnswersExhausted(PromptRecord question)
    : std::runtime_error(OneLine(question.kind == PromptRecord::Kind::Choice
            ? question.text + "\r1) " + question.first + "\r2) " + question.second
            : question.text))
    , question_(std::move(question))
{
}

ScriptedPrompter::ScriptedPrompter(std::deque<std::string> answers)
    : answers_(std::move(answers))
{
}

void ScriptedPrompter::Observe(const std::string& line)
{
    if (observer_)
        observer_(line);
}

std::string ScriptedPrompter::NextAnswer(PromptRecord question, const std::string& shownText)
{
    Observe(std::string("? ") + OneLine(shownText));
    // The question is reported before an answer is sought, so an exhausted or throwing source
    // still leaves the question in the live transcript.
    if (answers_.empty() && source_) {
        if (std::optional<std::string> next = source_())
            answers_.push_back(std::move(*next));
    }
    if (answers_.empty())
        throw AnswersExhausted(std::move(question));
    question.answer = std::move(answers_.front());
    answers_.pop_front();
    // The question is recorded before its answer is interpreted, so a cancel or misfit answer
    // still appears in questions().
    questions_.push_back(std::move(question));
    Observe("> " + questions_.back().answer);
    return questions_.back().answer;
}

std::string ScriptedPrompter::AskNumber(const std::string& question)
{
    const std::string answer
        = NextAnswer(PromptRecord { PromptRecord::Kind::Number, question, {}, {}, {} }, question);
    if (answer == kCancelAnswer)
        throw PromptCancelled();
    return answer;
}

bool ScriptedPrompter::AskChoice(
    const std::string& question, const std::string& first, const std::string& second)
{
    const std::string answer
        = NextAnswer(PromptRecord { PromptRecord::Kind::Choice, question, {}, first, second },
            question + "\r1) " + first + "\r2) " + second);
    if (answer == kCancelAnswer)
        throw PromptCancelled();
    if (answer == "1")
        return true;
    if (answer == "2")
        return false;
    throw InvalidAnswer(
        "choice answer '" + QuotedPart(answer) + "' is neither 1 nor 2: " + OneLine(question));
}

bool ScriptedPrompter::AskYesNo(const std::string& question)
{
    const std::string answer
        = NextAnswer(PromptRecord { PromptRecord::Kind::YesNo, question, {}, {}, {} }, question);
    // No kCancelAnswer check here: "cancel" to a Yes/No question is a misfit answer and throws
    // InvalidAnswer.
    if (answer == "y" || answer == "Y")
        return true;
    if (answer == "n" || answer == "N")
        return false;
    throw InvalidAnswer(
        "Yes/No answer '" + QuotedPart(answer) + "' is neither y nor n: " + OneLine(question));
}

void ScriptedPrompter::ShowNotice(const std::string& text)
{
    notices_.push_back(text);
    Observe("! " + OneLine(text));
}

} // namespace drive
