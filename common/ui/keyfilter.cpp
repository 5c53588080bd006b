/*
 * Two event filters for line edits apply the core's key rules before the field sees a press. Both
 * find key presses with KeyPress and turn a typed point into a comma press through
 * TypeCommaInstead. NumericFieldFilter also checks typed text with Accepts and pastes only what
 * PastedNumber takes, beeping and emitting keyRejected otherwise, while DecimalCommaFilter lets
 * every other key through and pastes what PastedDecimalText makes. Each Install makes the filter a
 * child of its field, so it is deleted with the field.
 */
#include "common/ui/keyfilter.h"

#include "common/keyfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace drive::ui {
namespace {

// The key press `event` is, or null.
const QKeyEvent* KeyPress(QEvent* event)
{
    return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
}

// When `press` types one character without Ctrl, Alt or Meta (the keypad's included) that
// `rule` types as the comma, sends `watched` a comma key press instead and returns true (the
// original press is then discarded).
bool TypeCommaInstead(QObject* watched, const QKeyEvent& press, KeyVerdict (*rule)(char32_t))
{
    if (press.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // toUcs4 counts a character outside the BMP as one; a press typing several characters is never
    // rewritten.
    const QList<uint> typed = press.text().toUcs4();
    if (typed.size() != 1 || rule(static_cast<char32_t>(typed.first())) != KeyVerdict::Comma)
        return false;
    // The comma keeps the press's modifiers except the keypad flag, and its repeat flag and count;
    // sent to `watched`, it passes through the installed filters like a real press.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, press.modifiers() & ~Qt::KeypadModifier,
        QStringLiteral(","), press.isAutoRepeat(), static_cast<quint16>(press.count()));
    QCoreApplication::sendEvent(watched, &comma);
    return true;
}

// The clipboard's text.
std::string ClipboardText()
{
    return QApplication::clipboard()->text().toStdString();
}

} // namespace

NumericFieldFilter* NumericFieldFilter::Install(QLineEdit* field)
{
    auto* filter = new NumericFieldFilter(field);
    field->installEventFilter(filter);
    return filter;
}

bool NumericFieldFilter::Accepts(const QKeyEvent& event)
{
    // Backspace is decided by the core rule for kBackspaceKey.
    if (event.key() == Qt::Key_Backspace)
        return NumericKeyFilter(kBackspaceKey) == KeyVerdict::Accept;
    const QString text = event.text();
    // Keys that type nothing or a control character, and the shortcuts, edit or move rather
    // than type.
    if (text.isEmpty() || (text.size() == 1 && (text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)))
        return true;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    // One refused character refuses the whole press.
    for (const char32_t ch : text.toUcs4()) {
        if (NumericKeyFilter(ch) != KeyVerdict::Accept)
            return false;
    }
    return true;
}

bool NumericFieldFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* press = KeyPress(event);
    if (!press)
        return QObject::eventFilter(watched, event);
    bool typed = true;
    // The paste is recognised by the platform's key sequence; the number is inserted at the
    // cursor, replacing any selection.
    if (press->matches(QKeySequence::Paste)) {
        const std::optional<std::string> number = PastedNumber(ClipboardText());
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && number)
            field->insert(QString::fromStdString(*number));
        else
            typed = false;
    } else if (!TypeCommaInstead(watched, *press, &NumericKeyFilter)) {
        if (Accepts(*press))
            return QObject::eventFilter(watched, event);
        typed = false;
    }
    if (!typed) {
        QApplication::beep();
        emit keyRejected();
    }
    // Each path reaching here consumes the original press.
    return true;
}

DecimalCommaFilter* DecimalCommaFilter::Install(QLineEdit* field)
{
    auto* filter = new DecimalCommaFilter(field);
    field->installEventFilter(filter);
    return filter;
}

bool DecimalCommaFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* press = KeyPress(event);
    if (!press)
        return QObject::eventFilter(watched, event);
    if (press->matches(QKeySequence::Paste)) {
        // Outside a QLineEdit the paste press gets the usual handling.
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            field->insert(QString::fromStdString(PastedDecimalText(ClipboardText())));
            return true;
        }
    }
    return TypeCommaInstead(watched, *press, &DecimalCommaKeyFilter) || QObject::eventFilter(watched, event);
}

} // namespace drive::ui
