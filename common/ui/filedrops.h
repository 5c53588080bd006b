#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QMimeData;
class QWidget;

namespace drive::ui {

// A file name as the programs keep it: absolute, without "." parts and doubled slashes; a name
// with ".." parts keeps them, since the system resolves them after the symbolic links before them.
QString AbsolutePath(const QString& name);

// A file name's bytes as Qt text that keeps them: valid UTF-8 is decoded, and every other byte
// (a name in CP1251 from an old archive) is kept as a lone surrogate U+DC80 .. U+DCFF, which no
// real name holds, so that FileNameBytes gives the very bytes back and the file opens.
QString FileNameText(const std::string& bytes);
// The bytes of a name FileNameText made (any other text as UTF-8).
std::string FileNameBytes(const QString& text);

// The local files a drag carries, in order, as absolute paths; empty when it carries none.
QStringList DroppedFiles(const QMimeData* data);

// Makes a main window take files dropped on it from the file manager: `open` gets their
// names once the drop is over (opening one may show a modal window, which must not run inside
// the drop). The window's views pass drops on to it (PassDropsToWindow).
class FileDropTarget : public QObject {
public:
    using Open = std::function<void(const QStringList& files)>;

    FileDropTarget(QWidget* window, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Open open_;
};

// A view of a main window (a text pane, a chart) and its parts no longer take drops
// themselves, so a file dropped on it reaches the window.
void PassDropsToWindow(QWidget* view);

} // namespace drive::ui
