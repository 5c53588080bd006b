#pragma once

#include "common/cycletotals.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QWidget;

namespace drive::ui {

// What a desktop program keeps from one run to the next in its settings: the recent files, the
// size and position of its main window and the two settings of the yearly figures. Every change is written at
// once, so a second running copy of the program sees the recent files the first one added.
class ProgramSettings : public QObject {
    Q_OBJECT
public:
    // Kept in `store`; without one, in the user's settings of `program` (organisation
    // "drivecalc").
    explicit ProgramSettings(const QString& program, std::unique_ptr<QSettings> store = nullptr);
    ~ProgramSettings() override;

    // The recent files, newest first (drive::RecentFiles).
    QStringList RecentFiles() const;
    // A file opened or saved goes to the front of the recent files, under its absolute path.
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void ClearRecentFiles();

    // Gives the window the size and position (and the maximized state) it had when it last
    // closed, kept on a visible screen, and saves them again each time it closes. False when
    // none were saved: the window places itself.
    bool RememberWindowPlacement(QWidget& window);

    // The operating hours per year and the tariff of the comparison window: the defaults until
    // set, and the default again for a stored figure out of range.
    YearlySettings Yearly() const;
    void SetYearly(const YearlySettings& yearly);

signals:
    void recentFilesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Applies `change` to the stored list by the rules of drive::RecentFiles.
    template <typename Change> void ChangeRecentFiles(Change&& change);

    std::unique_ptr<QSettings> store_;
    QWidget* window_ = nullptr; // the window whose placement is saved when it closes
};

} // namespace drive::ui
