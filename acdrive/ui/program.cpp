/*
 * Builds and wires the acdrive program. The constructor makes a prompter, a platform file-dialog
 * set and a services bundle for each of the three asking windows (main, editor, motor), then the
 * windows that use them, and only then points each prompter and dialog set at its window. The
 * comparison and trail windows, each with its own prompter and dialogs, are built on first request
 * and refreshed only once they exist. RunProgram answers the command line, creates the application
 * and the program, and runs the event loop.
 */
#include "acdrive/ui/program.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "acdrive/ui/chartstyle.h"
#include "acdrive/ui/dialogprompter.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/messageboxes.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/promptdialogs.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachowindow.h"
#include "common/ui/application.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/programsettings.h"
#include "common/ui/qtfiledialogs.h"
#include "common/ui/recentfiles.h"
#include "common/ui/trailwindow.h"

#include <QSettings>
#include <QTimer>

namespace acdrive::ui {
namespace {

// The object names of the file dialogs: SaveDialog for every save, OpenDialog for every open.
QString FileDialogName(bool save, const std::string&)
{
    // The string parameter goes unused, so all save dialogs share one object name and all open
    // dialogs the other.
    return save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog");
}

} // namespace

AcProgram::AcProgram(std::unique_ptr<drive::FileDialogs> dialogs, std::unique_ptr<QSettings> settings)
    : settings_(std::make_unique<drive::ui::ProgramSettings>(QStringLiteral("acdrive"), std::move(settings)))
    , prompter_(std::make_unique<DialogPrompter>(nullptr))
    , editorPrompter_(std::make_unique<DialogPrompter>(nullptr))
    , motorPrompter_(std::make_unique<DialogPrompter>(nullptr))
    , givenDialogs_(std::move(dialogs))
    , fileDialogs_(std::make_unique<drive::ui::QtFileDialogs>(FileDialogName))
    , editorFileDialogs_(std::make_unique<drive::ui::QtFileDialogs>(FileDialogName))
    , motorFileDialogs_(std::make_unique<drive::ui::QtFileDialogs>(FileDialogName))
{
    // Every run keeps its calculation trail for the trail window.
    data_.keepTrails = true;
    // Each call wraps the chosen dialogs in a new RecentFileDialogs held in recentDialogs_. That
    // heap object does not move when the vector grows, so what AcServices receives stays at one
    // address. Given dialogs, when present, serve all three windows in place of their platform
    // ones.
    const auto services = [this](DialogPrompter& prompter, drive::ui::QtFileDialogs& platformDialogs) {
        drive::FileDialogs& chosen = givenDialogs_ ? *givenDialogs_ : platformDialogs;
        recentDialogs_.push_back(std::make_unique<drive::ui::RecentFileDialogs>(chosen, *settings_));
        return std::make_unique<AcServices>(AcServices { data_, menu_, prompter, *recentDialogs_.back() });
    };
    // The prompters and platform dialogs exist before the windows but get their parents only
    // below, once the windows have been built with these services.
    mainServices_ = services(*prompter_, *fileDialogs_);
    editorServices_ = services(*editorPrompter_, *editorFileDialogs_);
    motorServices_ = services(*motorPrompter_, *motorFileDialogs_);

    main_ = std::make_unique<TForm1>(*mainServices_, *this, *settings_);
    // The editor asks main_ for its graph through this lambda when it needs it. main_ is already
    // built here, and the editor, declared later, is destroyed before it.
    editor_ = std::make_unique<TForm2>(*editorServices_, [this] { return main_->WhatIsGraph(); });
    motor_ = std::make_unique<MotorWindow>(*motorServices_);
    splash_ = std::make_unique<SplashWindow>();
    numberDialog_ = std::make_unique<NumberDialog>();
    choiceDialog_ = std::make_unique<ChoiceDialog>();

    // Message boxes and file dialogs open over the window that asked.
    const std::pair<DialogPrompter*, drive::ui::QtFileDialogs*> owners[]
        = { { prompter_.get(), fileDialogs_.get() }, { editorPrompter_.get(), editorFileDialogs_.get() },
              { motorPrompter_.get(), motorFileDialogs_.get() } };
    QWidget* const windows[] = { main_.get(), editor_.get(), motor_.get() };
    for (std::size_t k = 0; k < 3; ++k) {
        owners[k].first->SetBoxParent(windows[k]);
        owners[k].first->AttachDialogs(*numberDialog_, *choiceDialog_);
        owners[k].second->SetParent(windows[k]);
    }
    // Only the main window ends the program when it is closed.
    for (QWidget* window : { static_cast<QWidget*>(editor_.get()), static_cast<QWidget*>(motor_.get()),
             static_cast<QWidget*>(splash_.get()), static_cast<QWidget*>(numberDialog_.get()),
             static_cast<QWidget*>(choiceDialog_.get()) })
        window->setAttribute(Qt::WA_QuitOnClose, false);
}

// Defaulted here, where the forward-declared types are complete. Members are destroyed in reverse
// order, so the windows go before the services, prompters and dialogs they were given.
AcProgram::~AcProgram() = default;

void AcProgram::Start(const QStringList& files)
{
    main_->show();
    // A zero-delay timer waits for the event loop. With main_ as the context object, the call is
    // dropped if the main window is gone by then.
    if (!files.isEmpty())
        QTimer::singleShot(0, main_.get(), [this, files] { main_->OpenFiles(files); });
}

drive::ui::ComparisonWindow& AcProgram::Comparison()
{
    // The first call builds the window and its export helpers; later calls return the same window.
    if (comparison_)
        return *comparison_;
    comparisonPrompter_ = std::make_unique<DialogPrompter>(nullptr);
    comparisonPrompter_->AttachDialogs(*numberDialog_, *choiceDialog_);
    comparisonFileDialogs_ = std::make_unique<drive::ui::QtFileDialogs>(FileDialogName);
    drive::ui::ComparisonSource source;
    // The rows are recomputed from the working data on each request, with the yearly settings the
    // window passes.
    source.rows = [this](const drive::YearlySettings& settings) { return CompareMethods(data_, settings); };
    source.columns = drive::kAcComparisonColumns;
    source.colour = &MethodColour;
    source.note = kAcComparisonNote;
    source.exportCsv = [this](const std::vector<drive::ComparisonRow>& rows) {
        // The dialogs are chosen at export time: the given ones if any, otherwise this window's
        // own.
        drive::FileDialogs& dialogs = givenDialogs_ ? *givenDialogs_ : *comparisonFileDialogs_;
        Guarded(comparison_.get(), [&] { ExportComparison(rows, dialogs, *comparisonPrompter_); });
    };
    comparison_ = std::make_unique<drive::ui::ComparisonWindow>(*settings_, std::move(source));
    comparison_->setWindowIcon(ProgramIcon());
    comparison_->setAttribute(Qt::WA_QuitOnClose, false);
    comparisonPrompter_->SetBoxParent(comparison_.get());
    comparisonFileDialogs_->SetParent(comparison_.get());
    return *comparison_;
}

void AcProgram::RefreshComparison()
{
    // Before Comparison() has built the window this does nothing, so no window is made just to
    // refresh it.
    if (comparison_)
        comparison_->Refresh();
}

drive::ui::TrailWindow& AcProgram::Trail()
{
    if (trail_)
        return *trail_;
    trailPrompter_ = std::make_unique<DialogPrompter>(nullptr);
    trailPrompter_->AttachDialogs(*numberDialog_, *choiceDialog_);
    trailFileDialogs_ = std::make_unique<drive::ui::QtFileDialogs>(FileDialogName);
    drive::ui::TrailSource source;
    source.trails = [this] { return LastTrails(data_); };
    const auto dialogs
        = [this]() -> drive::FileDialogs& { return givenDialogs_ ? *givenDialogs_ : *trailFileDialogs_; };
    source.saveText = [this, dialogs](const std::vector<drive::CalculationTrail>& trails) {
        Guarded(trail_.get(), [&] { SaveTrailText(trails, dialogs(), *trailPrompter_); });
    };
    source.exportCsv = [this, dialogs](const std::vector<drive::CalculationTrail>& trails) {
        Guarded(trail_.get(), [&] { ExportTrailCsv(trails, dialogs(), *trailPrompter_); });
    };
    trail_ = std::make_unique<drive::ui::TrailWindow>(std::move(source));
    trail_->setWindowIcon(ProgramIcon());
    trail_->setAttribute(Qt::WA_QuitOnClose, false);
    trailPrompter_->SetBoxParent(trail_.get());
    trailFileDialogs_->SetParent(trail_.get());
    return *trail_;
}

void AcProgram::RefreshTrail()
{
    if (trail_)
        trail_->Refresh();
}

int RunProgram(int argc, char** argv, const TourStarter& startTour)
{
    // Help and version are answered before any application object exists; a returned status ends
    // the run at once.
    if (const std::optional<int> status
        = drive::ui::AnswerHelpOrVersion(argc, argv, "acdrive", kCommandLineHelp))
        return *status;
    drive::ui::Application app(argc, argv, QStringLiteral("acdrive"), &ProgramIcon);
    const drive::ui::StartRequest request
        = drive::ui::ReadStartRequest(argc, argv, "acdrive", kCommandLineHelp);
    // A set exit status stops the run before the program is created.
    if (request.exitStatus)
        return *request.exitStatus;
    AcProgram program;
    program.Start(request.files);
    if (!startTour)
        return app.Run("ACDRIVE_QUIT_WHEN_SHOWN");
    // The tour lambda holds program by reference; program lives in this frame until Run returns.
    return app.Run("ACDRIVE_QUIT_WHEN_SHOWN", "ACDRIVE_TOUR",
        [&](const QString& folder) { return startTour(program, folder); });
}

} // namespace acdrive::ui
