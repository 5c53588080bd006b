/*
 * Window geometry helpers: centring a top-level window on its screen and working out how wide a
 * text view must be to show one line.
 */
#include "common/ui/placement.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace drive::ui {

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (!screen)
        return;
    // frameGeometry includes the window's decoration, so the whole frame is centred, and move()
    // takes the frame's top-left.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int WidthToShowLine(const QAbstractScrollArea& view, const QString& line)
{
    constexpr int kDocumentMargins = 2 * 4; // a text document's margin on either side
    constexpr int kCursorAndSlack = 4; // the text cursor after the line's end and rounding
    const int scrollBar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    // A 300 px line with frame width 1 and a 16 px scroll bar gives 300 + 8 + 4 + 2 + 16 = 330.
    return QFontMetrics(view.font()).horizontalAdvance(line) + kDocumentMargins + kCursorAndSlack
        + 2 * view.frameWidth() + scrollBar;
}

} // namespace drive::ui
