#include "acdrive/ui/keyfilter.h"

#include "acdrive/data/keyfilter.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace acdrive::ui {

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
        if (NumericKeyFilter(ch) == KeyVerdict::Beep)
            return false;
    }
    return true;
}

} // namespace acdrive::ui
