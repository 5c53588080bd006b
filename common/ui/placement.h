#pragma once

class QAbstractScrollArea;
class QString;
class QWidget;

namespace drive::ui {

// Moves a top-level window to the middle of the screen it is on (or of the primary screen).
void CentreOnScreen(QWidget* window);

// The width a text view needs to show `line` in its own font without scrolling or wrapping it:
// the text, the document's margins, the frame and a vertical scroll bar.
int WidthToShowLine(const QAbstractScrollArea& view, const QString& line);

} // namespace drive::ui
