#pragma once

#include "acdrive/calc/commands.h"
#include "acdrive/data/workingdata.h"
#include "acdrive/ui/services.h"
#include "common/filedialogs.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace drive::ui {
class ComparisonWindow;
class ProgramSettings;
class QtFileDialogs;
class RecentFileDialogs;
class TrailWindow;
} // namespace drive::ui

namespace acdrive::ui {

class ChoiceDialog;
class DialogPrompter;
class MotorWindow;
class NumberDialog;
class TForm2;
class SplashWindow;
class TForm1;

// The acdrive program: its one working data set, zero-filled, the calculation menu's state,
// and its windows, each created once for the whole run in this order: the main window, the
// tachogram editor, the motor window, the splash window, the number dialog and the choice
// dialog; the comparison and trail windows are made when first shown. All but the main window stay hidden
// until a command shows them. Each window gets its
// collaborators when it is made. Needs a QApplication.
class AcProgram : public AcWindows {
public:
    // `dialogs` takes the place of the platform's file dialogs of every window (the tests give
    // fixed names); `settings` the user's settings of the program (the tests give a scratch
    // file).
    explicit AcProgram(
        std::unique_ptr<drive::FileDialogs> dialogs = nullptr, std::unique_ptr<QSettings> settings = nullptr);
    ~AcProgram() override;

    AcProgram(const AcProgram&) = delete;
    AcProgram& operator=(const AcProgram&) = delete;

    AcWorkingData& data() { return data_; }
    TForm1& mainWindow() { return *main_; }
    TForm2& editor() { return *editor_; }
    MotorWindow& motorWindow() { return *motor_; }
    SplashWindow& splash() { return *splash_; }
    NumberDialog& numberDialog() { return *numberDialog_; }
    ChoiceDialog& choiceDialog() { return *choiceDialog_; }
    DialogPrompter& prompter() { return *prompter_; }
    drive::ui::ProgramSettings& settings() { return *settings_; }

    // Shows the main window and, once the event loop runs, opens `files` (the command line's)
    // in order, as TForm1::OpenFiles does.
    void Start(const QStringList& files);

    TForm2& Editor() override { return *editor_; }
    MotorWindow& Motor() override { return *motor_; }
    SplashWindow& Splash() override { return *splash_; }
    drive::ui::ComparisonWindow& Comparison() override;
    void RefreshComparison() override;
    drive::ui::TrailWindow& Trail() override;
    void RefreshTrail() override;

private:
    AcWorkingData data_ {};
    CalculationMenu menu_ {};
    std::unique_ptr<drive::ui::ProgramSettings> settings_;
    // The prompt service and the file dialogs of each window that asks (message boxes and
    // dialogs open over the window that asked).
    std::unique_ptr<DialogPrompter> prompter_;
    std::unique_ptr<DialogPrompter> editorPrompter_;
    std::unique_ptr<DialogPrompter> motorPrompter_;
    std::unique_ptr<drive::FileDialogs> givenDialogs_;
    std::unique_ptr<drive::ui::QtFileDialogs> fileDialogs_;
    std::unique_ptr<drive::ui::QtFileDialogs> editorFileDialogs_;
    std::unique_ptr<drive::ui::QtFileDialogs> motorFileDialogs_;
    // Each window's dialogs as it uses them: they list the files read or written whole among
    // the recent files.
    std::vector<std::unique_ptr<drive::ui::RecentFileDialogs>> recentDialogs_;
    std::unique_ptr<AcServices> mainServices_;
    std::unique_ptr<AcServices> editorServices_;
    std::unique_ptr<AcServices> motorServices_;

    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TForm2> editor_;
    std::unique_ptr<MotorWindow> motor_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<NumberDialog> numberDialog_;
    std::unique_ptr<ChoiceDialog> choiceDialog_;
    // The comparison window with the prompt service and file dialogs of its export, made when
    // first shown.
    std::unique_ptr<DialogPrompter> comparisonPrompter_;
    std::unique_ptr<drive::ui::QtFileDialogs> comparisonFileDialogs_;
    std::unique_ptr<drive::ui::ComparisonWindow> comparison_;
    // The trail window with the prompt service and file dialogs of its saves, made when first
    // shown.
    std::unique_ptr<DialogPrompter> trailPrompter_;
    std::unique_ptr<drive::ui::QtFileDialogs> trailFileDialogs_;
    std::unique_ptr<drive::ui::TrailWindow> trail_;
};

// Starts a screenshot tour over the running program; it saves its pictures into `folder`.
using TourStarter = std::function<std::unique_ptr<QObject>(AcProgram& program, const QString& folder)>;

// Answers --help and --version, sets up the application (Russian texts of the standard
// dialogs, the program icon), creates the program, shows the main window, opens the files named
// on the command line and runs until the main window is closed. A build with the screenshot
// tours passes `startTour`, run when ACDRIVE_TOUR names a folder.
int RunProgram(int argc, char** argv, const TourStarter& startTour = {});

} // namespace acdrive::ui
