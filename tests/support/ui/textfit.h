#pragma once

// Whether a window shows every text of its controls in full: what a user at a larger font would
// find cut off.

#include <QFont>
#include <QStringList>
#include <vector>

class QWidget;

namespace uitest {

// What of `window`'s visible captions, labels, check boxes, radio buttons, push buttons and
// group-box titles is cut off by its own control, and which visible control reaches beyond the
// window: one line each, empty when everything shows in full. The window is laid out first.
QStringList CutOffTexts(QWidget* window);

// Sets the application's font to `pointSize` points for the life of the object (0 keeps the
// default font), then restores the font it found.
class ApplicationFontSize {
public:
    explicit ApplicationFontSize(int pointSize);
    ~ApplicationFontSize();
    ApplicationFontSize(const ApplicationFontSize&) = delete;
    ApplicationFontSize& operator=(const ApplicationFontSize&) = delete;

private:
    QFont previous_;
};

// The rows of a table test over `windows` (their names, in order) at the default font and at
// 11 pt: columns "pointSize" (0 for the default font) and "window" (the index into `windows`).
void AddFontAndWindowRows(const std::vector<const char*>& windows);

// Shows `window`, checks it with CutOffTexts and hides it again; what is cut off, as
// CutOffTexts says it.
QStringList CutOffTextsWhenShown(QWidget* window);

} // namespace uitest
