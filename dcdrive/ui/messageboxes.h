#pragma once

// The standard boxes captioned with the program's main caption.

#include "common/ui/messageboxes.h"
#include "dcdrive/data/windowtexts.h"

#include <string>
#include <utility>

class QWidget;

namespace dcdrive::ui {

// A plain message with an OK button (MessageBox); "\r" breaks the text into lines.
inline void ShowMessageBox(QWidget* parent, const std::string& text)
{
    drive::ui::ShowMessageBox(parent, kMainCaption, "MessageBox", text);
}

// A confirmation with the buttons Yes and No; true for Yes.
inline bool AskYesNoBox(QWidget* parent, const std::string& question)
{
    return drive::ui::AskYesNoBox(parent, kMainCaption, question);
}

// Runs a command of a window; any error that ends the command is shown in the error box over
// `parent`. True when the command ran to its end.
template <typename Command> bool Guarded(QWidget* parent, Command&& command)
{
    return drive::ui::Guarded(parent, kMainCaption, std::forward<Command>(command));
}

} // namespace dcdrive::ui
