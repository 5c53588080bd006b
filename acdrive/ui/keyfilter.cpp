#include "acdrive/ui/keyfilter.h"

#include "acdrive/data/keyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace acdrive::ui {
namespace {

// When `event` is a key press whose one character `filter` turns into the comma, sends `watched`
// a comma key press instead and returns true (the original press is then discarded).
bool TypeCommaInstead(QObject* watched, QEvent* event, KeyVerdict (*filter)(char32_t))
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const QList<uint> typed = press->text().toUcs4();
    if (typed.size() != 1 || filter(static_cast<char32_t>(typed.first())) != KeyVerdict::Comma)
        return false;
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, press->modifiers(), QStringLiteral(","),
        press->isAutoRepeat(), static_cast<quint16>(press->count()));
    QCoreApplication::sendEvent(watched, &comma);
    return true;
}

} // namespace

NumericFieldFilter::NumericFieldFilter(QObject* parent)
    : KeyPressFilter(&NumericFieldFilter::Accepts, parent)
{
}

NumericFieldFilter* NumericFieldFilter::Install(QObject* field)
{
    auto* filter = new NumericFieldFilter(field);
    field->installEventFilter(filter);
    return filter;
}

bool NumericFieldFilter::Accepts(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste))
        return false;
    if (event.key() == Qt::Key_Backspace)
        return NumericKeyFilter(kBackspaceKey) == KeyVerdict::Accept;
    const QString text = event.text();
    // Keys that type nothing, or a control character, edit or move rather than type.
    if (text.isEmpty() || (text.size() == 1 && (text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)))
        return true;
    for (const char32_t ch : text.toUcs4()) {
        if (NumericKeyFilter(ch) != KeyVerdict::Accept)
            return false;
    }
    return true;
}

bool NumericFieldFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (TypeCommaInstead(watched, event, &NumericKeyFilter))
        return true;
    return KeyPressFilter::eventFilter(watched, event);
}

GridCellFilter::GridCellFilter(QObject* parent)
    : QObject(parent)
{
}

GridCellFilter* GridCellFilter::Install(QObject* editor)
{
    auto* filter = new GridCellFilter(editor);
    editor->installEventFilter(filter);
    return filter;
}

bool GridCellFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (TypeCommaInstead(watched, event, &GridCellKeyFilter))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace acdrive::ui
