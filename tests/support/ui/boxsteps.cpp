/*
 * Builds steps for a ModalScript. Each step checks one message box shown as a modal window,
 * records any mismatch with AddFailure and then clicks a button to close the box.
 */
#include "tests/support/ui/boxsteps.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace uitest {

QMessageBox* ExpectBox(QWidget* window, const char* name, ModalScript& script)
{
    // The box is matched by type and object name; on a mismatch the caller gets nullptr and
    // presses nothing.
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box && box->objectName() == QString::fromLatin1(name))
        return box;
    script.AddFailure(
        QStringLiteral("expected %1, got %2").arg(QString::fromLatin1(name), ModalScript::Describe(window)));
    return nullptr;
}

void ExpectBoxText(QMessageBox* box, const QString& text, ModalScript& script)
{
    if (box->text() != text)
        script.AddFailure(QStringLiteral("expected \"%1\", shown \"%2\"").arg(text, box->text()));
}

ModalScript::Step ExpectErrorBox(const QString& text, ModalScript& script)
{
    // The step holds script by reference, so the script must outlive the step.
    return [text, &script](QWidget* window) {
        if (QMessageBox* box = ExpectBox(window, "ErrorBox", script)) {
            if (box->icon() != QMessageBox::Critical)
                script.AddFailure(QStringLiteral("the error box has no error icon"));
            ExpectBoxText(box, text, script);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    };
}

ModalScript::Step AnswerSaveChanges(int button, ModalScript& script)
{
    return [button, &script](QWidget* window) {
        QMessageBox* box = ExpectBox(window, "SaveChangesBox", script);
        if (!box)
            return;
        ExpectBoxText(box, QStringLiteral("Сохранить изменения?"), script);
        // All three buttons must exist with these captions, whichever one is pressed.
        const std::pair<QMessageBox::StandardButton, const char*> captions[]
            = { { QMessageBox::Yes, "Да" }, { QMessageBox::No, "Нет" }, { QMessageBox::Cancel, "Отмена" } };
        for (const auto& [standard, caption] : captions) {
            if (!box->button(standard) || box->button(standard)->text() != QString::fromUtf8(caption))
                script.AddFailure(QStringLiteral("no button \"%1\"").arg(QString::fromUtf8(caption)));
        }
        // The button code is cast to a standard button; if the box has no such button, nothing is
        // pressed and the box stays open.
        if (QAbstractButton* pressed = box->button(static_cast<QMessageBox::StandardButton>(button)))
            QTest::mouseClick(pressed, Qt::LeftButton);
    };
}

ModalScript::Step ExpectMessageBox(const char* name, const QString& text, ModalScript& script)
{
    // name is captured as a pointer, so its text must outlive the step.
    return [name, text, &script](QWidget* window) {
        if (QMessageBox* box = ExpectBox(window, name, script)) {
            ExpectBoxText(box, text, script);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    };
}

} // namespace uitest
