/*
 * Builds the main window and routes its menu items and tool buttons to the commands that load,
 * save and calculate. The commands reach the other windows through DcForms and the data and
 * dialogs through DcServices. Each command runs inside Guarded, so an error shows in a box and
 * ends only that command. A stacked widget holds the read-only memo of reports and, once first
 * shown, the chart; two exclusive tool buttons track which of them is in front. Many commands end
 * with RefreshComparison, so an open comparison window follows the data they may have changed.
 */
#include "dcdrive/ui/mainwindow.h"

#include "common/linesink.h"
#include "common/ui/checkwindow.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/filedrops.h"
#include "common/ui/helpwindow.h"
#include "common/ui/placement.h"
#include "common/ui/programsettings.h"
#include "common/ui/recentfiles.h"
#include "common/ui/trailwindow.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/controls.h"
#include "dcdrive/ui/messageboxes.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachochart.h"
#include "dcdrive/ui/tachoeditor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace dcdrive::ui {
namespace {

// Height of the tool bar, pixels.
constexpr int kCoolBarHeight = 35;

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// memoSink_ is declared after memo1_, so the memo exists when the sink binds to it; its callback
// uses speedButton4_ and views_, which are set only in the body below, and it runs only when a
// line is appended.
TForm1::TForm1(DcServices& services, DcForms& forms, drive::ui::ProgramSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
    , forms_(forms)
    , settings_(settings)
    , memo1_(new QPlainTextEdit)
    , views_(new QStackedWidget)
    , speedButton4_(nullptr)
    , speedButton7_(nullptr)
    , memoSink_(*memo1_, [this] { ShowNewestResults(); })
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(Text(kMainCaption));
    // An outer size of 514 × 376 with the frame of a desktop window.
    resize(506, 349);

    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menu->addMenu(Text(kMenuFile));
    connect(file->addAction(Text(kMenuLoadDiagram)), &QAction::triggered, this, &TForm1::LoadDiagramIntoMain);
    connect(file->addAction(Text(kMenuLoadMotor)), &QAction::triggered, this, &TForm1::LoadMotorData);
    connect(file->addAction(Text(kMenuSaveDiagram)), &QAction::triggered, this, &TForm1::SaveDiagramData);
    connect(file->addAction(Text(kMenuSaveMotor)), &QAction::triggered, this, &TForm1::SaveMotorData);
    file->addSeparator();
    auto* recent = new drive::ui::RecentFilesMenu(
        Text(kMenuRecentFiles), Text(kMenuClearRecentFiles), settings_, services_.prompter, file);
    file->addMenu(recent);
    connect(recent, &drive::ui::RecentFilesMenu::openRequested, this, &TForm1::OpenFile);
    file->addSeparator();
    // Exit goes through close, and so through closeEvent's question about unsaved changes.
    connect(file->addAction(Text(kMenuExit)), &QAction::triggered, this, &QWidget::close);
    QMenu* input = menu->addMenu(Text(kMenuInput));
    connect(input->addAction(Text(kMenuTachogram)), &QAction::triggered, this, &TForm1::ShowTachoEditorClick);
    connect(input->addAction(Text(kMenuMotor)), &QAction::triggered, this, &TForm1::ShowMotorWindowClick);
    QMenu* calculation = menu->addMenu(Text(kMenuCalculation));
    connect(calculation->addAction(Text(kMenuGeneratorMotor)), &QAction::triggered, this,
        &TForm1::GeneratorMotorClick);
    connect(calculation->addAction(Text(kMenuConverterMotor)), &QAction::triggered, this,
        &TForm1::ConverterMotorClick);
    calculation->addSeparator();
    connect(
        calculation->addAction(Text(kMenuComparison)), &QAction::triggered, this, &TForm1::ComparisonClick);
    QAction* trail = calculation->addAction(Text(kMenuTrail));
    trail->setObjectName(QStringLiteral("TrailItem"));
    connect(trail, &QAction::triggered, this, &TForm1::TrailClick);
    QAction* check = calculation->addAction(Text(kMenuCheck));
    check->setObjectName(QStringLiteral("CheckItem"));
    connect(check, &QAction::triggered, this, &TForm1::CheckClick);
    QMenu* help = menu->addMenu(Text(kMenuHelp));
    QAction* contents = help->addAction(Text(kMenuHelpContents));
    contents->setObjectName(QStringLiteral("HelpItem"));
    contents->setShortcut(QKeySequence::HelpContents);
    // The application-wide context lets F1 work while any of the program's windows is active, not
    // just the main one.
    contents->setShortcutContext(Qt::ApplicationShortcut);
    connect(contents, &QAction::triggered, this, &TForm1::HelpClick);
    connect(help->addAction(Text(kMenuAbout)), &QAction::triggered, this, &TForm1::AboutClick);

    auto* coolBar = new QToolBar(this);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setMovable(false);
    coolBar->setFloatable(false);
    coolBar->setFixedHeight(kCoolBarHeight);
    // Hiding the toggle action keeps the bar's context menu from offering to hide the bar.
    coolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, coolBar);
    QToolButton* speedButton1
        = MakeSpeedButton(coolBar, "SpeedButton1", ButtonImage::OpenDiagram, kHintLoadDiagram);
    QToolButton* speedButton2
        = MakeSpeedButton(coolBar, "SpeedButton2", ButtonImage::OpenMotor, kHintLoadMotor);
    QToolButton* speedButton5
        = MakeSpeedButton(coolBar, "SpeedButton5", ButtonImage::SaveDiagram, kHintSaveDiagram);
    QToolButton* speedButton3
        = MakeSpeedButton(coolBar, "SpeedButton3", ButtonImage::SaveMotor, kHintSaveMotor);
    speedButton4_ = MakeSpeedButton(coolBar, "SpeedButton4", ButtonImage::Results, kHintShowResults);
    QToolButton* speedButton6 = MakeSpeedButton(coolBar, "SpeedButton6", ButtonImage::Clear, kHintClear);
    speedButton7_ = MakeSpeedButton(coolBar, "SpeedButton7", ButtonImage::Chart, kHintShowChart);
    QToolButton* speedButton9
        = MakeSpeedButton(coolBar, "SpeedButton9", ButtonImage::Comparison, kHintComparison);
    QToolButton* speedButton10 = MakeSpeedButton(coolBar, "SpeedButton10", ButtonImage::Trail, kHintTrail);
    QToolButton* speedButton8 = MakeSpeedButton(coolBar, "SpeedButton8", ButtonImage::Exit);
    // The buttons are placed in a different order from the one in which they are made: the four
    // file buttons come first, then a separator.
    for (QToolButton* button : { speedButton1, speedButton2, speedButton5, speedButton3 })
        coolBar->addWidget(button);
    coolBar->addSeparator();
    auto* checkButton = new QToolButton(coolBar);
    checkButton->setObjectName(QStringLiteral("CheckButton"));
    checkButton->setAutoRaise(true);
    checkButton->setToolTip(Text(kHintCheck));
    checkButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    for (QToolButton* button :
        { speedButton4_, speedButton6, speedButton7_, speedButton9, speedButton10, checkButton })
        coolBar->addWidget(button);
    coolBar->addSeparator();
    // The expanding spacer pushes the exit button to the right end of the bar.
    auto* spring = new QWidget(coolBar);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    coolBar->addWidget(spring);
    coolBar->addWidget(speedButton8);

