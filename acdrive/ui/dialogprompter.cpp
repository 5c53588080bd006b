/*
 * Adapts drive::Prompter to the desktop. Number and choice questions go to the NumberDialog and
 * ChoiceDialog it points at, while yes/no questions and notices go to message boxes over
 * boxParent_. A dialog that returns no answer becomes drive::PromptCancelled.
 */
#include "acdrive/ui/dialogprompter.h"

#include "acdrive/ui/messageboxes.h"
#include "acdrive/ui/promptdialogs.h"

#include <QString>

namespace acdrive::ui {

DialogPrompter::DialogPrompter(NumberDialog& numberDialog, ChoiceDialog& choiceDialog, QWidget* boxParent)
    : numberDialog_(&numberDialog)
    , choiceDialog_(&choiceDialog)
    , boxParent_(boxParent)
{
}

// When the prompter is built with only the box parent, this must run before AskNumber or
// AskChoice, which use the pointers it sets.
void DialogPrompter::AttachDialogs(NumberDialog& numberDialog, ChoiceDialog& choiceDialog)
{
    numberDialog_ = &numberDialog;
    choiceDialog_ = &choiceDialog;
}

std::string DialogPrompter::AskNumber(const std::string& question)
{
    // An empty optional means the dialog closed without OK, and the caller learns of this through
    // the exception rather than a return value.
    const std::optional<QString> answer = numberDialog_->Ask(QString::fromStdString(question));
    if (!answer)
        throw drive::PromptCancelled();
    return answer->toStdString();
}

bool DialogPrompter::AskChoice(
    const std::string& question, const std::string& first, const std::string& second)
{
    const std::optional<bool> answer = choiceDialog_->Ask(
        QString::fromStdString(question), QString::fromStdString(first), QString::fromStdString(second));
    if (!answer)
        throw drive::PromptCancelled();
    return *answer;
}

bool DialogPrompter::AskYesNo(const std::string& question)
{
    return AskYesNoBox(boxParent_, question);
}

void DialogPrompter::ShowNotice(const std::string& text)
{
    ShowNoticeBox(boxParent_, text);
}

} // namespace acdrive::ui
