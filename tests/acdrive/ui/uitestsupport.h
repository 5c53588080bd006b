#pragma once

// Helpers of the acdrive window tests: finding controls as a user sees them (by hint, by menu
// path) and answering the prompt dialogs through their controls.

#include "acdrive/data/workingdata.h"
#include "common/ui/tour/modalscript.h"
#include "tests/support/ui/boxsteps.h"
#include "tests/support/ui/comparisonrows.h"
#include "tests/support/ui/desktop.h"
#include "tests/support/ui/smalldisk.h"
#include "tests/support/ui/testfiles.h"

#include <QString>
#include <QStringList>

class QAction;
class QToolButton;
class QWidget;

namespace uitest {

// A text of the program's window texts (UTF-8) as Qt holds it.
QString Text(const char* text);

// The tool buttons of a window with the given hint, left to right.
QList<QToolButton*> ToolButtons(QWidget* window, const char* hint);
// The one tool button with the hint (fails the test through a null result when there is none).
QToolButton* ToolButton(QWidget* window, const char* hint);

// The menu item reached by the captions of `path` from the window's menu bar.
QAction* MenuItem(QWidget* window, const QStringList& path);

// Steps of a ModalScript that answer a prompt dialog as a user would: type into the number
// field, or pick option 1 or 2, then press OK. The question shown is appended to `questions`.
ModalScript::Step TypeNumber(const QString& keys, QStringList* questions = nullptr);
ModalScript::Step PickOption(int option, QStringList* questions = nullptr);
// Closes the window through its frame (the close box) instead of OK.
ModalScript::Step CloseByFrame();
// Leaves a prompt dialog by its "Отмена" button, or by the Esc key.
ModalScript::Step PressCancel(QStringList* questions = nullptr);
ModalScript::Step PressEscape();

// A step that expects the program's message box (NoticeBox) with `text` and presses OK.
ModalScript::Step ExpectNotice(const QString& text, ModalScript& script);
// The notice accepting `motor` shows when its circuit is off its own nameplate by over 10 %
// (the self-check's one-line warning, as the core words it).
QString MotorCheckNotice(const acdrive::MotorParameters& motor);

// Steps that answer "РСР" on the sample as in its worked check: added resistance 0 for the
// start, a direct start, 0 for the steady run, plugging for the stop and 0 for its resistance.
void AnswerRheostatWorkedCheck(ModalScript& script, QStringList* questions = nullptr);
// The first three of those answers: the start and the steady run.
void AnswerRheostatStartAndSteadyRun(ModalScript& script, QStringList* questions = nullptr);

} // namespace uitest
