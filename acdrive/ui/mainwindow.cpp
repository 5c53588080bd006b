/*
 * The program's main window, TForm1, made of a menu bar, a tool bar of absolutely placed buttons,
 * a side panel of radio buttons, and a client area where the results pane and three charts share
 * one grid cell. Each command calls a core function on the shared working data and services,
 * mostly inside Guarded so that an error shows a box. Afterwards ApplyMenu re-derives which
 * calculation items are enabled and RefreshComparison updates the comparison window. The
 * tachogram, pie and bar charts are made only when first needed, and SetViews keeps the flags
 * saying which view is shown, so a chart made later appears in the right state.
 */
#include "acdrive/ui/mainwindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "acdrive/ui/comparisonchart.h"
#include "acdrive/ui/messageboxes.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/picturefiles.h"
#include "acdrive/ui/resultspane.h"
#include "acdrive/ui/secondgraph.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachochart.h"
#include "acdrive/ui/tachowindow.h"
#include "common/ui/checkwindow.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/filedrops.h"
#include "common/ui/helpwindow.h"
#include "common/ui/placement.h"
#include "common/ui/programsettings.h"
#include "common/ui/recentfiles.h"
#include "common/ui/trailwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace acdrive::ui {
namespace {

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// Buttons are square; in the 41-pixel tool bar this leaves (41 - 34) / 2 = 3 pixels above each
// one.
constexpr int kToolButtonSize = 34;
// This is the exit button's 34 pixels plus a 3-pixel margin on the right.
constexpr int kExitButtonInset = 37; // from the tool bar's right edge to the exit button's left edge

} // namespace

