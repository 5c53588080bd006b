// What the windows themselves do: the key filter of the numeric edits, the editor's chart and
// grid, the main window's load and chart, picture saving, the error box (Guarded) and the about
// box.

#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "common/ui/helpwindow.h"
#include "common/ui/keyfilter.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/messageboxes.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/program.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachochart.h"
#include "dcdrive/ui/tachoeditor.h"
#include "tests/support/ui/chartmarks.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <new>
#include <stdexcept>

using namespace uitest;

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void keyFilterOfEveryNumericEdit_data();
    void keyFilterOfEveryNumericEdit();
    void pasteIntoEveryNumericEditIsChecked_data();
    void pasteIntoEveryNumericEditIsChecked();
    void fullStopIsTheCommaInGridCellsAndCoefficients();
    void backspaceAndDeleteCorrectAGridCell();
    void editHoldingZeroSelectsItsTextOnFocus();
    void editorDrawsOnEveryCellSelection();
    void editorEscRestoresTheCellAndOpensOnTheAcceptedChart();
    void hugeValuesAreDrawnWithAFewMarks_data();
    void hugeValuesAreDrawnWithAFewMarks();
    void mainWindowLoadAcceptsWhatItShows();
    void saveCommandsOfTheMainWindowWriteFilesThatLoadBack();
    void emptyMemoShowsTheWayInAndF1OpensTheHelp();
    void chartPictureIsABitmap_data();
    void chartPictureIsABitmap();
    void conversionErrorInTheErrorBoxAndTheWindowStaysOpen();
    void everyExceptionOfACommandEndsInTheErrorBox_data();
    void everyExceptionOfACommandEndsInTheErrorBox();
    void smallPictureClosesTheAboutBox();
};

namespace {

// The numeric edits of the motor window and of the two systems' input windows.
QList<QLineEdit*> NumericEdits(dcdrive::ui::DcProgram& program)
{
    QList<QLineEdit*> edits;
    for (QWidget* window :
        std::initializer_list<QWidget*> { &program.Form2(), &program.Form5(), &program.Form6() }) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            edits.append(edit);
    }
    return edits;
}

QTableWidget* Grid(dcdrive::ui::DcProgram& program)
{
    return program.Form4().findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
}

// Types a point into a grid row (1 .. 50) as a user does: the cell selected, the text typed and
// confirmed.
void TypePoint(QTableWidget* grid, int row, const QString& time, const QString& speed)
{
    for (const auto& [column, text] : { std::pair { 0, time }, std::pair { 1, speed } }) {
        grid->setCurrentCell(row - 1, column);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : grid->findChildren<QLineEdit*>()) {
            if (open->isVisible())
                editor = open;
        }
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

// Opens the editor of a grid cell (row 1 .. 50, column 1 .. 5) as F2 does; nullptr when none
// opened.
QLineEdit* CellEditor(QTableWidget* grid, int row, int column)
{
    grid->setCurrentCell(row - 1, column - 1);
    QTest::keyClick(grid, Qt::Key_F2);
    for (QLineEdit* open : grid->findChildren<QLineEdit*>()) {
        if (open->isVisible())
            return open;
    }
    return nullptr;
}

// The menu item of the main window with the text `text`.
QAction* MenuItem(QWidget* main, const char* text)
{
    for (QAction* action : main->findChildren<QAction*>()) {
        if (action->text() == QString::fromUtf8(text))
            return action;
    }
    return nullptr;
}

} // namespace

void WindowsTest::keyFilterOfEveryNumericEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("beeps");
    // Every edit starts with "0"; keys are typed after it, Delete in front of it.
    QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("07") << false;
    QTest::newRow("comma") << int(Qt::Key_Comma) << QStringLiteral("0,") << false;
    QTest::newRow("full stop is entered as the comma")
        << int(Qt::Key_Period) << QStringLiteral("0,") << false;
    QTest::newRow("minus sign is discarded") << int(Qt::Key_Minus) << QStringLiteral("0") << true;
    QTest::newRow("letter is discarded") << int(Qt::Key_E) << QStringLiteral("0") << true;
    QTest::newRow("backspace removes text") << int(Qt::Key_Backspace) << QString() << false;
    QTest::newRow("Delete removes text") << int(Qt::Key_Delete) << QString() << false;
}

