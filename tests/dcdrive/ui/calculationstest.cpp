// The two calculations run through the windows as a user runs them: the entry checks of the
// main window, the input windows, the memo's report and the acceleration question.

#include "dcdrive/calc/dutycycle.h"
#include "dcdrive/data/workingdata.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/program.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace uitest;

class CalculationsTest : public QObject {
    Q_OBJECT

private slots:
    void generatorMotorFromFilesThroughTheWindows();
    void converterMotorThroughBothInputWindows();
    void accelerationQuestionYesShowsTheEditorNoEmptiesTheMemo();
    void entryChecksInsistOnDiagramAndMotor();
    void mainWindowLoadIsWhatTheCalculationUsesAndTheMemoComesToTheFront();
    void torqueInTheFirstRowAddsNoPoint();
    void fractionalConverterResistanceAndTypedFullStops();
};

namespace {

// Types `text` into a cell of the editor's grid (row 1 .. 50, column 1 .. 5) and confirms it.
void TypeCell(QWidget* editor, int row, int column, const QString& text)
{
    auto* grid = editor->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    grid->setCurrentCell(row - 1, column - 1);
    QTest::keyClick(grid, Qt::Key_F2);
    for (QLineEdit* cell : grid->findChildren<QLineEdit*>()) {
        if (cell->isVisible()) {
            QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(cell, text);
            QTest::keyClick(cell, Qt::Key_Return);
        }
    }
}

// "Схема Г-Д" after the steps already in `script`, with the inputs of the fixtures' report and
// the source-data box left as `sourceData` says: every step is taken without a failure and the
// memo holds the report the batch runner prints for the realistic drive.
void RunGeneratorMotorToItsReport(dcdrive::ui::DcProgram& program, ModalScript& script, SourceData sourceData)
{
    script.Then(GeneratorMotorInputs(script, sourceData));
    program.Form1().GeneratorMotorClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(MemoLines(program),
        FileLines(QStringLiteral("drivecalc/dc-gd-report-ends-with-source-data.expected")));
}

} // namespace

// The fixtures loaded through the platform's open dialogs of the editor and the motor window,
// both accepted, then "Схема Г-Д" with the inputs typed: the memo holds the report of the
// realistic drive, as the batch runner prints it.
void CalculationsTest::generatorMotorFromFilesThroughTheWindows()
{
    dcdrive::ui::DcProgram program;
    program.Form1().show();
    ModalScript script;
    // The editor, shown from the menu: load, then accept.
    script.Then([&](QWidget* editor) {
        script.Expect(editor, QStringLiteral("TForm4"));
        Click(editor, "SpeedButton2", script);
        Click(editor, "SpeedButton6", script);
    });
    script.Then(OpenFile(
        QStringLiteral("Файлы тахограмм (*.tah)"), DataFile("dc-forward-reverse-pause-35s.tah"), script));
    program.Form1().ShowTachoEditorClick();
    QCOMPARE(program.Data().tachoPointCount, 10);
    QCOMPARE(program.Data().tachoTime[9], 62.5);

    script.Then([&](QWidget* motor) {
        script.Expect(motor, QStringLiteral("TForm2"));
        Click(motor, "SpeedButton4", script);
        Click(motor, "SpeedButton1", script);
    });
    script.Then(
        OpenFile(QStringLiteral("Файлы данных ЭД (*.dpt)"), DataFile("dc-motor-4kw-220v.dpt"), script));
    program.Form1().ShowMotorWindowClick();
    QVERIFY(program.Data().motorDataComplete);

    RunGeneratorMotorToItsReport(program, script, SourceData::Clicked);
}

// "Схема ТП-Д": TForm6 accepted opens TForm7 with its table's first coefficients; its
// calculation writes the report and closes TForm7 and then TForm6.
void CalculationsTest::converterMotorThroughBothInputWindows()
{
    TestProgram test;
    test.program->Form1().show();
    ModalScript script;
    AcceptDrive(test, "dc-forward-reverse-pause-35s.tah", "dc-motor-4kw-220v.dpt");

    QStringList coefficients;
    script.Then(ConverterMotorInputs(QStringLiteral("1"), script, SourceData::Ticked));
    script.Then([&](QWidget* window) {
        script.Expect(window, QStringLiteral("TForm7"));
        for (const char* name : { "Edit1", "Edit2" })
            coefficients.append(window->findChild<QLineEdit*>(QString::fromLatin1(name))->text());
        Click(window, "SpeedButton1", script);
    });
    test.program->Form1().ConverterMotorClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(coefficients, (QStringList { QStringLiteral("1,1"), QStringLiteral("1,57") }));
    QCOMPARE(test.program->Data().rampGenerator, 0);
    QCOMPARE(MemoLines(*test.program),
        FileLines(QStringLiteral("drivecalc/dc-tpd-report-ends-with-source-data.expected")));
}

// Braking the drive faster than the motor allows: Yes shows the load diagram editor and, once
// it closes, the calculation starts again and the stretches before are printed once more; No
// empties the whole memo and leaves the input window open.
void CalculationsTest::accelerationQuestionYesShowsTheEditorNoEmptiesTheMemo()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    ModalScript script;
    AcceptDrive(test, "dc-braking-too-steep.tah", "dc-motor-4kw-220v.dpt");
    dcdrive::ui::MemoSink(*program.Form1().findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
        .AppendLine("an earlier report");

    const QString question = QString::fromUtf8(dcdrive::kAccelerationQuestion);
    QStringList memoAtSecondQuestion;
    script.Then(GeneratorMotorInputs(script));
    script.Then(AnswerQuestion(question, true, script));
    script.Then(CloseWindow("TForm4", script));
    script.Then([&](QWidget* box) {
        memoAtSecondQuestion = MemoLines(program);
        AnswerQuestion(question, false, script)(box);
    });
    script.Then(CloseWindow("TForm5", script));
    program.Form1().GeneratorMotorClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    // Stretches 1 and 2 (five lines each) before the steep braking of stretch 3, twice.
    QCOMPARE(memoAtSecondQuestion.size(), 1 + 2 * 10);
    QCOMPARE(memoAtSecondQuestion.mid(1, 10), memoAtSecondQuestion.mid(11, 10));
    QCOMPARE(memoAtSecondQuestion.at(1), QStringLiteral("Ап1=1836 Дж"));
    QVERIFY(MemoLines(program).isEmpty());
}

