/*
 * Builds the controls the windows share and sizes windows to their content. It makes compact
 * edits, flat image buttons and labels, shrinks a window's font until its layout fits a fixed
 * size, and measures edits and titles.
 */
#include "dcdrive/ui/controls.h"

#include "common/ui/keyfilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace dcdrive::ui {

QSize CompactEdit::sizeHint() const
{
    // Only the height is overridden: the font's height plus 6, so a larger font still gets a
    // taller edit.
    return QSize(QLineEdit::sizeHint().width(), fontMetrics().height() + 6);
}

QSize CompactEdit::minimumSizeHint() const
{
    return QSize(QLineEdit::minimumSizeHint().width(), fontMetrics().height() + 6);
}

void CompactEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (text() == QStringLiteral("0"))
        selectAll();
}

void CompactEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && text() == QStringLiteral("0") && !hasSelectedText())
        selectAll();
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, ButtonImage image, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    // The 24-pixel icon leaves 2 pixels on each side of the fixed 28-pixel button.
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(24, 24));
    button->setIcon(ButtonIcon(image));
    if (hint)
        button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QLineEdit* MakeNumericEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new CompactEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    drive::ui::NumericFieldFilter::Install(edit);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

QFont FittingFont(const QFont& base, const std::function<bool(const QFont&)>& fits, qreal smallest)
{
    QFont font = base;
    // Sizes fall by half points, and each size tries normal width before semi-condensed: a 9-point
    // base with smallest 8 tries 9, 9 semi, 8.5, 8.5 semi, 8, 8 semi. If none fits, the last tried
    // is returned. A base below `smallest`, or one sized in pixels (pointSizeF -1), skips the loop
    // and comes back unchanged.
    for (qreal size = base.pointSizeF(); size >= smallest; size -= 0.5) {
        for (const int stretch : { 100, static_cast<int>(QFont::SemiCondensed) }) {
            font.setPointSizeF(size);
            font.setStretch(stretch);
            if (fits(font))
                return font;
        }
    }
    return font;
}

void FitFontToWindow(QWidget* window, const QSize& room)
{
    QLayout* top = window->layout();
    if (!top)
        return;
    // Polishing first applies the style, so the measurements below use the window as styled.
    window->ensurePolished();
    const QFont font = FittingFont(window->font(), [&](const QFont& candidate) {
        // Trying a font sets it on the window and invalidates every nested layout, since a cached
        // minimum size would still reflect the previous font.
        window->setFont(candidate);
        for (QLayout* layout : window->findChildren<QLayout*>())
            layout->invalidate();
        top->invalidate();
        const QSize needed = top->totalMinimumSize();
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    window->setFont(font);
}

int EditWidthForDigits(const QLineEdit& edit, int digits)
{
    // The text margins, the frame and the cursor on either side of the digits.
    constexpr int kFrameAndMargins = 12;
    // For 6 digits: the advance of "000000" plus 12 pixels; zero digits gives just 12.
    return edit.fontMetrics().horizontalAdvance(QString(digits, u'0')) + kFrameAndMargins;
}

QSize RoomForContents(QWidget* window, const QSize& classic)
{
    // The frame's title is drawn in a bold face of the application's font, beside the window's
    // icon and its buttons.
    constexpr int kIconAndButtons = 120;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + kIconAndButtons;
    QSize needed = classic;
    if (QLayout* layout = window->layout()) {
        window->ensurePolished();
        layout->invalidate();
        needed = needed.expandedTo(layout->totalMinimumSize());
    }
    // Never smaller than `classic`: each dimension is the largest of the classic size and the
    // layout's minimum, and the title widens only the width.
    return needed.expandedTo(QSize(titleWidth, 0));
}

} // namespace dcdrive::ui