TForm1::TForm1(
    AcServices& services, AcWindows& windows, drive::ui::ProgramSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
    , data_(services.data)
    , windows_(windows)
    , settings_(settings)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(Text(kMainCaption));
    setWindowIcon(ProgramIcon());
    resize(630, 429);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    toolBar_ = new QWidget(central);
    toolBar_->setObjectName(QStringLiteral("CoolBar1"));
    toolBar_->setFixedHeight(41);
    toolBar_->setAutoFillBackground(true);
    // The window watches the tool bar's resizes so it can keep the exit button at the right edge.
    toolBar_->installEventFilter(this);
    column->addWidget(toolBar_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    // The four views lie on top of each other in one cell; each is shown or hidden on its own.
    auto* clientArea = new QWidget(central);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    // The charts are made when first needed: at start they lie under the results pane.
    views_ = new QGridLayout(clientArea);
    views_->setContentsMargins(0, 0, 0, 0);
    resultsPane_ = new ResultsPane(clientArea);
    drive::ui::PassDropsToWindow(resultsPane_);
    views_->addWidget(resultsPane_, 0, 0);
    row->addWidget(clientArea, 1);
    QWidget* sidePanel = BuildSidePanel();
    row->addWidget(sidePanel);
    // Wide enough for a report's rule line beside the side panel, at any font size.
    const int reportWidth = drive::ui::WidthToShowLine(*resultsPane_, Text(drive::kReportRule));
    // The window grows only when the report line and the side panel together need more than the
    // initial 630 pixels.
    resize(std::max(width(), reportWidth + sidePanel->width()), height());

    setCentralWidget(central);
    menuStatus_ = new QLabel(this);
    menuStatus_->setObjectName(QStringLiteral("MenuStatus"));
    menuStatus_->setWordWrap(true); // a long reason takes a second line instead of being cut off
    statusBar()->addWidget(menuStatus_, 1);
    BuildMenu();
    BuildToolBar(toolBar_);
    // ApplyMenu needs both calculationActions_ from BuildMenu and menuStatus_, so it must come
    // after them.
    ApplyMenu();
    // Files dropped on the window go to OpenFiles, which opens them one by one.
    new drive::ui::FileDropTarget(this, [this](const QStringList& files) { OpenFiles(files); });
    // placed_ is false when no placement was remembered, and showEvent then centres the window
    // once.
    placed_ = settings_.RememberWindowPlacement(*this);
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    dataMenu_ = bar->addMenu(Text(kMenuData));
    dataMenu_->setObjectName(QStringLiteral("DataMenu"));
    QMenu* motor = dataMenu_->addMenu(Text(kMenuMotor));
    QMenu* singleSpeed = motor->addMenu(Text(kMenuSingleSpeed));
    QAction* wound = singleSpeed->addAction(Text(kMenuWoundRotor));
    wound->setObjectName(QStringLiteral("WoundRotorItem"));
    // Rotor type 1 is the wound rotor and 2 the cage rotor.
    connect(wound, &QAction::triggered, this, [this] { EnterSingleSpeedMotor(1); });
    QAction* cage = singleSpeed->addAction(Text(kMenuCageRotor));
    cage->setObjectName(QStringLiteral("CageRotorItem"));
    connect(cage, &QAction::triggered, this, [this] { EnterSingleSpeedMotor(2); });
    QAction* multi = motor->addAction(Text(kMenuMultiSpeed));
    multi->setObjectName(QStringLiteral("MultiSpeedItem"));
    connect(multi, &QAction::triggered, this, &TForm1::EnterMultiSpeedMotor);
    QAction* diagram = dataMenu_->addAction(Text(kMenuDiagram));
    diagram->setObjectName(QStringLiteral("DiagramItem"));
    connect(diagram, &QAction::triggered, this, &TForm1::ShowEditor);
    QAction* exportResults = dataMenu_->addAction(Text(kMenuExportResults));
    exportResults->setObjectName(QStringLiteral("ExportResultsItem"));
    connect(exportResults, &QAction::triggered, this, &TForm1::ExportResults);
    dataMenu_->addSeparator();
    auto* recent = new drive::ui::RecentFilesMenu(
        Text(kMenuRecentFiles), Text(kMenuClearRecentFiles), settings_, services_.prompter, dataMenu_);
    dataMenu_->addMenu(recent);
    connect(recent, &drive::ui::RecentFilesMenu::openRequested, this, &TForm1::OpenFile);
    // "Данные" opens with Ctrl+D.
    auto* dataShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(dataShortcut, &QShortcut::activated, this,
        [this] { menuBar()->setActiveAction(dataMenu_->menuAction()); });

    QMenu* calculation = bar->addMenu(Text(kMenuCalculation));
    calculation->setObjectName(QStringLiteral("CalculationMenu"));
    calculation->setToolTipsVisible(true);
    // Items are indexed by method number 1..kMethodCount, matching AcCommand values. They all
    // start disabled until ApplyMenu applies services_.menu.
    for (int m = 1; m <= kMethodCount; ++m) {
        const auto command = static_cast<AcCommand>(m);
        QAction* action = calculation->addAction(Text(CommandCaption(command)));
        action->setObjectName(QStringLiteral("CalculationItem%1").arg(m));
        action->setEnabled(false);
        // The command is captured by value, so each item runs its own method.
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        calculationActions_[m] = action;
    }
    calculation->addSeparator();
    QAction* comparison = calculation->addAction(Text(kMenuComparison));
    comparison->setObjectName(QStringLiteral("ComparisonItem"));
    connect(comparison, &QAction::triggered, this, &TForm1::ShowComparison);
    QAction* trail = calculation->addAction(Text(kMenuTrail));
    trail->setObjectName(QStringLiteral("TrailItem"));
    connect(trail, &QAction::triggered, this, &TForm1::ShowTrail);
    QAction* check = calculation->addAction(Text(kMenuCheck));
    check->setObjectName(QStringLiteral("CheckItem"));
    connect(check, &QAction::triggered, this, &TForm1::ShowCheck);

    QMenu* print = bar->addMenu(Text(kMenuPrint));
    QAction* choosePrinter = print->addAction(Text(kMenuChoosePrinter));
    choosePrinter->setObjectName(QStringLiteral("ChoosePrinterItem"));
    connect(choosePrinter, &QAction::triggered, this, &TForm1::ChoosePrinter);
    // "Печать" itself does nothing: printing goes through the printer dialog.
    print->addAction(Text(kMenuPrint))->setObjectName(QStringLiteral("PrintItem"));

    QMenu* help = bar->addMenu(Text(kMenuHelp));
    QAction* contents = help->addAction(Text(kMenuHelpContents));
    contents->setObjectName(QStringLiteral("HelpItem"));
    connect(contents, &QAction::triggered, this, &TForm1::ShowHelp);
    QAction* about = help->addAction(Text(kMenuAbout));
    about->setObjectName(QStringLiteral("AboutItem"));
    connect(about, &QAction::triggered, this, &TForm1::ShowAbout);

    QAction* exit = bar->addAction(Text(kMenuExit));
    exit->setObjectName(QStringLiteral("ExitItem"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

QToolButton* TForm1::AddToolButton(
    QWidget* toolBar, int x, const char* hint, Glyph glyph, void (TForm1::*handler)())
{
    auto* button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setToolTip(Text(hint));
    button->setIcon(GlyphIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setGeometry(x, (41 - kToolButtonSize) / 2, kToolButtonSize, kToolButtonSize);
    // A null handler leaves the button unconnected, as for the exit button, which is connected to
    // close separately.
    if (handler)
        connect(button, &QToolButton::clicked, this, handler);
    return button;
}

void TForm1::BuildToolBar(QWidget* toolBar)
{
    struct Tool {
        const char* hint;
        Glyph glyph;
        void (TForm1::*handler)();
        int gapBefore;
    };
    // Buttons are placed left to right: each one advances x by its gapBefore, then by its width
    // plus a 1-pixel gap. The first lands at 4 and the next three at 39, 74 and 109, so the
    // Results button, with its gap of 10, lands at 109 + 35 + 10 = 154.
    const Tool tools[] = {
        { kHintLoadDiagram, Glyph::OpenDiagram, &TForm1::LoadDiagram, 4 },
        { kHintLoadMotor, Glyph::OpenMotor, &TForm1::LoadMotor, 0 },
        { kHintSaveChart, Glyph::SavePicture, &TForm1::SaveChartPicture, 0 },
        { kHintSaveMotor, Glyph::SaveMotor, &TForm1::SaveMotor, 0 },
        { kHintShowResults, Glyph::Results, &TForm1::ShowResults, 10 },
        { kHintClear, Glyph::Clear, &TForm1::ClearResults, 0 },
        { kHintShowTachogram, Glyph::Tachogram, &TForm1::ShowTachogram, 0 },
        { kHintShowComparison, Glyph::Pie, &TForm1::ShowPie, 0 },
        { kHintShowComparison, Glyph::Bar, &TForm1::ShowBar, 0 },
        { kHintComparison, Glyph::Comparison, &TForm1::ShowComparison, 0 },
        { kHintTrail, Glyph::Trail, &TForm1::ShowTrail, 0 },
        { kHintSample, Glyph::Sample, &TForm1::FillSample, 10 },
    };
    viewButtons_ = new QButtonGroup(this);
    viewButtons_->setExclusive(true);
    int x = 0;
    int number = 1;
    for (const Tool& tool : tools) {
        x += tool.gapBefore;
        QToolButton* button = AddToolButton(toolBar, x, tool.hint, tool.glyph, tool.handler);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(number++));
        // Only the four view buttons are checkable, and they share one exclusive group, so
        // checking one unchecks the others.
        if (tool.glyph == Glyph::Results || tool.glyph == Glyph::Tachogram || tool.glyph == Glyph::Pie
            || tool.glyph == Glyph::Bar) {
            button->setCheckable(true);
            viewButtons_->addButton(button);
        }
        if (tool.glyph == Glyph::Results)
            resultsButton_ = button;
        if (tool.glyph == Glyph::Tachogram)
            tachogramButton_ = button;
        x += kToolButtonSize + 1;
    }
    // The results pane is the view shown at start, so its button starts checked.
    resultsButton_->setChecked(true);
    auto* check = new QToolButton(toolBar);
    check->setObjectName(QStringLiteral("CheckButton"));
    check->setAutoRaise(true);
    check->setToolTip(Text(kHintCheck));
    check->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    check->setIconSize(QSize(24, 24));
    // The check button sits 10 pixels after the last tool button and takes no number in the
    // ToolButton names.
    check->setGeometry(x + 10, (41 - kToolButtonSize) / 2, kToolButtonSize, kToolButtonSize);
    connect(check, &QToolButton::clicked, this, &TForm1::ShowCheck);
    // The exit button starts at x 0, and PlaceExitButton moves it to the right edge. Its name
    // takes the number after the last tool.
    exitButton_ = AddToolButton(toolBar, 0, kHintExit, Glyph::Exit, nullptr);
    exitButton_->setObjectName(QStringLiteral("ToolButton%1").arg(number));
    connect(exitButton_, &QToolButton::clicked, this, &QWidget::close);
    PlaceExitButton();
}

QWidget* TForm1::BuildSidePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("SidePanel"));
    panel->setFixedWidth(122);
    // The radio captions fit the narrow panel in a slightly smaller type.
    QFont panelFont = panel->font();
    panelFont.setPixelSize(11);
    panel->setFont(panelFont);
    // A narrow gap between a radio button and its caption leaves room for "момент инерции".
    panel->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; font-size: 10px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(4);

    auto* graphGroup = new QGroupBox(Text(kSecondGraphGroup), panel);
    graphGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto* graphColumn = new QVBoxLayout(graphGroup);
    graphColumn->setContentsMargins(1, 2, 0, 2);
    graphColumn->setSpacing(1);
    // graphButtons_ is indexed by each graph's tag, which WhatIsGraph reads back as 1..7.
    for (const SecondGraph& graph : kSecondGraphs) {
        auto* button = new QRadioButton(Text(graph.caption), graphGroup);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(graph.tag));
        button->setProperty("tag", graph.tag);
        button->setToolTip(Text(graph.hint));
        graphColumn->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TForm1::DrawMainChart);
        graphButtons_[graph.tag] = button;
    }
    // The graph with tag 2 is the one chosen at start.
    graphButtons_[2]->setChecked(true);
    column->addWidget(graphGroup);

    auto* comparisonGroup = new QGroupBox(Text(kComparisonGroup), panel);
    comparisonGroup->setObjectName(QStringLiteral("GroupBox2"));
    auto* comparisonColumn = new QVBoxLayout(comparisonGroup);
    comparisonColumn->setContentsMargins(1, 2, 0, 2);
    comparisonColumn->setSpacing(1);
    const char* captions[]
        = { kComparisonEfficiency, kComparisonPowerFactor, kComparisonActivePower, kComparisonReactivePower };
    for (int r = 1; r <= 4; ++r) {
        auto* button = new QRadioButton(Text(captions[r - 1]), comparisonGroup);
        // Names continue after the graph buttons, so rows 1..4 are RadioButton8..11.
        button->setObjectName(QStringLiteral("RadioButton%1").arg(7 + r));
        button->setProperty("tag", r);
        comparisonColumn->addWidget(button);
        // Choosing a quantity refills only the comparison charts on show. A hidden chart is
        // refilled when ShowPie or ShowBar brings it up.
        connect(button, &QRadioButton::clicked, this, [this] {
            if (pieShown_)
                FillComparisonChart(pieChart());
            if (barShown_)
                FillComparisonChart(barChart());
        });
        comparisonButtons_[r] = button;
    }
    comparisonButtons_[1]->setChecked(true);
    column->addWidget(comparisonGroup);
    column->addStretch(1);
    return panel;
}

