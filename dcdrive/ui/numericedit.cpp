/*
 * Provides two event filters for line edits. Both turn a typed key whose character
 * TypedAsDecimalComma accepts into a typed comma. DcKeyFilterObject also hands other events on to
 * its KeyPressFilter base; Accepts gives its verdict on a key press through DcKeyFilter.
 */
#include "dcdrive/ui/numericedit.h"

#include "dcdrive/data/keyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace dcdrive::ui {
namespace {

// A full stop typed without Ctrl, Alt or Meta (the keypad's included) reaches `watched` as a
// typed comma; true when the event was such a key press and is done with.
bool TypeFullStopAsComma(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QList<uint> typed = key.text().toUcs4();
    if (typed.size() != 1 || !TypedAsDecimalComma(static_cast<char32_t>(typed.front())))
        return false;
    // The keypad flag is dropped, so the edit receives an ordinary comma with the other modifiers
    // kept.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key.modifiers() & ~Qt::KeypadModifier,
        QStringLiteral(","), key.isAutoRepeat());
    QCoreApplication::sendEvent(watched, &comma);
    // Returning true swallows the original key, so only the comma is typed.
    return true;
}

} // namespace

void DcKeyFilterObject::Install(QLineEdit* edit)
{
    // The filter is parented to the edit, so it is deleted with it.
    edit->installEventFilter(new DcKeyFilterObject(edit));
}

bool DcKeyFilterObject::Accepts(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Backspace is judged by DcKeyFilter as the character '\b'.
        return DcKeyFilter(U'\b') == KeyVerdict::Accept;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // Ctrl and Meta combinations such as copy and paste pass without a check.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    const QString text = event.text();
    // Every character of the key's text must pass; a key with no text, such as an arrow, passes.
    for (const char32_t ch : text.toUcs4()) {
        if (DcKeyFilter(ch) != KeyVerdict::Accept)
            return false;
    }
    return true;
}

bool DcKeyFilterObject::eventFilter(QObject* watched, QEvent* event)
{
    // The comma conversion runs first, so only events it did not take reach the base filter.
    return TypeFullStopAsComma(watched, event) || KeyPressFilter::eventFilter(watched, event);
}

void DecimalCommaFilter::Install(QLineEdit* edit)
{
    edit->installEventFilter(new DecimalCommaFilter(edit));
}

bool DecimalCommaFilter::eventFilter(QObject* watched, QEvent* event)
{
    return TypeFullStopAsComma(watched, event) || QObject::eventFilter(watched, event);
}

} // namespace dcdrive::ui