    // Exactly one of the two views' buttons is down at a time.
    auto* views = new QButtonGroup(this);
    views->setExclusive(true);
    for (QToolButton* button : { speedButton4_, speedButton7_ }) {
        button->setCheckable(true);
        views->addButton(button);
    }
    // The results button starts down, matching the memo, which is the view made current below.
    speedButton4_->setChecked(true);

    connect(speedButton1, &QToolButton::clicked, this, &TForm1::LoadDiagramIntoMain);
    connect(speedButton2, &QToolButton::clicked, this, &TForm1::LoadMotorData);
    connect(speedButton5, &QToolButton::clicked, this, &TForm1::SaveDiagramData);
    connect(speedButton3, &QToolButton::clicked, this, &TForm1::SaveMotorData);
    connect(speedButton4_, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(speedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(speedButton7_, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    connect(speedButton9, &QToolButton::clicked, this, &TForm1::ComparisonClick);
    connect(speedButton10, &QToolButton::clicked, this, &TForm1::TrailClick);
    connect(checkButton, &QToolButton::clicked, this, &TForm1::CheckClick);
    connect(speedButton8, &QToolButton::clicked, this, &QWidget::close);

    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    // The memo stays read-only but selectable, so report lines can be copied.
    memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setPlaceholderText(Text(kMemoPlaceholder));
    drive::ui::PassDropsToWindow(memo1_);
    views_->addWidget(memo1_);
    views_->setCurrentWidget(memo1_);
    setCentralWidget(views_);
    // Wide enough for a report's rule line, so that no report line wraps, at any font size.
    resize(std::max(width(), drive::ui::WidthToShowLine(*memo1_, Text(drive::kReportRule))), height());
    new drive::ui::FileDropTarget(this, [this](const QStringList& files) { OpenFiles(files); });
    // placed_ is true when the settings put back a remembered size and position; showEvent then
    // leaves the window where it is.
    placed_ = settings_.RememberWindowPlacement(*this);
}

TForm1::~TForm1() = default;

// On the first show with no remembered placement, the window is centred; placed_ then stops later
// shows from moving it again.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        drive::ui::CentreOnScreen(this);
    }
}

// The loader works on Form4's grid through EditGrid; only a load that ended as Loaded marks the
// diagram as saved. The chart is shown after any load that ran to its end, refused ones included,
// with whatever chart the result carries.
void TForm1::LoadDiagramIntoMain()
{
    Guarded(this, [this] {
        MainDiagramLoad loaded;
        forms_.Form4().EditGrid([&](drive::TextGrid& grid) {
            loaded
                = dcdrive::LoadDiagramIntoMain(grid, services_.data, services_.dialogs, services_.prompter);
        });
        if (loaded.load == drive::DiagramLoad::Loaded)
            forms_.Form4().NoteDiagramSaved();
        ShowChart().Show(loaded.chart);
    });
    // Kept outside Guarded so that the comparison is refreshed even when the load stopped on an
    // error.
    forms_.RefreshComparison();
}

void TForm1::LoadMotorData()
{
    Guarded(this, [this] { forms_.Form2().LoadMotorDataFile(); });
}

bool TForm1::SaveDiagramData()
{
    // Stays false when Guarded caught an error, so closeEvent sees that nothing was written and
    // does not close.
    bool written = false;
    Guarded(
        this, [&] { written = SaveTachoFile(forms_.Form4().Grid(), services_.dialogs, services_.prompter); });
    if (written)
        forms_.Form4().NoteDiagramSaved();
    return written;
}

bool TForm1::SaveMotorData()
{
    bool written = false;
    Guarded(this,
        [&] { written = SaveMotorDataFile(forms_.Form2().Edits(), services_.dialogs, services_.prompter); });
    if (written)
        forms_.Form2().NoteMotorSaved();
    return written;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Each pair gives whether that data changed and how to save it; the window stays open when the
    // question is cancelled or a save did not write.
    if (!drive::ui::MayCloseWithChanges(this, kMainCaption,
            { { forms_.Form4().DiagramChanged(), [this] { return SaveDiagramData(); } },
                { forms_.Form2().MotorChanged(), [this] { return SaveMotorData(); } } })) {
        // Ignoring the event keeps the main window, and with it the program, running.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::GeneratorMotorClick()
{
    // An error in EnsureCalculationInputs ends the command before the input window is shown.
    Guarded(this, [this] {
        EnsureCalculationInputs(services_.data, services_.prompter, services_.windows);
        // Modal: control returns only when the input window closes, so the refresh below sees what
        // it calculated.
        forms_.Form5().exec();
    });
    forms_.RefreshComparison();
}

void TForm1::ConverterMotorClick()
{
    Guarded(this, [this] {
        EnsureCalculationInputs(services_.data, services_.prompter, services_.windows);
        forms_.Form6().exec();
    });
    forms_.RefreshComparison();
}

void TForm1::ShowTachoEditorClick()
{
    // The inputs may have changed while this window was open, so the comparison is refreshed
    // afterwards.
    services_.windows.ShowTachoEditor();
    forms_.RefreshComparison();
}

void TForm1::ShowMotorWindowClick()
{
    services_.windows.ShowMotorWindow();
    forms_.RefreshComparison();
}

void TForm1::CheckClick()
{
    // The check window is made once and parented to the main window; its table is computed from
    // services_.data again on each Refresh.
    if (!check_)
        check_ = new drive::ui::CheckWindow(
            [this] { return dcdrive::CheckTableOf(services_.data); }, kCheckExplanation, this);
    // Refreshing before showing makes a window that is already open reflect the current data.
    check_->Refresh();
    check_->show();
    // raise and activateWindow bring a window that is already open, but hidden behind others, to
    // the front.
    check_->raise();
    check_->activateWindow();
}

void TForm1::ComparisonClick()
{
    // Refresh runs on each click, so the window shows the current calculations even if it was
    // already open.
    drive::ui::ComparisonWindow& window = forms_.Comparison();
    window.Refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm1::TrailClick()
{
    drive::ui::TrailWindow& window = forms_.Trail();
    window.Refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

bool TForm1::event(QEvent* event)
{
    // The main window is activated again whenever a modal window closes or the user switches back,
    // so the comparison is refreshed then too.
    if (event->type() == QEvent::WindowActivate)
        forms_.RefreshComparison();
    return QMainWindow::event(event);
}

void TForm1::AboutClick()
{
    forms_.Form3().exec();
}

void TForm1::HelpClick()
{
    // Made on first use and parented to the main window; later requests only bring it to the
    // front.
    if (!help_)
        help_ = new drive::ui::HelpWindow(
            kHelpCaption, ProgramIcon(), QUrl(QStringLiteral("qrc:/help/dcdrive-help.html")), this);
    help_->ShowInFront();
}

void TForm1::SpeedButton4Click()
{
    // Setting the button here too keeps the tool bar in step with the view when this is called
    // directly rather than by a click.
    speedButton4_->setChecked(true);
    views_->setCurrentWidget(memo1_);
}

void TForm1::SpeedButton6Click()
{
    // Once the memo is empty, its placeholder text shows again.
    memoSink_.Clear();
}

void TForm1::SpeedButton7Click()
{
    Guarded(this, [this] {
        // The chart comes to the front even when nothing is drawn; it then keeps the curve it
        // showed before.
        TachogramChart& chart = ShowChart();
        if (const std::optional<TachoChart> drawn
            = DrawTachogram(forms_.Form4().Grid(), services_.data, services_.prompter))
            chart.Show(*drawn);
    });
    forms_.RefreshComparison();
}

TachogramChart& TForm1::ShowChart()
{
    speedButton7_->setChecked(true);
    // Made on first use; adding it to the stacked widget gives the stack ownership of it.
    if (!chart1_) {
        chart1_ = new TachogramChart(TachogramChart::SpeedAxis::Automatic);
        drive::ui::PassDropsToWindow(chart1_);
        views_->addWidget(chart1_);
    }
    views_->setCurrentWidget(chart1_);
    return *chart1_;
}

// Called by the memo sink after each appended line, so a calculation's output brings the memo to
// the front even while the chart is showing.
void TForm1::ShowNewestResults()
{
    speedButton4_->setChecked(true);
    views_->setCurrentWidget(memo1_);
    memo1_->moveCursor(QTextCursor::End);
    memo1_->ensureCursorVisible();
}

void TForm1::OpenFiles(const QStringList& paths)
{
    // Each file goes through its own Guarded call, so an error in one file still lets the later
    // files open.
    for (const QString& path : paths)
        OpenFile(path);
}

void TForm1::OpenFile(const QString& path)
{
    FileOpenResult opened;
    Guarded(this, [&] {
        forms_.Form4().EditGrid([&](drive::TextGrid& grid) {
            // The path is handed on as FileNameBytes; a diagram goes into Form4's grid, and motor
            // data goes into Form2's edits.
            opened = OpenFileNamed(drive::ui::FileNameBytes(path), grid, forms_.Form2().Edits(),
                services_.data, services_.prompter, services_.windows);
        });
        // A diagram read in whole or in part shows in the chart as the main window's load shows it.
        if (opened.kind == drive::DocumentKind::Diagram
            && (opened.open == drive::DocumentOpen::Read || opened.open == drive::DocumentOpen::ReadInPart))
            ShowChart().Show(opened.diagram.chart);
    });
    // Only a file read whole joins the recent files and counts as saved; a file read in part still
    // shows in the chart but leaves the data marked as changed.
    if (opened.open == drive::DocumentOpen::Read) {
        settings_.AddRecentFile(path);
        if (opened.kind == drive::DocumentKind::Diagram)
            forms_.Form4().NoteDiagramSaved();
        if (opened.kind == drive::DocumentKind::DcMotor)
            forms_.Form2().NoteMotorSaved();
    }
}

} // namespace dcdrive::ui
