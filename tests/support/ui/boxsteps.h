#pragma once

// Steps of a ModalScript for the standard boxes both programs show (common/ui/messageboxes.h).

#include "common/ui/tour/modalscript.h"

#include <QString>

class QMessageBox;
class QWidget;

namespace uitest {

using drive::ui::ModalScript;

// `window` as the message box named `name`; nullptr and a failure of `script` when it is not.
QMessageBox* ExpectBox(QWidget* window, const char* name, ModalScript& script);

// A failure of `script` unless the box shows `text`.
void ExpectBoxText(QMessageBox* box, const QString& text, ModalScript& script);

// A step that expects the standard error box with `text` and presses OK.
ModalScript::Step ExpectErrorBox(const QString& text, ModalScript& script);

// A step that expects the question "Сохранить изменения?" with the buttons "Да", "Нет" and
// "Отмена" and presses `button` (QMessageBox::Yes, No or Cancel).
ModalScript::Step AnswerSaveChanges(int button, ModalScript& script);

// A step that expects the program's message box named `name` with `text` and presses OK.
ModalScript::Step ExpectMessageBox(const char* name, const QString& text, ModalScript& script);

} // namespace uitest
