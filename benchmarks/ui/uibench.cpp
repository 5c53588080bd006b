/*
 * Helpers shared by the window benchmarks of both programs: scratch settings files, lines of
 * example files, a timer for a window's first show, and a median.
 */
#include "uibench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace uibench {

std::unique_ptr<QSettings> ScratchSettings()
{
    // Because the folder and the counter are static, each call gets a new file (settings-1.ini,
    // settings-2.ini and so on) in one temporary folder that lasts until the program ends.
    static QTemporaryDir folder;
    static int count = 0;
    return std::make_unique<QSettings>(
        folder.filePath(QStringLiteral("settings-%1.ini").arg(++count)), QSettings::IniFormat);
}

std::vector<std::string> ExampleLines(const char* name)
{
    QFile file(QStringLiteral(DRIVE_EXAMPLES_DIR "/") + QLatin1String(name));
    std::vector<std::string> lines;
    // A file that cannot be opened yields an empty vector, which fails the callers'
    // QVERIFY(lines.size() > 10).
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // Trimming removes a trailing '\r'. A final newline still leaves an empty last line.
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(line.trimmed().toStdString());
    return lines;
}

double ShownMs(const std::function<QWidget*()>& show)
{
    QElapsedTimer timer;
    timer.start();
    QWidget* window = show();
    // -1 marks a window that was never exposed, and that value still enters the median.
    if (!QTest::qWaitForWindowExposed(window))
        return -1;
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle value; for example, with four sorted times it
    // takes the one at index 2. An empty list gives 0.
    return times.empty() ? 0 : times[times.size() / 2];
}

} // namespace uibench
