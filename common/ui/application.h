#pragma once

#include <QApplication>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace drive::ui {

// The application object of a desktop program, set up as both programs run: the program's
// name and icon, Russian number formats, and the standard dialogs (files, printer, Yes/No)
// speaking Russian like the rest of the program; SIGXFSZ ignored (drive::IgnoreFileSizeSignal).
class Application : public QApplication {
public:
    // `icon` draws the program icon once the application exists.
    Application(int& argc, char** argv, const QString& name, QIcon (*icon)());

    // Starts a guided tour that saves pictures of the windows into a folder.
    using TourStarter = std::function<std::unique_ptr<QObject>(const QString& folder)>;

    // Runs the event loop until the main window closes; the exit status. Two hidden switches
    // in the environment serve the project's own scripts: `quitSwitch` ends the program as soon
    // as the main window is up (start-up timing); in a build with the screenshot tours
    // (`startTour` given), the variable `tourSwitch` starts the tour with the folder it names.
    int Run(const char* quitSwitch, const char* tourSwitch = nullptr, const TourStarter& startTour = {});

private:
    QTranslator qtTexts_;
};

// Answers -h/--help and -v/--version (drive::AnswerCommandLine) before the application object is
// made, so that they need no screen: the exit status, or nullopt to go on. Anything else,
// Qt's own options such as -platform included, is left for ReadStartRequest.
std::optional<int> AnswerHelpOrVersion(
    int argc, char** argv, const std::string& program, const std::string& help);

// What the command line asks of a starting program.
struct StartRequest {
    std::optional<int> exitStatus; // set when the program is not to start (help, version, a bad option)
    QStringList files; // the files to open, as absolute paths
};

// Reads the application's command line once Qt has taken its own options; the help, the
// version and a bad option are answered on the standard output or error.
// The files are taken from `argv` as bytes (FileNameText), so a name that is not UTF-8 opens.
StartRequest ReadStartRequest(int argc, char** argv, const std::string& program, const std::string& help);

} // namespace drive::ui
