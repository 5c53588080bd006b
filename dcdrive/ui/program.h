#pragma once

#include "common/filedialogs.h"
#include "dcdrive/data/windows.h"
#include "dcdrive/data/workingdata.h"
#include "dcdrive/ui/dialogprompter.h"
#include "dcdrive/ui/forms.h"
#include "dcdrive/ui/services.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace drive::ui {
class ProgramSettings;
class RecentFileDialogs;
} // namespace drive::ui

namespace dcdrive::ui {

class TForm1;

// The running program: its working data set, the dialogs through which the core asks, and the
// seven windows: the main window first, the others hidden and shown modally on demand; and the
// comparison of the two systems and their calculation trail, shown without waiting.
class DcProgram : public DcWindows, public DcForms {
public:
    // `dialogs` takes the place of the platform's file dialogs (the tests give fixed names);
    // `settings` the user's settings of the program (the tests give a scratch file).
    explicit DcProgram(
        std::unique_ptr<drive::FileDialogs> dialogs = nullptr, std::unique_ptr<QSettings> settings = nullptr);
    ~DcProgram() override;

    DcProgram(const DcProgram&) = delete;
    DcProgram& operator=(const DcProgram&) = delete;

    DcWorkingData& Data() { return data_; }
    drive::ui::ProgramSettings& Settings() { return *settings_; }
    TForm1& Form1() { return *form1_; }
    TForm2& Form2() override;
    TForm3& Form3() override;
    TForm4& Form4() override;
    TForm5& Form5() override;
    TForm6& Form6() override;
    TForm7& Form7() override;
    drive::ui::ComparisonWindow& Comparison() override;
    void RefreshComparison() override;
    drive::ui::TrailWindow& Trail() override;
    void RefreshTrail() override;

    // The load diagram editor, modally.
    void ShowTachoEditor() override;
    // The motor data window, modally.
    void ShowMotorWindow() override;

    // Shows the main window and, once the event loop runs, opens `files` (the command line's)
    // in order, as TForm1::OpenFiles does.
    void Start(const QStringList& files);

private:
    DcWorkingData data_;
    DialogPrompter prompter_;
    std::unique_ptr<drive::ui::ProgramSettings> settings_;
    std::unique_ptr<drive::FileDialogs> dialogs_;
    // The dialogs as the windows use them: they list the files read or written whole among the
    // recent files.
    std::unique_ptr<drive::ui::RecentFileDialogs> recentDialogs_;
    DcServices services_;
    std::unique_ptr<TForm1> form1_;
    // Owned by the main window once made.
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
    TForm7* form7_ = nullptr;
    drive::ui::ComparisonWindow* comparison_ = nullptr;
    drive::ui::TrailWindow* trail_ = nullptr;
};

// Starts a screenshot tour over the running program; it saves its pictures into `folder`.
using TourStarter = std::function<std::unique_ptr<QObject>(DcProgram& program, const QString& folder)>;

// Answers --help and --version, starts the desktop program, opens the files named on the
// command line and runs until the main window closes; the exit status. A build with the
// screenshot tours passes `startTour`, run when DCDRIVE_TOUR names a folder.
int RunProgram(int argc, char** argv, const TourStarter& startTour = {});

} // namespace dcdrive::ui
