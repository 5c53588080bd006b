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
    if (qtTexts_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

int Application::Run(const char* quitSwitch, const char* tourSwitch, const TourStarter& startTour)
{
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

StartRequest ReadStartRequest(const std::string& program, const std::string& help)
{
    std::vector<std::string> arguments;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype k = 1; k < given.size(); ++k)
        arguments.push_back(given[k].toStdString());
    const drive::CommandLine line = drive::ReadCommandLine(arguments);
    StartRequest request;
    request.exitStatus = drive::AnswerCommandLine(line, program, help, std::cout, std::cerr);
    for (const std::string& file : line.files)
        request.files.append(AbsolutePath(QString::fromStdString(file)));
    return request;
}

} // namespace drive::ui
