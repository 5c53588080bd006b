/*
 * Keeps a program's persistent settings in a QSettings store: the recent-file list, the yearly
 * figures and the main window's geometry. Each recent-file change rereads the stored list, applies
 * the change through drive::RecentFiles, writes the list back, syncs it and emits
 * recentFilesChanged, which RecentFilesMenu uses to redraw. File names travel as byte strings: a
 * name that survives a UTF-8 round trip is stored as text, any other as a byte array. The window's
 * geometry is restored when the window is registered and saved by an event filter when it closes.
 */
#include "common/ui/programsettings.h"

#include "common/numbertext.h"
#include "common/recentfiles.h"
#include "common/ui/filedrops.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace drive::ui {
namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");
const QString kPlacementKey = QStringLiteral("mainWindow/geometry");
const QString kHoursKey = QStringLiteral("comparison/hoursPerYear");
const QString kTariffKey = QStringLiteral("comparison/tariff");

// The recent files as stored, by the rules of drive::RecentFiles: a name that is UTF-8 as text,
// any other as its bytes.
drive::RecentFiles StoredRecentFiles(const QSettings& store)
{
    std::vector<std::string> stored;
    // A value that is not a list reads as an empty list.
    for (const QVariant& name : store.value(kRecentFilesKey).toList()) {
        if (name.typeId() == QMetaType::QByteArray)
            stored.push_back(name.toByteArray().toStdString());
        else
            stored.push_back(FileNameBytes(name.toString()));
    }
    return drive::RecentFiles(stored);
}

QVariantList Stored(const drive::RecentFiles& recent)
{
    QVariantList stored;
    for (const std::string& name : recent.names()) {
        const QString text = QString::fromStdString(name);
        // Only a valid UTF-8 name survives the round trip; otherwise fromStdString puts U+FFFD in
        // place of the bad bytes, the comparison fails and the raw bytes are stored.
        if (text.toStdString() == name)
            stored.append(text);
        else
            stored.append(QByteArray::fromStdString(name));
    }
    return stored;
}

QStringList Names(const drive::RecentFiles& recent)
{
    QStringList names;
    for (const std::string& name : recent.names())
        names.append(FileNameText(name));
    return names;
}

} // namespace

ProgramSettings::ProgramSettings(const QString& program, std::unique_ptr<QSettings> store)
    : store_(store ? std::move(store) : std::make_unique<QSettings>(QStringLiteral("drivecalc"), program))
{
}

ProgramSettings::~ProgramSettings() = default;

QStringList ProgramSettings::RecentFiles() const
{
    return Names(StoredRecentFiles(*store_));
}

template <typename Change> void ProgramSettings::ChangeRecentFiles(Change&& change)
{
    // The list is read again first: another running copy of the program may have changed it.
    drive::RecentFiles recent = StoredRecentFiles(*store_);
    change(recent);
    // Syncing at once lets another running copy, which rereads the list before each change, see
    // this change.
    store_->setValue(kRecentFilesKey, Stored(recent));
    store_->sync();
    // Emitted after every change, even one that left the list as it was.
    emit recentFilesChanged();
}

void ProgramSettings::AddRecentFile(const QString& path)
{
    // The path is made absolute before it becomes bytes. Removal uses the path as given, which for
    // the menu is the stored name itself.
    ChangeRecentFiles([&](drive::RecentFiles& recent) { recent.Add(FileNameBytes(AbsolutePath(path))); });
}

void ProgramSettings::RemoveRecentFile(const QString& path)
{
    ChangeRecentFiles([&](drive::RecentFiles& recent) { recent.Remove(FileNameBytes(path)); });
}

void ProgramSettings::ClearRecentFiles()
{
    ChangeRecentFiles([](drive::RecentFiles& recent) { recent.Clear(); });
}

YearlySettings ProgramSettings::Yearly() const
{
    YearlySettings yearly;
    const double hours = store_->value(kHoursKey, kDefaultHoursPerYear).toDouble();
    const double tariff = store_->value(kTariffKey, kDefaultTariff).toDouble();
    // A stored figure is kept only when its formatted text passes the same check as typed text;
    // otherwise the value YearlySettings starts with stays. A stored value that is not a number
    // reads as 0 and is checked like any other.
    if (HoursFromText(FormatNumber(hours)))
        yearly.hours = hours;
    if (TariffFromText(FormatNumber(tariff)))
        yearly.tariff = tariff;
    return yearly;
}

void ProgramSettings::SetYearly(const YearlySettings& yearly)
{
    store_->setValue(kHoursKey, yearly.hours);
    store_->setValue(kTariffKey, yearly.tariff);
    store_->sync();
}

bool ProgramSettings::RememberWindowPlacement(QWidget& window)
{
    // Only one window is tracked; a later call makes its window the one whose placement is saved.
    window_ = &window;
    window.installEventFilter(this);
    // restoreGeometry moves a window whose saved place lies on no screen of today's layout onto
    // the screen it belonged to, or the primary one.
    const QByteArray saved = store_->value(kPlacementKey).toByteArray();
    // An empty stored value, as on the first run, skips restoreGeometry and reports false.
    return !saved.isEmpty() && window.restoreGeometry(saved);
}

bool ProgramSettings::eventFilter(QObject* watched, QEvent* event)
{
    // The placement is saved on Close, before the base filter sees the event. The event is never
    // consumed, so the close goes on as usual.
    if (watched == window_ && event->type() == QEvent::Close) {
        store_->setValue(kPlacementKey, window_->saveGeometry());
        store_->sync();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace drive::ui