void WindowsTest::keyFilterOfEveryNumericEdit()
{
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(bool, beeps);
    dcdrive::ui::DcProgram program;
    const QList<QLineEdit*> edits = NumericEdits(program);
    QCOMPARE(edits.size(), 13 + 3 + 3);
    for (QLineEdit* edit : edits) {
        auto* filter = edit->findChild<drive::ui::NumericFieldFilter*>();
        QVERIFY2(filter, qPrintable(edit->objectName()));
        QSignalSpy rejected(filter, &drive::ui::NumericFieldFilter::keyRejected);
        edit->setCursorPosition(key == Qt::Key_Delete ? 0 : 1);
        QTest::keyClick(edit, static_cast<Qt::Key>(key));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(rejected.size(), beeps ? 1 : 0);
    }
}

void WindowsTest::pasteIntoEveryNumericEditIsChecked_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("beeps");
    // Every edit starts with "0", selected on focus; the paste replaces it.
    QTest::newRow("number with the comma") << QStringLiteral("12,5") << QStringLiteral("12,5") << false;
    QTest::newRow("point becomes the comma") << QStringLiteral(" 0.87\n") << QStringLiteral("0,87") << false;
    QTest::newRow("negative number is discarded") << QStringLiteral("-5") << QStringLiteral("0") << true;
    QTest::newRow("text is discarded") << QStringLiteral("пять") << QStringLiteral("0") << true;
}

void WindowsTest::pasteIntoEveryNumericEditIsChecked()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(bool, beeps);
    dcdrive::ui::DcProgram program;
    QApplication::clipboard()->setText(pasted);
    for (QLineEdit* edit : NumericEdits(program)) {
        QSignalSpy rejected(
            edit->findChild<drive::ui::NumericFieldFilter*>(), &drive::ui::NumericFieldFilter::keyRejected);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(rejected.size(), beeps ? 1 : 0);
    }
}

