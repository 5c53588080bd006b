// What a user of dcdrive repeats, timed: the editor's chart redrawn at 31 points, a system's
// report appended to a memo, the editor filled from a load diagram file, the comparison of the
// two systems refreshed, and the first show of each window.

#include "common/scriptedprompter.h"
#include "common/tahfile.h"
#include "common/ui/comparisonwindow.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/memosink.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/program.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachochart.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uibench.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

using dcdrive::ui::DcProgram;

// Each private slot is a QtTest benchmark. firstShow_data supplies the rows that firstShow reads
// through QFETCH.
class DcdriveUiBench : public QObject {
    Q_OBJECT
private slots:
    void chartRedrawnAt31Points();
    void reportAppended();
    void editorFilledFromDiagram();
    void comparisonRefreshed();
    void firstShow_data();
    void firstShow();
};

namespace {

// The window of a row of firstShow, made when first asked for as the program makes it.
QWidget* Window(DcProgram& program, int window)
{
    // The cases follow the row numbers of firstShow_data: 0 is the main window and 7, the default,
    // is the comparison.
    switch (window) {
    case 0:
        return &program.Form1();
    case 1:
        return &program.Form2();
    case 2:
        return &program.Form3();
    case 3:
        return &program.Form4();
    case 4:
        return &program.Form5();
    case 5:
        return &program.Form6();
    case 6:
        return &program.Form7();
    default:
        // Unlike the forms, the comparison is refreshed before it is returned, so the first show
        // includes building its contents.
        program.Comparison().Refresh();
        return &program.Comparison();
    }
}

} // namespace

void DcdriveUiBench::chartRedrawnAt31Points()
{
    dcdrive::ui::TachogramChart chart(dcdrive::ui::TachogramChart::SpeedAxis::Fixed);
    chart.resize(640, 420);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The speed axis runs from -101 to 101 and so encloses the sine values, which stay within
    // ±100.
    dcdrive::TachoChart points { -101, 101, {} };
    // There are 31 points 0.5 apart, with times from 0 to 15.
    for (int k = 0; k < 31; ++k)
        points.points.push_back({ 0.5 * k, 100 * std::sin(0.2 * k) });
    // The chart is shown and exposed, and the points are built, outside the timed block; only
    // Show, event handling and the repaint are measured.
    QBENCHMARK
    {
        chart.Show(points);
        QCoreApplication::processEvents();
        chart.repaint();
    }
}

void DcdriveUiBench::reportAppended()
{
    const std::vector<std::string> lines = uibench::ExampleLines("dc-generator-motor.expected");
    QVERIFY(lines.size() > 10);
    QPlainTextEdit memo;
    memo.resize(640, 420);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // The sink writes into memo. Clearing it on each pass means every pass appends the same lines
    // to an empty memo.
    dcdrive::ui::MemoSink sink(memo);
    QBENCHMARK
    {
        sink.Clear();
        for (const std::string& line : lines)
            sink.AppendLine(line);
        QCoreApplication::processEvents();
        memo.repaint();
    }
}

void DcdriveUiBench::editorFilledFromDiagram()
{
    DcProgram program(nullptr, uibench::ScratchSettings());
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The diagram file comes from the examples folder that the build names in DRIVE_EXAMPLES_DIR.
    const std::string file = DRIVE_EXAMPLES_DIR "/dc-cycle.tah";
    QBENCHMARK
    {
        editor.EditGrid([&](drive::TextGrid& grid) {
            drive::ScriptedPrompter prompter;
            drive::LoadDiagramFileNamed(grid, prompter, file);
        });
        QCoreApplication::processEvents();
        editor.repaint();
    }
}

void DcdriveUiBench::comparisonRefreshed()
{
    DcProgram program(nullptr, uibench::ScratchSettings());
    // Two runs over a one-minute cycle: 1 MJ and 0,8 MJ drawn, 0,1 MJ and 0,12 MJ lost.
    for (const int system : { 1, 2 }) {
        // System 1 draws 1e6 J and loses 0.1e6 J over 60 s; system 2 draws 0.8e6 J and loses
        // 0.12e6 J. DeriveCycleFigures fills in the remaining figures before the totals are stored
        // at indices 1 and 2.
        drive::CycleTotals totals;
        totals.cycleTime = 60;
        totals.energy = system == 1 ? 1e6 : 0.8e6;
        totals.losses = system == 1 ? 0.1e6 : 0.12e6;
        drive::DeriveCycleFigures(totals);
        program.Data().completedRuns[static_cast<std::size_t>(system)] = totals;
    }
    drive::ui::ComparisonWindow& window = program.Comparison();
    // The first refresh and exposure happen before timing, so the benchmark measures only repeated
    // refreshes.
    window.Refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QBENCHMARK
    {
        window.Refresh();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

void DcdriveUiBench::firstShow_data()
{
    QTest::addColumn<int>("window");
    // The row value indexes Window's switch, and row 0 is the only row that also times making the
    // program.
    QTest::newRow("main window, program made") << 0;
    QTest::newRow("motor window") << 1;
    QTest::newRow("about box") << 2;
    QTest::newRow("load diagram editor") << 3;
    QTest::newRow("generator-motor inputs") << 4;
    QTest::newRow("converter-motor inputs") << 5;
    QTest::newRow("coefficients") << 6;
    QTest::newRow("comparison") << 7;
}

void DcdriveUiBench::firstShow()
{
    QFETCH(int, window);
    // Only when window is 0 is the program's construction counted in the measured time.
    uibench::RecordFirstShow<DcProgram>(window == 0, [window](DcProgram& program) {
        QWidget* const shown = Window(program, window);
        // The window is shown here rather than inside Window, so all eight rows are timed from the
        // same show call.
        shown->show();
        return shown;
    });
}

QTEST_MAIN(DcdriveUiBench)
#include "dcdrive_ui_bench.moc"