// At start "Схема Г-Д" shows the editor until a load diagram is counted there, then the motor
// window until an acceptance gets past its completeness check (a later check may still refuse
// it), and only then the input window.
void CalculationsTest::entryChecksInsistOnDiagramAndMotor()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    ModalScript script;
    const QString noDiagram = QStringLiteral("Вы не ввели параметры тахограммы");
    const QString noMotor = QStringLiteral("Вы не ввели параметры двигателя");
    script.Then(ExpectMessage(noDiagram, script));
    script.Then(CloseWindow("TForm4", script));
    script.Then(ExpectMessage(noDiagram, script));
    script.Then([&](QWidget* editor) {
        script.Expect(editor, QStringLiteral("TForm4"));
        Click(editor, "SpeedButton4", script);
        editor->close();
    });
    script.Then(ExpectMessage(noMotor, script));
    script.Then(CloseWindow("TForm2", script));
    script.Then(ExpectMessage(noMotor, script));
    script.Then([&](QWidget* motor) {
        script.Expect(motor, QStringLiteral("TForm2"));
        test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
        Click(motor, "SpeedButton4", script);
        TypeOver(motor, "Edit9", QStringLiteral("6"));
        Click(motor, "SpeedButton1", script);
    });
    script.Then(
        ExpectMessage(QStringLiteral("Вы неправильно ввели коэффициент перегрузки KP ( KP>5 )"), script));
    script.Then(CloseWindow("TForm2", script));
    script.Then(CloseWindow("TForm5", script));
    program.Form1().GeneratorMotorClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(program.Data().tachoPointCount, 1);
    QVERIFY(program.Data().motorDataComplete);
}

// At start, the diagram loaded from the main window and the motor loaded there and accepted in
// the motor window: the calculation walks the loaded points (not all-zero ones) and its report,
// written while the chart was showing, brings the memo to the front at its newest line.
void CalculationsTest::mainWindowLoadIsWhatTheCalculationUsesAndTheMemoComesToTheFront()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    dcdrive::ui::TForm1& main = program.Form1();
    main.show();
    ModalScript script;
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-35s.tah").toStdString();
    QTest::mouseClick(Button(&main, "SpeedButton1"), Qt::LeftButton);
    test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
    QTest::mouseClick(Button(&main, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(Button(&main, "SpeedButton7")->isChecked());

    script.Then(ExpectMessage(QStringLiteral("Вы не ввели параметры двигателя"), script));
    script.Then([&](QWidget* motor) {
        script.Expect(motor, QStringLiteral("TForm2"));
        Click(motor, "SpeedButton1", script);
    });
    RunGeneratorMotorToItsReport(program, script, SourceData::Ticked);
    if (QTest::currentTestFailed())
        return;
    auto* memo = main.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo->isVisible());
    QVERIFY(Button(&main, "SpeedButton4")->isChecked());
    QVERIFY(!Button(&main, "SpeedButton7")->isChecked());
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
}

// A static torque typed into the all-"0" first row (as users fill every row) adds no point at
// (0 s, 0 1/s) after the last one: the cycle keeps its pause and passes its duty-factor check.
void CalculationsTest::torqueInTheFirstRowAddsNoPoint()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    ModalScript script;
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-35s.tah").toStdString();
    program.Form4().SpeedButton2Click();
    script.Then([&](QWidget* editor) {
        script.Expect(editor, QStringLiteral("TForm4"));
        TypeCell(editor, 1, 3, QStringLiteral("15"));
        Click(editor, "SpeedButton6", script);
    });
    program.Form1().ShowTachoEditorClick();
    QCOMPARE(program.Form4().Grid().Cell(1, 3), std::string("15"));
    QCOMPARE(program.Data().tachoPointCount, 10);

    test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
    program.Form2().SpeedButton4Click();
    program.Form2().SpeedButton1Click();
    RunGeneratorMotorToItsReport(program, script, SourceData::Ticked);
}

// Rп of 0,3 Ohm typed with a full stop, as are Ki: the calculation takes the fractions and the
// source data print them as typed.
void CalculationsTest::fractionalConverterResistanceAndTypedFullStops()
{
    TestProgram test;
    test.program->Form1().show();
    ModalScript script;
    AcceptDrive(test, "dc-forward-reverse-pause-35s.tah", "dc-motor-4kw-220v.dpt");
    script.Then(ConverterMotorInputs(QStringLiteral("0.3"), script, SourceData::Ticked));
    script.Then([&](QWidget* window) {
        script.Expect(window, QStringLiteral("TForm7"));
        TypeOver(window, "Edit1", QStringLiteral("1.15"));
        Click(window, "SpeedButton1", script);
    });
    test.program->Form1().ConverterMotorClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(test.program->Data().converterResistance, 0.3);
    QCOMPARE(test.program->Data().variableLossFactor, 1.15);
    const QStringList lines = MemoLines(*test.program);
    for (const char* line : { "Ra=1,32 Ом  Рн=4000 Вт", "Rп=0,3 Oм", "Кi=1,15", "Кф=1,57" })
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
}

QTEST_MAIN(CalculationsTest)
#include "calculationstest.moc"
