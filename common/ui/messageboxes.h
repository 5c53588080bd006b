#pragma once

// The platform's standard boxes as both programs show them: the program's messages, the Yes/No
// questions and the error box that reports a failed command while the program goes on running.
// Every box is captioned with the program's main caption, which the program passes in.

#include "common/prompter.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

class QWidget;

namespace drive::ui {

// A plain message with an OK button, named `objectName`; "\r" breaks the text into lines.
void ShowMessageBox(QWidget* parent, const char* caption, const char* objectName, const std::string& text);

// A confirmation with the buttons Yes and No (ConfirmationBox); true for Yes.
bool AskYesNoBox(QWidget* parent, const char* caption, const std::string& question);

// A piece of a closing program's work: whether it changed since it was last saved or loaded,
// and how to save it (true when it was saved).
struct UnsavedWork {
    bool changed;
    std::function<bool()> save;
};

// Whether a program may close. When a piece of `work` changed, asks "Сохранить изменения?" with
// the buttons "Да", "Нет" and "Отмена" (SaveChangesBox; Esc and the close box count as
// "Отмена"): "Да" saves each changed piece in order and keeps the program open at the first
// that is not saved, "Нет" closes without saving.
bool MayCloseWithChanges(QWidget* parent, const char* caption, std::initializer_list<UnsavedWork> work);

// The question's text.
inline constexpr const char* kSaveChangesQuestion = "Сохранить изменения?";

// The standard error box (ErrorBox) with the error's message.
void ShowErrorBox(QWidget* parent, const char* caption, const std::exception& error);

// The message of the error box for a thrown object that is not a standard exception.
inline constexpr const char* kUnknownErrorMessage = "Неизвестная ошибка";

// Runs a command of a window. Every exception the command throws ends the command and is shown
// in the error box over `parent`, so none escapes into the event loop; a question the user
// cancelled (PromptCancelled) ends it without a box. Whatever the command stored before it
// stays stored. True when the command ran to its end.
template <typename Command> bool Guarded(QWidget* parent, const char* caption, Command&& command)
{
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const PromptCancelled&) {
        return false;
    } catch (const std::exception& error) {
        ShowErrorBox(parent, caption, error);
    } catch (...) {
        ShowErrorBox(parent, caption, std::runtime_error(kUnknownErrorMessage));
    }
    return false;
}

} // namespace drive::ui
