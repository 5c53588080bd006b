/*
 * Sets up the Qt application object both programs share and reads their command line. The
 * constructor ignores the file-size signal, sets the name, icon and a Russian default locale, and
 * installs Qt's own Russian translations when they load. AnswerHelpOrVersion runs before the
 * application object exists; ReadStartRequest runs after Qt has removed its options, and Run then
 * enters the event loop.
 */
#include "common/ui/application.h"

#include "common/commandline.h"
#include "common/filesizesignal.h"
#include "common/ui/filedrops.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <iostream>

namespace drive::ui {

Application::Application(int& argc, char** argv, const QString& name, QIcon (*icon)())
    : QApplication(argc, argv)
{
    // A save past the file-size limit fails with the program's message instead of ending it.
    drive::IgnoreFileSizeSignal();
    setApplicationName(name);
    setWindowIcon(icon());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // If the translation file is not found, the translator is not installed and the standard
    // dialogs keep Qt's built-in texts; the translator is a member so that it stays alive while
    // installed.
    if (qtTexts_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

int Application::Run(const char* quitSwitch, const char* tourSwitch, const TourStarter& startTour)
{
    // The tour wins: when the tour variable names a folder, the quit switch is not looked at. The
    // tour object lives in `tour` until exec returns.
    const QByteArray tourFolder = startTour && tourSwitch ? qgetenv(tourSwitch) : QByteArray();
    std::unique_ptr<QObject> tour;
    if (!tourFolder.isEmpty())
        tour = startTour(QString::fromLocal8Bit(tourFolder));
    else if (qEnvironmentVariableIsSet(quitSwitch))
        QTimer::singleShot(0, this, &QCoreApplication::quit);
    return exec();
}

std::optional<int> AnswerHelpOrVersion(
    int argc, char** argv, const std::string& program, const std::string& help)
{
    const drive::CommandLine line = drive::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action != drive::CommandLine::Action::Help && line.action != drive::CommandLine::Action::Version)
        return std::nullopt;
    return drive::AnswerCommandLine(line, program, help, std::cout, std::cerr);
}

StartRequest ReadStartRequest(int argc, char** argv, const std::string& program, const std::string& help)
{
    // Qt has taken its own options out of argv by now; the rest are the program's, as bytes.
    std::vector<std::string> arguments;
    for (int k = 1; k < argc; ++k)
        arguments.push_back(argv[k]);
    const drive::CommandLine line = drive::ReadCommandLine(arguments);
    StartRequest request;
    request.exitStatus = drive::AnswerCommandLine(line, program, help, std::cout, std::cerr);
    // Each file name is turned into text from its bytes and made absolute, in the order given.
    for (const std::string& file : line.files)
        request.files.append(AbsolutePath(FileNameText(file)));
    return request;
}

} // namespace drive::ui
