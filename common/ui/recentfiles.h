#pragma once

#include "common/filedialogs.h"
#include "common/prompter.h"

#include <QMenu>
#include <QString>
#include <vector>

class QAction;

namespace drive::ui {

class ProgramSettings;

// The submenu "Недавние файлы" of a main window's file menu: the recent files, newest first and
// numbered, then an item that clears the list (dimmed when it is empty). A file chosen that no
// longer exists is taken off the list with drive::RecentFileMissingMessage; one that exists
// goes to openRequested, for the window to open as its load command of that type would. The
// items follow every change of the list, also one made by another running copy.
class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    // `prompter` shows the program's message over its main window.
    RecentFilesMenu(const QString& title, const QString& clearText, ProgramSettings& settings,
        drive::Prompter& prompter, QWidget* parent);

signals:
    void openRequested(const QString& path);

private:
    // Shows the list in the items, which are made once (an item may be the one just chosen).
    void Refresh();
    void Choose(const QString& path);

    ProgramSettings& settings_;
    drive::Prompter& prompter_;
    std::vector<QAction*> fileItems_; // RecentFile1 .. RecentFile8
    QAction* separator_;
    QAction* clearItem_;
};

// The file dialogs of a window, which also list every file read or written whole through them
// among the program's recent files.
class RecentFileDialogs : public drive::FileDialogs {
public:
    RecentFileDialogs(drive::FileDialogs& dialogs, ProgramSettings& settings);

    std::optional<std::string> GetSaveFileName(const std::string& filter) override;
    std::optional<std::string> GetOpenFileName(const std::string& filter) override;
    void FileUsed(const std::string& path) override;

private:
    drive::FileDialogs& dialogs_;
    ProgramSettings& settings_;
};

} // namespace drive::ui
