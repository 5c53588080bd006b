/*
 * Finds controls of the acdrive windows as a user sees them, by tooltip or by a path of menu
 * captions, and builds ModalScript steps that answer the program's prompt dialogs by typing and
 * clicking into their controls. Each answering step first notes the dialog's question when a list
 * is given. The number and option steps then act only if the dialog has the expected object name
 * and controls, and otherwise return without clicking. The rheostat helpers queue their steps with
 * script.Then in the order the program asks its questions.
 */
#include "uitestsupport.h"

#include "acdrive/calc/motorcheck.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace uitest {
namespace {

// Before main: no test touches the user's settings.
[[maybe_unused]] const bool kScratchSettings = UseScratchSettingsFolder();

} // namespace

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

QList<QToolButton*> ToolButtons(QWidget* window, const char* hint)
{
    QList<QToolButton*> found;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->toolTip() == QString::fromUtf8(hint))
            found.append(button);
    }
    // Sorting by x gives left-to-right order among the matching buttons; x is measured within each
    // button's own parent.
    std::sort(found.begin(), found.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return found;
}

QToolButton* ToolButton(QWidget* window, const char* hint)
{
    const QList<QToolButton*> found = ToolButtons(window, hint);
    // Null both when no button has the hint and when two or more do, so a duplicate hint fails
    // just as a missing one does.
    return found.size() == 1 ? found.first() : nullptr;
}

QAction* MenuItem(QWidget* window, const QStringList& path)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar)
        return nullptr;
    QList<QAction*> actions = bar->actions();
    QAction* item = nullptr;
    // Each caption is looked up only among the actions of the level reached so far; an empty path
    // returns null.
    for (const QString& caption : path) {
        const auto at
            = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == caption; });
        if (at == actions.end())
            return nullptr;
        item = *at;
        // An item without a submenu leaves an empty list, so any further caption in the path finds
        // nothing and the result is null.
        actions = item->menu() ? item->menu()->actions() : QList<QAction*>();
    }
    return item;
}

namespace {

void NoteQuestion(QWidget* dialog, QStringList* questions)
{
    // The question comes from the child named "Label1"; a dialog without it is recorded as "<no
    // question>", so each run of a step that takes the list adds exactly one entry.
    if (questions) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
        questions->append(label ? label->text() : QStringLiteral("<no question>"));
    }
}

} // namespace

ModalScript::Step TypeNumber(const QString& keys, QStringList* questions)
{
    return [keys, questions](QWidget* dialog) {
        NoteQuestion(dialog, questions);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        // The question is noted before this check, so a dialog of the wrong kind still adds an
        // entry and is left unanswered.
        if (!field || !ok || dialog->objectName() != QStringLiteral("NumberDialog"))
            return;
        QTest::keyClicks(field, keys);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

ModalScript::Step PickOption(int option, QStringList* questions)
{
    return [option, questions](QWidget* dialog) {
        NoteQuestion(dialog, questions);
        auto* radio = dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(option));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        if (!radio || !ok || dialog->objectName() != QStringLiteral("ChoiceDialog"))
            return;
        // The click point is 6 px in from the left edge at mid-height instead of QTest's default
        // centre; for a radio button 20 px high that is (6, 10).
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

ModalScript::Step CloseByFrame()
{
    // Closes whatever widget the step is given, with no check of its name or kind.
    return [](QWidget* window) { window->close(); };
}

ModalScript::Step PressCancel(QStringList* questions)
{
    return [questions](QWidget* dialog) {
        NoteQuestion(dialog, questions);
        // Unlike the number and option steps, the dialog's name is not checked: any window with a
        // "BitBtn2" button has it clicked.
        if (auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn2")))
            QTest::mouseClick(cancel, Qt::LeftButton);
    };
}

ModalScript::Step PressEscape()
{
    return [](QWidget* dialog) {
        // Esc goes to the focused child when there is one, otherwise to the dialog itself.
        QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focus, Qt::Key_Escape);
    };
}

ModalScript::Step ExpectNotice(const QString& text, ModalScript& script)
{
    // The script is captured by reference, so it must outlive every run of the step; ExpectBox and
    // ExpectBoxText report through it, and OK is clicked only when a box was found.
    return [text, &script](QWidget* window) {
        if (QMessageBox* box = ExpectBox(window, "NoticeBox", script)) {
            ExpectBoxText(box, text, script);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    };
}

void AnswerRheostatWorkedCheck(ModalScript& script, QStringList* questions)
{
    // The five answers in order: 0, option 1, 0 from the shared helper, then option 2 and 0.
    AnswerRheostatStartAndSteadyRun(script, questions);
    script.Then(PickOption(2, questions));
    script.Then(TypeNumber(QStringLiteral("0"), questions));
}

void AnswerRheostatStartAndSteadyRun(ModalScript& script, QStringList* questions)
{
    script.Then(TypeNumber(QStringLiteral("0"), questions));
    script.Then(PickOption(1, questions));
    script.Then(TypeNumber(QStringLiteral("0"), questions));
}

QString MotorCheckNotice(const acdrive::MotorParameters& motor)
{
    // The expected notice is built from the core's own check of the motor, so the test follows the
    // core's wording.
    return QString::fromStdString(acdrive::MotorCheckWarning(acdrive::CheckMotor(motor)));
}

} // namespace uitest
