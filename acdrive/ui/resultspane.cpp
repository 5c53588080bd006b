/*
 * Shows calculation reports in a read-only, non-wrapping text edit. Each carriage-return part of a
 * report becomes its own paragraph, and lineCount_ tells real lines from the empty document's
 * single block.
 */
#include "acdrive/ui/resultspane.h"

#include "acdrive/data/windowtexts.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace acdrive::ui {

ResultsPane::ResultsPane(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichEdit1"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::NoWrap);
    setPlaceholderText(QString::fromUtf8(kResultsPlaceholder));
}

void ResultsPane::AppendLine(const std::string& line)
{
    const QStringList parts = QString::fromStdString(line).split(u'\r');
    for (const QString& part : parts)
        AppendOne(part);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ResultsPane::AppendOne(const QString& line)
{
    // The way-in text of the empty pane goes for good with the first line.
    setPlaceholderText(QString());
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already holds one block, so the first line fills it and each later line
    // opens a new block.
    if (lineCount_ > 0)
        cursor.insertBlock();
    cursor.insertText(line);
    ++lineCount_;
}

void ResultsPane::Clear()
{
    clear();
    lineCount_ = 0;
}

QStringList ResultsPane::lines() const
{
    QStringList result;
    // Without this check the empty document's one block would read as a single empty line.
    if (lineCount_ == 0)
        return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}

void ResultsPane::PrintTo(QPrinter& printer) const
{
    // The clone takes the blank title, so the document on the screen stays unchanged.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setMetaInformation(QTextDocument::DocumentTitle, QString());
    printer.setDocName(QString());
    copy->print(&printer);
}

} // namespace acdrive::ui
