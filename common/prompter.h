#pragma once

#include <exception>
#include <string>

namespace drive {

// The user cancelled a question ("Отмена", Esc or the window's close box). It ends the command
// that asked at once, without a message: nothing more is computed or printed, and what the
// command stored before the question stays stored.
class PromptCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the question was cancelled"; }
};

// The calculations' only way to the user: questions and messages that block until answered.
// The desktop programs implement it with modal dialogs, the batch runner and the tests with
// scripted answers.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Asks for a number and returns the typed text as it stands (it may be empty); throws
    // PromptCancelled when the user cancels the question.
    virtual std::string AskNumber(const std::string& question) = 0;

    // Asks to pick one of two options; true when the first was picked. Throws PromptCancelled
    // when the user cancels the question.
    virtual bool AskChoice(const std::string& question, const std::string& first, const std::string& second)
        = 0;

    // Asks a question with the buttons Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;

    // Shows a message with an OK button and waits until it is closed.
    virtual void ShowNotice(const std::string& text) = 0;

    // What becomes of a number a formula cannot use (a time outside its stretch, an efficiency
    // above one, ...): true when the refusal is shown as a notice and the question asked again,
    // as the windows do; false when it ends the run, as a run of recorded answers does.
    virtual bool AsksRefusedAnswersAgain() const { return false; }
};

} // namespace drive