// The grid's cells and the coefficient edits take any text, but a typed full stop (also the
// keypad's) is entered as the decimal comma, as in the numeric edits.
void WindowsTest::fullStopIsTheCommaInGridCellsAndCoefficients()
{
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    QLineEdit* cell = CellEditor(Grid(program), 2, 1);
    QVERIFY(cell);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("1.5"));
    QTest::keyClick(cell, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(cell->text(), QStringLiteral("1,5,"));
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(editor.Grid().Cell(2, 1), std::string("1,5"));
    // A pasted number comes with the comma too.
    QLineEdit* pastedInto = CellEditor(Grid(program), 3, 1);
    QVERIFY(pastedInto);
    QApplication::clipboard()->setText(QStringLiteral("2.25"));
    QTest::keyClick(pastedInto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pastedInto, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(pastedInto, Qt::Key_Return);
    QCOMPARE(editor.Grid().Cell(3, 1), std::string("2,25"));

    dcdrive::ui::TForm7& coefficients = program.Form7();
    for (const char* name : { "Edit1", "Edit2" }) {
        TypeOver(&coefficients, name, QStringLiteral("1.15"));
        QCOMPARE(
            coefficients.findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QStringLiteral("1,15"));
    }
    QCOMPARE(coefficients.Form().edit1, std::string("1,15"));
    QCOMPARE(coefficients.Form().edit2, std::string("1,15"));
}

// A typo in a cell is corrected with Backspace and Delete, and what is left reaches the grid.
void WindowsTest::backspaceAndDeleteCorrectAGridCell()
{
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    QLineEdit* cell = CellEditor(Grid(program), 3, 2);
    QVERIFY(cell);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("-1500"));
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClick(cell, Qt::Key_Delete);
    QCOMPARE(cell->text(), QStringLiteral("150"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(editor.Grid().Cell(3, 2), std::string("150"));
}

// An edit that holds "0" selects it when it receives focus, by a click or by Tab, so typing 220
// gives 220; an edit holding another value keeps the cursor where it was clicked.
void WindowsTest::editHoldingZeroSelectsItsTextOnFocus()
{
    dcdrive::ui::DcProgram program;
    for (QWidget* window : std::initializer_list<QWidget*> { &program.Form2(), &program.Form6() }) {
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        std::sort(edits.begin(), edits.end(), [](QLineEdit* a, QLineEdit* b) {
            return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();
        });
        QVERIFY(edits.size() >= 3);

        QTest::mouseClick(edits[0], Qt::LeftButton, {}, QPoint(4, edits[0]->height() / 2));
        QVERIFY(edits[0]->hasFocus());
        QTest::keyClicks(edits[0], QStringLiteral("220"));
        QCOMPARE(edits[0]->text(), QStringLiteral("220"));

        QTest::keyClick(edits[0], Qt::Key_Tab);
        QVERIFY(edits[1]->hasFocus());
        QTest::keyClicks(edits[1], QStringLiteral("22"));
        QCOMPARE(edits[1]->text(), QStringLiteral("22"));

        QTest::mouseClick(edits[2], Qt::LeftButton, {}, QPoint(4, edits[2]->height() / 2));
        QVERIFY(edits[2]->hasFocus());
        QTest::keyClicks(edits[2], QStringLiteral("40"));
        QCOMPARE(edits[2]->text(), QStringLiteral("40"));

        QTest::mouseClick(
            edits[0], Qt::LeftButton, {}, QPoint(edits[0]->width() - 4, edits[0]->height() / 2));
        QVERIFY(edits[0]->hasFocus());
        QVERIFY(!edits[0]->hasSelectedText());
        window->hide();
    }
    QCOMPARE(program.Form2().Edits()[0], std::string("220"));
    QCOMPARE(program.Form6().Form().edit17, std::string("22"));
    QCOMPARE(program.Form6().Form().edit18, std::string("40"));
}

// A fresh grid draws its single point (0 s, 0 1/s) with the speed axis at -1 .. 1; typed points
// are drawn as soon as another cell is selected, with the axis at [Wmin - 1, Wmax + 1].
void WindowsTest::editorDrawsOnEveryCellSelection()
{
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    ModalScript script;
    dcdrive::ui::TachogramChart& chart = editor.Chart();
    QCOMPARE(chart.SpeedAxisMinimum(), 0.0);
    QCOMPARE(chart.SpeedAxisMaximum(), 301.0);
    QCOMPARE(chart.chart()->locale().decimalPoint(), QStringLiteral(","));
    QVERIFY(chart.chart()->localizeNumbers());

    QTest::mouseClick(Button(&editor, "SpeedButton4"), Qt::LeftButton);
    QCOMPARE(chart.SpeedPoints(), (QList<QPointF> { { 0, 0 } }));
    QCOMPARE(chart.SpeedAxisMinimum(), -1.0);
    QCOMPARE(chart.SpeedAxisMaximum(), 1.0);

    QTableWidget* grid = Grid(program);
    TypePoint(grid, 2, QStringLiteral("1,5"), QStringLiteral("150"));
    TypePoint(grid, 3, QStringLiteral("11,5"), QStringLiteral("-100"));
    grid->setCurrentCell(5, 2);
    QTRY_COMPARE(chart.SpeedPoints().size(), 3);
    QCOMPARE(chart.SpeedPoints(), (QList<QPointF> { { 0, 0 }, { 1.5, 150 }, { 11.5, -100 } }));
    QCOMPARE(chart.SpeedAxisMinimum(), -101.0);
    QCOMPARE(chart.SpeedAxisMaximum(), 151.0);
    QCOMPARE(program.Data().tachoPointCount, 3);

    QTest::mouseClick(Button(&editor, "SpeedButton3"), Qt::LeftButton);
    QVERIFY(chart.SpeedPoints().isEmpty());
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("0"));
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
}

// Esc while a cell is typed in gives the cell (and the grid) back the text it had; the editor
// opens on the chart of the diagram last accepted, whatever its grid showed when it closed.
void WindowsTest::editorEscRestoresTheCellAndOpensOnTheAcceptedChart()
{
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    QTableWidget* grid = Grid(program);
    TypePoint(grid, 2, QStringLiteral("1,5"), QStringLiteral("150"));
    // Return closes the cell editors once the event loop runs.
    QCoreApplication::processEvents();
    QLineEdit* cell = CellEditor(grid, 2, 2);
    QVERIFY(cell);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("99"));
    QCOMPARE(editor.Grid().Cell(2, 2), std::string("99"));
    QTest::keyClick(cell, Qt::Key_Escape);
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("150"));
    QCOMPARE(editor.Grid().Cell(2, 2), std::string("150"));

    QTest::mouseClick(Button(&editor, "SpeedButton6"), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(program.Data().tachoPointCount, 2);
    editor.show();
    QCOMPARE(editor.Chart().SpeedPoints(), (QList<QPointF> { { 0, 0 }, { 1.5, 150 } }));
    // Reset empties the grid and the chart; the next opening shows the accepted diagram again.
    QTest::mouseClick(Button(&editor, "SpeedButton3"), Qt::LeftButton);
    QVERIFY(editor.Chart().SpeedPoints().isEmpty());
    editor.hide();
    editor.show();
    QCOMPARE(editor.Chart().SpeedPoints(), (QList<QPointF> { { 0, 0 }, { 1.5, 150 } }));
}

