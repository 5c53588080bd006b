/*
 * Builds the platform's message boxes on the stack, runs each one modally with exec() and turns
 * the button pressed into the caller's result. The message, question and error boxes pass their
 * text through BoxText. MayCloseWithChanges asks only when some piece of work changed, then calls
 * the pieces' save callbacks. Each box gets a fixed object name, which is what ModalScript::Expect
 * compares a window against.
 */
#include "common/ui/messageboxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>
#include <algorithm>

namespace drive::ui {
namespace {

QString BoxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    // Each carriage return becomes a line feed, so "a\rb" shows as two lines; a "\r\n" pair
    // becomes two line breaks.
    result.replace(u'\r', u'\n');
    return result;
}

} // namespace

void ShowMessageBox(QWidget* parent, const char* caption, const char* objectName, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(caption), BoxText(text), QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(objectName));
    box.exec();
}

bool AskYesNoBox(QWidget* parent, const char* caption, const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(caption), BoxText(question),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ConfirmationBox"));
    // Any result but Yes, closing the box included, gives false.
    return box.exec() == QMessageBox::Yes;
}

bool MayCloseWithChanges(QWidget* parent, const char* caption, std::initializer_list<UnsavedWork> work)
{
    // With no changed piece, or an empty list, the program may close without a question.
    if (std::none_of(work.begin(), work.end(), [](const UnsavedWork& piece) { return piece.changed; }))
        return true;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(caption),
        QString::fromUtf8(kSaveChangesQuestion), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        // all_of stops at the first save that returns false, and unchanged pieces are never saved.
        // With A, B and C all changed and B's save failing, C's save never runs and the result is
        // false.
        return std::all_of(work.begin(), work.end(),
            [](const UnsavedWork& piece) { return !piece.changed || piece.save(); });
    case QMessageBox::No:
        return true;
    // Cancel, and any other result of exec, keeps the program open.
    default:
        return false;
    }
}

void ShowErrorBox(QWidget* parent, const char* caption, const std::exception& error)
{
    QMessageBox box(
        QMessageBox::Critical, QString::fromUtf8(caption), BoxText(error.what()), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace drive::ui
