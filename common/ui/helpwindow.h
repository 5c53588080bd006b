#pragma once

#include <QWidget>

class QIcon;
class QTextBrowser;
class QUrl;

namespace drive::ui {

// A program's help: the Russian guide for a first-time user, shipped inside the program as an
// HTML page, in a window of its own that stays open beside the main window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the page at `source` (a "qrc:" address of the program's resources).
    HelpWindow(const char* caption, const QIcon& icon, const QUrl& source, QWidget* parent = nullptr);

    // Shows the window in front of the others, ready to read.
    void ShowInFront();

    QTextBrowser& browser() { return *browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace drive::ui