// A speed or a time typed into the editor, however large, is drawn at once with a few round marks
// per axis, by the editor (which draws on every cell selection) and by the main window's chart.
void WindowsTest::hugeValuesAreDrawnWithAFewMarks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("1e9") << QStringLiteral("1000000000") << 1e9;
    QTest::newRow("1e300") << QStringLiteral("1") + QString(300, u'0') << 1e300;
}

void WindowsTest::hugeValuesAreDrawnWithAFewMarks()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm4& editor = program.Form4();
    editor.show();
    ModalScript script;
    QTableWidget* grid = Grid(program);
    TypePoint(grid, 2, QStringLiteral("1"), typed);
    TypePoint(grid, 3, typed, QStringLiteral("0"));
    grid->setCurrentCell(5, 2);
    QTRY_COMPARE(editor.Chart().SpeedPoints().size(), 3);
    QCOMPARE(editor.Chart().SpeedAxisMaximum(), value + 1);
    const int editorMarks = MostAxisMarks(editor.Chart());
    QVERIFY2(editorMarks >= 2 && editorMarks <= 6, qPrintable(QString::number(editorMarks)));

    dcdrive::ui::TachogramChart shown(dcdrive::ui::TachogramChart::SpeedAxis::Automatic);
    dcdrive::TachoChart drawn;
    drawn.points = { { 0, 0 }, { 1, value }, { value, -value } };
    shown.Show(drawn);
    const int mainMarks = MostAxisMarks(shown);
    QVERIFY2(mainMarks >= 2 && mainMarks <= 6, qPrintable(QString::number(mainMarks)));
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
}

// The main window's load puts the file into the editor's grid, accepts it and shows its curve
// in Chart1 with SpeedButton7 down. A file the time check refuses gets its message, and the chart
// keeps showing the diagram accepted before, which the calculations still use.
void WindowsTest::mainWindowLoadAcceptsWhatItShows()
{
    QTemporaryDir folder;
    {
        drive::TextGrid refused = dcdrive::MakeTachoGrid();
        for (const auto& [row, time] : { std::pair { 2, "2" }, std::pair { 3, "2" }, std::pair { 4, "5" } }) {
            refused.SetCell(row, 1, time);
            refused.SetCell(row, 2, "100");
        }
        drive::FixedFileDialogs dialogs;
        dialogs.saveName = folder.filePath(QStringLiteral("refused")).toStdString();
        drive::ScriptedPrompter prompter;
        QVERIFY(dcdrive::SaveTachoFile(refused, dialogs, prompter));
    }
    TestProgram test;
    dcdrive::ui::TForm1& main = test.program->Form1();
    main.show();
    ModalScript script;
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-10s.tah").toStdString();
    QTest::mouseClick(Button(&main, "SpeedButton1"), Qt::LeftButton);

    auto* chart = main.findChild<dcdrive::ui::TachogramChart*>(QStringLiteral("Chart1"));
    QVERIFY(chart->isVisible());
    QVERIFY(Button(&main, "SpeedButton7")->isChecked());
    QVERIFY(!Button(&main, "SpeedButton4")->isChecked());
    const QList<QPointF> accepted = chart->SpeedPoints();
    QCOMPARE(accepted.size(), 10);
    QCOMPARE(accepted.at(1), QPointF(1.5, 150));
    // This chart scales its speed axis to the data.
    QVERIFY(chart->SpeedAxisMinimum() <= -100 && chart->SpeedAxisMaximum() >= 150);
    QCOMPARE(Grid(*test.program)->item(1, 1)->text(), QStringLiteral("150"));
    QCOMPARE(test.program->Data().tachoPointCount, 10);
    QCOMPARE(test.program->Data().tachoTime[1], 1.5);
    QCOMPARE(test.program->Data().tachoMaxSpeed, 150.0);

    QTest::mouseClick(Button(&main, "SpeedButton4"), Qt::LeftButton);
    QVERIFY(!chart->isVisible());
    QVERIFY(main.findChild<QWidget*>(QStringLiteral("Memo1"))->isVisible());

    script.Then(ExpectMessage(
        QStringLiteral("У вас одному и томуже времени соответствуют 2 точки тахограммы ( 2 и 3 )"), script));
    test.dialogs->openName = folder.filePath(QStringLiteral("refused.tah")).toStdString();
    MenuItem(&main, dcdrive::kMenuLoadDiagram)->trigger();
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->SpeedPoints(), accepted);
    QCOMPARE(test.program->Data().tachoPointCount, 10);
    QCOMPARE(test.program->Data().tachoTime[1], 1.5);
    // The editor holds the refused file, to be corrected there.
    QCOMPARE(Grid(*test.program)->item(2, 0)->text(), QStringLiteral("2"));
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
}

