/*
 * Builds the DC program's windows and runs it. The constructor wires the settings, the file
 * dialogs, the recent-file wrapper and the service bundle, and only then makes the main window.
 * Every other window is made on its first request, with the main window as its Qt parent, so
 * deleting the main window deletes them too. Form7 asks for Form6 before it exists, and both
 * calculation windows refresh the trail after each calculation. RunProgram answers help and
 * version before the application object exists, then builds the program and enters the event loop.
 */
#include "dcdrive/ui/program.h"

#include "common/ui/application.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/programsettings.h"
#include "common/ui/qtfiledialogs.h"
#include "common/ui/recentfiles.h"
#include "common/ui/trailwindow.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/artwork.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/messageboxes.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachoeditor.h"

#include <QSettings>
#include <QTimer>

namespace dcdrive::ui {
namespace {

// The object names of the file dialogs: OpenDialog1 for every open, SaveDialog2 for the chart
// pictures, SaveDialog1 for the other saves.
QString FileDialogName(bool save, const std::string& filter)
{
    // An open dialog gets one name whatever its filter; only saves are told apart, by comparing
    // the filter with the chart picture filter.
    if (!save)
        return QStringLiteral("OpenDialog1");
    return filter == kChartPictureFilter ? QStringLiteral("SaveDialog2") : QStringLiteral("SaveDialog1");
}

} // namespace

// Members are built in the class's declaration order (data_, prompter_, settings_, dialogs_,
// recentDialogs_, services_, form1_), which matches what each needs: recentDialogs_ reads
// *dialogs_ and *settings_, and services_ takes references to data_, prompter_ and
// *recentDialogs_. A null `dialogs` falls back to the Qt dialogs named by FileDialogName.
DcProgram::DcProgram(std::unique_ptr<drive::FileDialogs> dialogs, std::unique_ptr<QSettings> settings)
    : settings_(std::make_unique<drive::ui::ProgramSettings>(QStringLiteral("dcdrive"), std::move(settings)))
    , dialogs_(dialogs ? std::move(dialogs) : std::make_unique<drive::ui::QtFileDialogs>(FileDialogName))
    , recentDialogs_(std::make_unique<drive::ui::RecentFileDialogs>(*dialogs_, *settings_))
    , services_ { data_, prompter_, *recentDialogs_, *this }
    , form1_(std::make_unique<TForm1>(services_, *this, *settings_))
{
    // form1_ is built last, after prompter_ has already gone into services_, so the prompter can
    // only be handed the main window here in the body.
    prompter_.SetMainWindow(form1_.get());
    // Every calculation keeps its trail for the trail window.
    data_.keepTrails = true;
}

// Members are destroyed in reverse order, so form1_ and every window parented to it go before
// services_, dialogs_ and settings_, which those windows refer to.
DcProgram::~DcProgram() = default;

TForm2& DcProgram::Form2()
{
    // The window is made once and reused, so the values in its fields remain between showings; the
    // pointer is not owned here.
    if (!form2_)
        form2_ = new TForm2(services_, form1_.get());
    return *form2_;
}

TForm3& DcProgram::Form3()
{
    if (!form3_)
        form3_ = new TForm3(form1_.get());
    return *form3_;
}

TForm4& DcProgram::Form4()
{
    if (!form4_)
        form4_ = new TForm4(services_, form1_.get());
    return *form4_;
}

TForm5& DcProgram::Form5()
{
    if (!form5_) {
        form5_ = new TForm5(services_, form1_->Memo(), form1_.get());
        // The connection's context is the window itself, so the slot ends with it; after each
        // calculation the trail window is refreshed if it exists.
        QObject::connect(form5_, &TForm5::calculationEnded, form5_, [this] { RefreshTrail(); });
    }
    return *form5_;
}

TForm6& DcProgram::Form6()
{
    if (!form6_)
        form6_ = new TForm6(services_, *this, form1_.get());
    return *form6_;
}

TForm7& DcProgram::Form7()
{
    if (!form7_) {
        // Form6() is called first, and may create TForm6, because TForm7 keeps a reference to it
        // to read its source-data box when calculating.
        form7_ = new TForm7(services_, form1_->Memo(), Form6(), form1_.get());
        QObject::connect(form7_, &TForm7::calculationEnded, form7_, [this] { RefreshTrail(); });
    }
    return *form7_;
}

drive::ui::ComparisonWindow& DcProgram::Comparison()
{
    if (comparison_)
        return *comparison_;
    drive::ui::ComparisonSource source;
    // The lambdas capture this; the window is a child of form1_, which this object owns, so the
    // window never outlives them.
    source.rows = [this](const drive::YearlySettings& settings) { return CompareSystems(data_, settings); };
    source.columns = drive::kDcComparisonColumns;
    source.colour = &SystemColour;
    source.note = kDcComparisonNote;
    source.exportCsv = [this](const std::vector<drive::ComparisonRow>& rows) {
        Guarded(comparison_, [&] { ExportComparison(rows, *dialogs_, prompter_); });
    };
    comparison_ = new drive::ui::ComparisonWindow(*settings_, std::move(source), form1_.get());
    comparison_->setWindowIcon(ProgramIcon());
    return *comparison_;
}

void DcProgram::RefreshComparison()
{
    // Does nothing until the comparison window has been made, so a calculation need not build it.
    if (comparison_)
        comparison_->Refresh();
}

drive::ui::TrailWindow& DcProgram::Trail()
{
    if (trail_)
        return *trail_;
    drive::ui::TrailSource source;
    // The trails are read from data_ each time the function is called, not copied when the window
    // is made.
    source.trails = [this] { return LastTrails(data_); };
    source.saveText = [this](const std::vector<drive::CalculationTrail>& trails) {
        Guarded(trail_, [&] { SaveTrailText(trails, *dialogs_, prompter_); });
    };
    source.exportCsv = [this](const std::vector<drive::CalculationTrail>& trails) {
        Guarded(trail_, [&] { ExportTrailCsv(trails, *dialogs_, prompter_); });
    };
    trail_ = new drive::ui::TrailWindow(std::move(source), form1_.get());
    trail_->setWindowIcon(ProgramIcon());
    return *trail_;
}

void DcProgram::RefreshTrail()
{
    if (trail_)
        trail_->Refresh();
}

void DcProgram::ShowTachoEditor()
{
    // exec blocks until the dialog closes; Form4 makes the window on first use.
    Form4().exec();
}

void DcProgram::ShowMotorWindow()
{
    Form2().exec();
}

void DcProgram::Start(const QStringList& files)
{
    form1_->show();
    // The zero-delay single shot opens the files only once the event loop runs; `files` is
    // captured by value because the lambda runs after Start returns.
    if (!files.isEmpty())
        QTimer::singleShot(0, form1_.get(), [this, files] { form1_->OpenFiles(files); });
}

int RunProgram(int argc, char** argv, const TourStarter& startTour)
{
    // Help and version are answered before the Application object is built; ReadStartRequest may
    // then end the program with its own exit status.
    if (const std::optional<int> status
        = drive::ui::AnswerHelpOrVersion(argc, argv, "dcdrive", kCommandLineHelp))
        return *status;
    drive::ui::Application app(argc, argv, QStringLiteral("dcdrive"), &ProgramIcon);
    const drive::ui::StartRequest request
        = drive::ui::ReadStartRequest(argc, argv, "dcdrive", kCommandLineHelp);
    if (request.exitStatus)
        return *request.exitStatus;
    // The program is a local, and the tour lambda below captures it by reference; this holds
    // because app.Run returns before the program is destroyed.
    DcProgram program;
    program.Start(request.files);
    // Without a tour starter only the quit-when-shown variable is passed; with one, DCDRIVE_TOUR
    // is also read and its folder is handed to startTour.
    if (!startTour)
        return app.Run("DCDRIVE_QUIT_WHEN_SHOWN");
    return app.Run("DCDRIVE_QUIT_WHEN_SHOWN", "DCDRIVE_TOUR",
        [&](const QString& folder) { return startTour(program, folder); });
}

} // namespace dcdrive::ui
