/*
 * Puts the calculation's questions and notices into dialogs captioned with the main window title.
 * Each dialog is parented to whichever modal window is open, so it appears above it.
 */
#include "dcdrive/ui/dialogprompter.h"

#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/messageboxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dcdrive::ui {

QWidget* DialogPrompter::Parent() const
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow_;
}

std::string DialogPrompter::AskNumber(const std::string& question)
{
    // A cancelled dialog gives a null text, so the caller receives an empty string.
    return QInputDialog::getText(Parent(), QString::fromUtf8(kMainCaption), QString::fromStdString(question))
        .toStdString();
}

bool DialogPrompter::AskChoice(
    const std::string& question, const std::string& first, const std::string& second)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMainCaption), QString::fromStdString(question),
        QMessageBox::NoButton, Parent());
    QPushButton* firstButton = box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole);
    box.addButton(QString::fromStdString(second), QMessageBox::RejectRole);
    box.exec();
    // Only the first button gives true; the second, or closing the box any other way, gives false.
    return box.clickedButton() == firstButton;
}

bool DialogPrompter::AskYesNo(const std::string& question)
{
    return AskYesNoBox(Parent(), question);
}

void DialogPrompter::ShowNotice(const std::string& text)
{
    ShowMessageBox(Parent(), text);
}

} // namespace dcdrive::ui