// "Сохранить данные диаграммы" and "Сохранить данные двигателя", from the menu and as
// SpeedButton5 and SpeedButton3, save the editor's grid and the motor window's edits as those
// windows do: a name ending in the extension keeps it, the diagram asks before replacing a file,
// and both files load back equal.
void WindowsTest::saveCommandsOfTheMainWindowWriteFilesThatLoadBack()
{
    QTemporaryDir folder;
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    dcdrive::ui::TForm1& main = program.Form1();
    main.show();
    ModalScript script;
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-10s.tah").toStdString();
    program.Form4().SpeedButton2Click();
    test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
    program.Form2().SpeedButton4Click();
    TypeOver(&program.Form2(), "Edit10", QStringLiteral("12,5"));

    test.dialogs->saveName = folder.filePath(QStringLiteral("cycle.tah")).toStdString();
    QTest::mouseClick(Button(&main, "SpeedButton5"), Qt::LeftButton);
    test.dialogs->saveName = folder.filePath(QStringLiteral("motor")).toStdString();
    MenuItem(&main, dcdrive::kMenuSaveMotor)->trigger();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList { "cycle.tah", "motor.dpt" }));

    script.Then(
        AnswerQuestion(QStringLiteral("Такой фаил уже существует вы хотите его заменить?"), true, script));
    test.dialogs->saveName = folder.filePath(QStringLiteral("cycle")).toStdString();
    MenuItem(&main, dcdrive::kMenuSaveDiagram)->trigger();
    test.dialogs->saveName = folder.filePath(QStringLiteral("motor.dpt")).toStdString();
    QTest::mouseClick(Button(&main, "SpeedButton3"), Qt::LeftButton);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList { "cycle.tah", "motor.dpt" }));
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });

    TestProgram fresh;
    fresh.dialogs->openName = folder.filePath(QStringLiteral("cycle.tah")).toStdString();
    fresh.program->Form4().SpeedButton2Click();
    fresh.dialogs->openName = folder.filePath(QStringLiteral("motor.dpt")).toStdString();
    fresh.program->Form2().SpeedButton4Click();
    for (int row = 1; row <= 31; ++row) {
        for (int column = 1; column <= 5; ++column)
            QCOMPARE(
                fresh.program->Form4().Grid().Cell(row, column), program.Form4().Grid().Cell(row, column));
    }
    QCOMPARE(fresh.program->Form2().Edits(), program.Form2().Edits());
    QCOMPARE(fresh.program->Form2().Edits()[9], std::string("12,5"));
}

