/*
 * Shows the stored recent files as a numbered submenu and records the files a window reads or
 * writes. RecentFilesMenu makes its kRecentFileCount items once. Refresh rewrites their text, data
 * and visibility from ProgramSettings whenever the list changes or the menu is about to show.
 * Choosing an item checks that the file still exists before openRequested is emitted.
 * RecentFileDialogs forwards the dialog calls to the FileDialogs it wraps, then adds each used
 * file to the settings.
 */
#include "common/ui/recentfiles.h"

#include "common/recentfiles.h"
#include "common/ui/filedrops.h"
#include "common/ui/programsettings.h"

#include <QAction>
#include <QDir>
#include <sys/stat.h>

namespace drive::ui {

RecentFilesMenu::RecentFilesMenu(const QString& title, const QString& clearText, ProgramSettings& settings,
    drive::Prompter& prompter, QWidget* parent)
    : QMenu(title, parent)
    , settings_(settings)
    , prompter_(prompter)
{
    setObjectName(QStringLiteral("RecentFilesMenu"));
    for (std::size_t k = 1; k <= drive::kRecentFileCount; ++k) {
        QAction* item = addAction(QString());
        item->setObjectName(QStringLiteral("RecentFile%1").arg(k));
        // The path is read from the item's data when the item is triggered, so each fixed item
        // opens whatever file it shows at that moment.
        connect(item, &QAction::triggered, this, [this, item] { Choose(item->data().toString()); });
        fileItems_.push_back(item);
    }
    separator_ = addSeparator();
    clearItem_ = addAction(clearText);
    clearItem_->setObjectName(QStringLiteral("ClearRecentFiles"));
    // Clearing goes straight to the settings; the recentFilesChanged it emits then refreshes this
    // menu.
    connect(clearItem_, &QAction::triggered, &settings_, &ProgramSettings::ClearRecentFiles);
    connect(&settings_, &ProgramSettings::recentFilesChanged, this, &RecentFilesMenu::Refresh);
    // Another running copy may have changed the list since it was last shown.
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::Refresh);
    Refresh();
}

void RecentFilesMenu::Refresh()
{
    const QStringList files = settings_.RecentFiles();
    for (std::size_t k = 0; k < fileItems_.size(); ++k) {
        QAction* item = fileItems_[k];
        // With 3 files, the items from the fourth on are hidden and carry an empty path.
        const bool used = static_cast<qsizetype>(k) < files.size();
        const QString path = used ? files[static_cast<qsizetype>(k)] : QString();
        // Shown with replacement characters where the name is not UTF-8; opened by its bytes.
        QString shown = QDir::toNativeSeparators(QString::fromStdString(FileNameBytes(path)));
        // Qt would take a lone ampersand as a mnemonic marker and hide it, so ampersands are
        // doubled.
        shown.replace(u'&', QStringLiteral("&&"));
        // The second file a&b.dat reads "&2  a&&b.dat", with 2 as its accelerator key.
        item->setText(QStringLiteral("&%1  %2").arg(k + 1).arg(shown));
        item->setData(path);
        item->setVisible(used);
    }
    separator_->setVisible(!files.isEmpty());
    clearItem_->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::Choose(const QString& path)
{
    struct stat info { };
    // stat on the name's bytes also works for a name that is not UTF-8. Any failure, not just a
    // missing file, takes the entry off the list.
    if (::stat(FileNameBytes(path).c_str(), &info) != 0) {
        settings_.RemoveRecentFile(path);
        prompter_.ShowNotice(drive::RecentFileMissingMessage(FileNameBytes(path)));
        return;
    }
    emit openRequested(path);
}

RecentFileDialogs::RecentFileDialogs(drive::FileDialogs& dialogs, ProgramSettings& settings)
    : dialogs_(dialogs)
    , settings_(settings)
{
}

std::optional<std::string> RecentFileDialogs::GetSaveFileName(const std::string& filter)
{
    return dialogs_.GetSaveFileName(filter);
}

std::optional<std::string> RecentFileDialogs::GetOpenFileName(const std::string& filter)
{
    return dialogs_.GetOpenFileName(filter);
}

void RecentFileDialogs::FileUsed(const std::string& path)
{
    dialogs_.FileUsed(path);
    // The wrapped dialogs see the file first. The bytes are then turned into text for the
    // settings, which turn them back into bytes.
    settings_.AddRecentFile(FileNameText(path));
}

} // namespace drive::ui