void TForm1::PlaceExitButton()
{
    // Keeps the button's height and moves it so it ends 3 pixels from the tool bar's right edge.
    // This runs again on every tool bar resize.
    exitButton_->move(toolBar_->width() - kExitButtonInset, exitButton_->y());
}

int TForm1::WhatIsGraph() const
{
    for (int tag = 1; tag <= 7; ++tag) {
        if (graphButtons_[tag]->isChecked())
            return tag;
    }
    // Returns 0 when no graph button is checked.
    return 0;
}

int TForm1::ComparisonRow() const
{
    for (int r = 1; r <= 4; ++r) {
        if (comparisonButtons_[r]->isChecked())
            return r;
    }
    // With none checked, row 1 (efficiency) is used.
    return 1;
}

void TForm1::DrawMainChart()
{
    // Creates the chart if it has not been made yet.
    TachogramChart& chart = tachogramChart();
    // The old speed line is cleared first, so a diagram with fewer than two points leaves an empty
    // chart rather than a stale one.
    chart.ClearSpeed();
    if (data_.pointCount <= 1) {
        chart.Refresh();
        return;
    }
    DrawSpeed(chart, data_);
    DrawSecondGraph(chart, data_, WhatIsGraph());
}

void TForm1::FillComparisonChart(ComparisonChart& chart)
{
    chart.Fill(data_, ComparisonRow());
}

