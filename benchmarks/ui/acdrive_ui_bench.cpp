// What a user of acdrive repeats, timed: the tachogram chart redrawn at 31 points, a method's
// report appended to the results pane, the editor filled from the diagram of the data set, the
// comparison of two methods refreshed, and the first show of each window.

#include "acdrive/calc/commands.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/resultspane.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachochart.h"
#include "acdrive/ui/tachowindow.h"
#include "common/scriptedprompter.h"
#include "common/ui/comparisonwindow.h"
#include "uibench.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <deque>

using acdrive::AcCommand;
using acdrive::ui::AcProgram;

class AcdriveUiBench : public QObject {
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

// The sample drive, as its tool button fills it in.
void UseSample(AcProgram& program)
{
    acdrive::CalculationMenu menu {};
    acdrive::UseSampleDrive(program.data(), menu);
}

// Runs a method on the program's data with the given answers.
void Run(AcProgram& program, AcCommand command, std::deque<std::string> answers)
{
    drive::ScriptedPrompter prompter(std::move(answers));
    drive::LineBuffer report;
    acdrive::RunCalculationCommand(command, program.data(), prompter, report);
}

} // namespace

void AcdriveUiBench::chartRedrawnAt31Points()
{
    acdrive::ui::TachogramChart chart(acdrive::ui::TachogramChart::Look::MainWindow);
    chart.resize(640, 420);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QBENCHMARK
    {
        chart.ClearSpeed();
        chart.ClearLoad();
        for (int k = 0; k < 31; ++k) {
            chart.AddSpeedPoint(0.5 * k, 100 * std::sin(0.2 * k));
            chart.AddLoadPoint(0.5 * k, 30 * std::cos(0.3 * k));
        }
        chart.Refresh();
        QCoreApplication::processEvents();
        chart.repaint();
    }
}

void AcdriveUiBench::reportAppended()
{
    const std::vector<std::string> lines = uibench::ExampleLines("ac-rheostat.expected");
    QVERIFY(lines.size() > 10);
    acdrive::ui::ResultsPane pane;
    pane.resize(640, 420);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QBENCHMARK
    {
        pane.Clear();
        for (const std::string& line : lines)
            pane.AppendLine(line);
        QCoreApplication::processEvents();
        pane.repaint();
    }
}

void AcdriveUiBench::editorFilledFromDiagram()
{
    AcProgram program(nullptr, uibench::ScratchSettings());
    UseSample(program);
    acdrive::ui::TForm2& editor = program.editor();
    editor.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QBENCHMARK
    {
        editor.Open();
        QCoreApplication::processEvents();
        editor.repaint();
    }
}

void AcdriveUiBench::comparisonRefreshed()
{
    AcProgram program(nullptr, uibench::ScratchSettings());
    UseSample(program);
    // "ТРН - АД": a non-reversible drive, converter efficiency 0,95, added resistance 0; "РСР" as
    // in its worked check: no added resistance, a direct start, plugging for the stop.
    Run(program, AcCommand::VoltageRegulator, { "2", "0,95", "0" });
    Run(program, AcCommand::Rheostat, { "0", "1", "0", "2", "0" });
    drive::ui::ComparisonWindow& window = program.Comparison();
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

void AcdriveUiBench::firstShow_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main window, program made") << 0;
    QTest::newRow("load diagram editor") << 1;
    QTest::newRow("motor window") << 2;
    QTest::newRow("splash window") << 3;
    QTest::newRow("comparison") << 4;
}

void AcdriveUiBench::firstShow()
{
    QFETCH(int, window);
    uibench::RecordFirstShow<AcProgram>(window == 0, [window](AcProgram& program) -> QWidget* {
        switch (window) {
        case 0:
            program.mainWindow().show();
            return &program.mainWindow();
        case 1:
            program.editor().Open();
            return &program.editor();
        case 2:
            program.motorWindow().show();
            return &program.motorWindow();
        case 3:
            program.splash().show();
            return &program.splash();
        default:
            program.Comparison().Refresh();
            program.Comparison().show();
            return &program.Comparison();
        }
    });
}

QTEST_MAIN(AcdriveUiBench)
#include "acdrive_ui_bench.moc"