// At start the empty memo shows the way to a first calculation in grey, which is no line of the
// report; "Помощь" → "Справка" and F1 show the help window.
void WindowsTest::emptyMemoShowsTheWayInAndF1OpensTheHelp()
{
    dcdrive::ui::DcProgram program;
    dcdrive::ui::TForm1& main = program.Form1();
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* memo = main.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(MemoLines(program).isEmpty());
    for (const char* step : { dcdrive::kMenuLoadDiagram, dcdrive::kMenuMotor, dcdrive::kMenuCalculation,
             dcdrive::kMenuGeneratorMotor, dcdrive::kMenuConverterMotor })
        QVERIFY2(memo->placeholderText().contains(QString::fromUtf8(step)), step);

    QAction* contents = MenuItem(&main, dcdrive::kMenuHelpContents);
    QVERIFY(contents);
    QCOMPARE(contents->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(!main.findChild<drive::ui::HelpWindow*>());
    QTest::keyClick(&main, Qt::Key_F1);
    auto* help = main.findChild<drive::ui::HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    const QString text = help->browser().toPlainText();
    for (const char* part : { "Принять введёные значения", "запятой", "Асум=", "ЭД не проходит по ПВ",
             "допустимому цскорению", "/usr/share/doc/drivecalc/examples", "dc-cycle.tah", "F1" })
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);

    help->close();
    contents->trigger();
    QVERIFY(help->isVisible());
    QCOMPARE(main.findChildren<drive::ui::HelpWindow*>().size(), 1);
}

void WindowsTest::chartPictureIsABitmap_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("name without extension") << QStringLiteral("curve") << QStringLiteral("curve.bmp");
    QTest::newRow("upper-case extension kept") << QStringLiteral("curve.BMP") << QStringLiteral("curve.BMP");
}

void WindowsTest::chartPictureIsABitmap()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir folder;
    TestProgram test;
    dcdrive::ui::TForm4& editor = test.program->Form4();
    editor.show();
    ModalScript script;
    test.dialogs->saveName = folder.filePath(chosen).toStdString();
    QTest::mouseClick(Button(&editor, "SpeedButton5"), Qt::LeftButton);

    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    const QImage picture(folder.filePath(written), "BMP");
    QCOMPARE(picture.size(), editor.Chart().size());
    QCOMPARE(QColor(picture.pixel(2, 2)), QColor(Qt::white));
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
}

// An edit emptied and accepted: the error box names the text and the edit's label; the motor
// window stays open for correction and the program goes on.
void WindowsTest::conversionErrorInTheErrorBoxAndTheWindowStaysOpen()
{
    dcdrive::ui::DcProgram program;
    program.Form1().show();
    ModalScript script;
    script.Then([&](QWidget* motor) {
        script.Expect(motor, QStringLiteral("TForm2"));
        auto* edit = motor->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Click(motor, "SpeedButton1", script);
    });
    script.Then(
        ExpectErrorBox(QStringLiteral("«» — не число (поле «Номинальная скорость Wн, 1/cек»)"), script));
    script.Then(CloseWindow("TForm2", script));
    program.Form1().ShowMotorWindowClick();

    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(program.Data().nominalCurrent, 0.0);
    QVERIFY(program.Form1().isVisible());
}

void WindowsTest::everyExceptionOfACommandEndsInTheErrorBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("conversion error") << 0 << QStringLiteral("«x» — не число");
    QTest::newRow("logic error of the program") << 1 << QStringLiteral("vector::at");
    QTest::newRow("out of memory") << 2 << QString::fromLatin1(std::bad_alloc().what());
    QTest::newRow("not a standard exception") << 3 << QStringLiteral("Неизвестная ошибка");
}

// No exception a command throws escapes into the event loop: each ends the command in the
// error box, and the code after the command learns that it did not complete.
void WindowsTest::everyExceptionOfACommandEndsInTheErrorBox()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    dcdrive::ui::DcProgram program;
    program.Form1().show();
    ModalScript script;
    script.Then(ExpectErrorBox(message, script));
    bool after = false;
    const bool completed = dcdrive::ui::Guarded(&program.Form1(), [&] {
        switch (kind) {
        case 0:
            throw drive::ConversionError("x");
        case 1:
            throw std::out_of_range("vector::at");
        case 2:
            throw std::bad_alloc();
        default:
            throw 42;
        }
        after = true;
    });
    QVERIFY(!completed);
    QVERIFY(!after);
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QVERIFY(program.Form1().isVisible());
}

void WindowsTest::smallPictureClosesTheAboutBox()
{
    dcdrive::ui::DcProgram program;
    program.Form1().show();
    ModalScript script;
    script.Then([&](QWidget* about) {
        script.Expect(about, QStringLiteral("TForm3"));
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Image2")), Qt::LeftButton);
    });
    program.Form1().AboutClick();
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QVERIFY(!program.Form3().isVisible());
}

QTEST_MAIN(WindowsTest)
#include "windowstest.moc"