void TForm1::ApplyMenu()
{
    for (int m = 1; m <= kMethodCount; ++m) {
        QAction* action = calculationActions_[m];
        // services_.menu is indexed by method number, like calculationActions_.
        action->setEnabled(services_.menu[m]);
        // A disabled item says why, in its tooltip and when the pointer is on it.
        const QString reason = Text(
            DisabledReasonText(CalculationDisabledReason(static_cast<AcCommand>(m), data_, services_.menu)));
        action->setToolTip(reason);
        action->setStatusTip(reason);
    }
    const QString status = QString::fromStdString(CalculationMenuStatus(data_, services_.menu));
    menuStatus_->setText(status);
    menuStatus_->setToolTip(status);
}

QAction* TForm1::calculationAction(AcCommand command) const
{
    // Valid only for commands whose value is a method number 1..kMethodCount.
    return calculationActions_[static_cast<int>(command)];
}

void TForm1::EnterSingleSpeedMotor(int rotorType)
{
    // ApplyMenu and RefreshComparison run whether or not the command finished, so the menu matches
    // whatever the command changed before any error.
    Guarded(this, [&] { SingleSpeedMotorCommand(rotorType, data_, windows_.Motor(), services_.menu); });
    ApplyMenu();
    RefreshComparison();
}

void TForm1::EnterMultiSpeedMotor()
{
    Guarded(
        this, [&] { MultiSpeedMotorCommand(data_, services_.prompter, windows_.Motor(), services_.menu); });
    ApplyMenu();
    RefreshComparison();
}

