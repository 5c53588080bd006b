#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace uitest {

// A fixture of tests/data, by its full name.
QString DataFile(const char* name);

// The lines of a file of tests/ (its final line break ends the last line).
QStringList FileLines(const QString& relativePath);

// Sends the settings of every program a test makes without settings of its own to a scratch
// folder (XDG_CONFIG_HOME) of this test run, removed when the run ends: the window tests never
// touch the user's recent files or window placement. Each test program runs it before main.
bool UseScratchSettingsFolder();

// The name of a settings file of its own in the scratch folder, for one test's programs.
QString NewSettingsFile();
// The settings kept in `file`, to hand to a program.
std::unique_ptr<QSettings> SettingsIn(const QString& file);

} // namespace uitest
