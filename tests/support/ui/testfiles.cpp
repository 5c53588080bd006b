/*
 * Locates test fixtures, reads test files as lines, and gives the programs a scratch settings
 * folder that lives for the whole run.
 */
#include "tests/support/ui/testfiles.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace uitest {

QString DataFile(const char* name)
{
    return QStringLiteral(DRIVE_TESTS_DIR "/data/") + QString::fromUtf8(name);
}

QStringList FileLines(const QString& relativePath)
{
    QFile file(QStringLiteral(DRIVE_TESTS_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("cannot open ") + file.fileName() };
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A final line break leaves an empty last piece, which is removed here.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

QTemporaryDir& ScratchSettingsFolder()
{
    // Made on first use and removed with its contents when the process ends.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

bool UseScratchSettingsFolder()
{
    return qputenv("XDG_CONFIG_HOME", ScratchSettingsFolder().path().toLocal8Bit());
}

QString NewSettingsFile()
{
    // Each call gives a new name: test-1.ini, then test-2.ini.
    static int count = 0;
    return ScratchSettingsFolder().filePath(QStringLiteral("test-%1.ini").arg(++count));
}

std::unique_ptr<QSettings> SettingsIn(const QString& file)
{
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace uitest