void TForm1::ShowEditor()
{
    windows_.Editor().Open();
    // The menu is updated from the data after Open returns.
    UpdateMenuWhenEntered(data_, services_.menu);
    ApplyMenu();
    RefreshComparison();
}

void TForm1::LoadDiagram()
{
    TForm2& editor = windows_.Editor();
    DiagramLoadResult result;
    // finished is false when Guarded caught an error. result then keeps its default values, and
    // the views below are still refreshed.
    const bool finished = Guarded(this,
        [&] { result = LoadDiagramCommand(editor.grid(), data_, services_.dialogs, services_.prompter); });
    // A cancelled dialog changes nothing: the views stay as they are.
    if (finished && result.load == drive::DiagramLoad::Cancelled)
        return;
    // Only a completed load clears the editor's record of changes.
    if (result.load == drive::DiagramLoad::Loaded)
        editor.ForgetDiagramChanges();
    editor.ShowGridRead(result.gridRead);
    ShowGridReadError(editor, result.gridRead);
    // The pane is toggled; the charts behind it keep their own state.
    const bool pane = resultsPane_->isHidden();
    SetViews(pane, tachogramShown_, pieShown_, barShown_);
    // The charts behind the pane are visible only when the pane is now hidden, so only then is the
    // tachogram redrawn.
    if (!pane)
        DrawMainChart();
    RefreshComparison();
}

void TForm1::ShowGridReadError(TForm2& editor, bool gridRead)
{
    // The editor may be hidden: the main window names the first cell that is not a number too,
    // in the order the grid read takes them.
    if (gridRead)
        return;
    // Guarded shows what ThrowFirstBadCell throws, so the bad cell is reported over the main
    // window.
    Guarded(this, [&] { ThrowFirstBadCell(editor.grid()); });
}

void TForm1::LoadMotor()
{
    MotorWindow& motor = windows_.Motor();
    Guarded(this, [&] { LoadMotorFileAndShow(motor.texts(), services_.dialogs, services_.prompter, motor); });
    ApplyMenu();
    RefreshComparison();
}

void TForm1::SaveMotor()
{
    SaveMotorToFile();
}

bool TForm1::SaveMotorToFile()
{
    MotorWindow& motor = windows_.Motor();
    bool written = false;
    // written stays false when SaveMotorFile returns false or Guarded caught an error, and the
    // motor window's changed state is then left as it was.
    Guarded(this, [&] { written = SaveMotorFile(motor.texts(), services_.dialogs, services_.prompter); });
    if (written)
        motor.NoteFileWritten();
    // closeEvent uses this result to decide whether closing may go on after the save.
    return written;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    TForm2& editor = windows_.Editor();
    MotorWindow& motor = windows_.Motor();
    // Any cell still being edited is committed first, so that DiagramChanged counts it.
    editor.CommitEdit();
    // Each entry pairs a changed flag with the save to run for it. When MayCloseWithChanges
    // returns false, the close is refused and the window stays open.
    if (!drive::ui::MayCloseWithChanges(this, kMainCaption,
            { { editor.DiagramChanged(), [&] { return editor.SaveDiagram(); } },
                { motor.MotorChanged(), [&] { return SaveMotorToFile(); } } })) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::RunCommand(AcCommand command)
{
    Guarded(this, [&] { RunCalculationCommand(command, data_, services_.prompter, *resultsPane_); });
    // The report is what just happened: it comes to the front, also when a run ended early.
    SetViews(true, false, false, false);
    resultsButton_->setChecked(true);
    RefreshComparison();
    // The trail window is refreshed after every run, whether it finished or not.
    windows_.RefreshTrail();
}

void TForm1::ShowComparison()
{
    drive::ui::ComparisonWindow& window = windows_.Comparison();
    // The window is refreshed before it is shown, so it reflects the current data even when it is
    // already open.
    window.Refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm1::ShowTrail()
{
    drive::ui::TrailWindow& window = windows_.Trail();
    window.Refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm1::ShowCheck()
{
    if (!check_)
        check_ = new drive::ui::CheckWindow([this] { return CheckTableOf(data_); }, kCheckExplanation, this);
    check_->Refresh();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

void TForm1::ExportResults()
{
    Guarded(this, [&] { ExportStretchResults(data_, services_.dialogs, services_.prompter); });
}

void TForm1::RefreshComparison()
{
    windows_.RefreshComparison();
}

TachogramChart& TForm1::tachogramChart()
{
    if (!tachogramChart_) {
        tachogramChart_ = new TachogramChart(TachogramChart::Look::MainWindow);
        tachogramChart_->setObjectName(QStringLiteral("Chart1"));
        // The chart's visibility follows tachogramShown_ as SetViews last set it.
        AddChartView(tachogramChart_, tachogramShown_);
    }
    return *tachogramChart_;
}

ComparisonChart& TForm1::pieChart()
{
    if (!pieChart_) {
        pieChart_ = new ComparisonChart(ComparisonChart::Kind::Pie);
        pieChart_->setObjectName(QStringLiteral("Chart2"));
        AddChartView(pieChart_, pieShown_);
    }
    return *pieChart_;
}

ComparisonChart& TForm1::barChart()
{
    if (!barChart_) {
        barChart_ = new ComparisonChart(ComparisonChart::Kind::Bar);
        barChart_->setObjectName(QStringLiteral("Chart3"));
        AddChartView(barChart_, barShown_);
    }
    return *barChart_;
}

void TForm1::AddChartView(QWidget* chart, bool shown)
{
    drive::ui::PassDropsToWindow(chart);
    chart->setVisible(shown);
    views_->addWidget(chart, 0, 0);
    // A widget made later lies above the pane, so the pane is raised back on top, and a chart
    // shows only once the pane is hidden.
    resultsPane_->raise();
}

void TForm1::SetViews(bool pane, bool tachogram, bool pie, bool bar)
{
    resultsPane_->setVisible(pane);
    tachogramShown_ = tachogram;
    pieShown_ = pie;
    barShown_ = bar;
    // A chart not made yet is made once the pane no longer covers it.
    if (tachogramChart_ || (tachogram && !pane))
        tachogramChart().setVisible(tachogram);
    if (pieChart_ || (pie && !pane))
        pieChart().setVisible(pie);
    if (barChart_ || (bar && !pane))
        barChart().setVisible(bar);
}

void TForm1::ShowResults()
{
    // Showing the results marks the diagram as entered in the working data.
    data_.diagramEntered = true;
    SetViews(true, false, false, false);
    resultsButton_->setChecked(true);
    RefreshComparison();
}

void TForm1::ClearResults()
{
    resultsPane_->Clear();
}

void TForm1::ShowTachogram()
{
    SetViews(false, true, false, false);
    DrawMainChart();
    RefreshComparison();
}

void TForm1::ShowPie()
{
    SetViews(false, false, true, false);
    FillComparisonChart(pieChart());
}

void TForm1::ShowBar()
{
    SetViews(false, false, false, true);
    FillComparisonChart(barChart());
}

void TForm1::FillSample()
{
    UseSampleDrive(data_, services_.menu);
    // The sample replaces the diagram and the motor: nothing typed before is the data now.
    windows_.Editor().ForgetDiagramChanges();
    windows_.Motor().ForgetMotorChanges();
    ApplyMenu();
    RefreshComparison();
}

void TForm1::SaveChartPicture()
{
    // An empty name means no file was chosen, and nothing is saved. The picture is always the
    // tachogram chart, which is made if needed.
    const QString name = AskPictureName(services_.dialogs);
    if (!name.isEmpty())
        SavePicture(tachogramChart(), name, services_.prompter);
}

void TForm1::ChoosePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Printing happens only when the dialog is accepted and the pane holds more than one line.
    if (dialog.exec() == QDialog::Accepted && resultsPane_->lineCount() > 1)
        resultsPane_->PrintTo(printer);
}

void TForm1::ShowHelp()
{
    if (!help_)
        help_ = new drive::ui::HelpWindow(
            kHelpCaption, ProgramIcon(), QUrl(QStringLiteral("qrc:/help/acdrive-help.html")), this);
    help_->ShowInFront();
}

void TForm1::ShowAbout()
{
    // The splash window serves as the About box and is shown modally.
    windows_.Splash().exec();
}

void TForm1::OpenFiles(const QStringList& paths)
{
    // Files open in the order given, each through OpenFile, so each one may join the recent files
    // on its own.
    for (const QString& path : paths)
        OpenFile(path);
}

void TForm1::OpenFile(const QString& path)
{
    TForm2& editor = windows_.Editor();
    MotorWindow& motor = windows_.Motor();
    FileOpenResult opened;
    Guarded(this, [&] {
        opened = OpenFileNamed(
            drive::ui::FileNameBytes(path), editor.grid(), motor.texts(), data_, services_.prompter, motor);
    });
    // A diagram read in whole or in part is shown as the diagram load shows it: in the grid
    // (with the error panel when a cell is not a number) and on the tachogram chart.
    if (opened.kind == drive::DocumentKind::Diagram
        && (opened.open == drive::DocumentOpen::Read || opened.open == drive::DocumentOpen::ReadInPart)) {
        editor.ShowGridRead(opened.gridRead);
        ShowGridReadError(editor, opened.gridRead);
        // Checking the tachogram button keeps the tool bar in step with the view that
        // ShowTachogram switches to.
        tachogramButton_->setChecked(true);
        ShowTachogram();
    }
    // Only a complete load joins the recent files: a diagram with a cell that is not a number is not.
    if (opened.open == drive::DocumentOpen::Read && opened.gridRead) {
        settings_.AddRecentFile(path);
        if (opened.kind == drive::DocumentKind::Diagram)
            editor.ForgetDiagramChanges();
    }
    // ApplyMenu runs after every file, whatever the file held and whether or not it opened.
    ApplyMenu();
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Each time the window becomes active, the working copies are made again before the
        // comparison window is refreshed from them.
        MakeWorkingCopies(data_);
        RefreshComparison();
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // This is the resize watch installed on the tool bar in the constructor.
    if (watched == toolBar_ && event->type() == QEvent::Resize)
        PlaceExitButton();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first show centres the window when no placement was remembered. Setting placed_ to true
    // stops later shows from moving it.
    if (!placed_) {
        placed_ = true;
        drive::ui::CentreOnScreen(this);
    }
}

} // namespace acdrive::ui
