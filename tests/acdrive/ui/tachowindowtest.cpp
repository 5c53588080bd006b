// The tachogram editor: the grid typed as a user types it, its completion on every move to a
// cell, the red error panel, the accept, the refill when another window changed the diagram,
// the cell being edited committed before the buttons act, and the chart of the quantity chosen
// in the main window.

#include "acdrive/ui/tachowindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/tachochart.h"
#include "common/filedialogs.h"
#include "uitestsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstring>

using acdrive::ui::AcProgram;
using acdrive::ui::TForm2;

namespace {

// Puts a cell's text as the grid's cell editor does when the user has typed it.
void TypeCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->item(row - 1, column)->setText(text);
}

void ClickCell(QTableWidget* table, int row, int column)
{
    const QRect cell = table->visualItemRect(table->item(row - 1, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Opens the cell's editor and types `keys` over its text, leaving the editor open; the editor.
QLineEdit* StartTyping(QTableWidget* table, int row, int column, const QString& keys)
{
    table->setCurrentCell(row - 1, column);
    table->editItem(table->item(row - 1, column));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, keys);
    return editor;
}

// Whether a cell editor is still open in the grid.
bool EditorOpen(QTableWidget* table)
{
    for (auto* editor : table->viewport()->findChildren<QLineEdit*>()) {
        if (!editor->isHidden())
            return true;
    }
    return false;
}

} // namespace

class TachoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clickCompletesRowsAndBadTextShowsTheErrorPanel();
    void chartShowsTheMainWindowSelection();
    void keyboardMoveToAnotherCellCompletesTheRows();
    void keyboardAndClicksNeverLandOnThePointNumbers();
    void cellBeingTypedIsCommittedBeforeEveryButton_data();
    void cellBeingTypedIsCommittedBeforeEveryButton();
    void activationRefillsOnlyAfterAnotherWindowChangedTheDiagram();
};

void TachoWindowTest::clickCompletesRowsAndBadTextShowsTheErrorPanel()
{
    AcProgram program;
    TForm2& editor = program.editor();
    editor.Open();
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    auto* panel = editor.findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    QVERIFY(table && panel);
    QCOMPARE(table->rowCount(), 30);
    QVERIFY(panel->isHidden());

    // Row 2: time and speed give the acceleration; row 3: time and acceleration give the speed;
    // row 4: speed and acceleration give the time.
    TypeCell(table, 2, 1, QStringLiteral("2"));
    TypeCell(table, 2, 2, QStringLiteral("100"));
    TypeCell(table, 3, 1, QStringLiteral("4"));
    TypeCell(table, 3, 4, QStringLiteral("25"));
    TypeCell(table, 4, 2, QStringLiteral("60"));
    TypeCell(table, 4, 4, QStringLiteral("12,5"));
    ClickCell(table, 1, 3);
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("50"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("100"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("4,8"));
    QCOMPARE(program.data().tachoPoints[4].time, 4.8);
    QCOMPARE(program.data().pointCount, std::uint16_t { 4 }); // the rows filled
    QVERIFY(panel->isHidden());

    // A point as decimal separator: a click in the grid shows the panel, which stays until its "ОК".
    TypeCell(table, 5, 3, QStringLiteral("1.5"));
    ClickCell(table, 1, 3);
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->title(), QStringLiteral(" Ошибка "));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Label12"))->text(),
        QStringLiteral("Введеные данные содержат ошибку повторите ввод"));
    ClickCell(table, 1, 2);
    QVERIFY(!panel->isHidden());
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(panel->isHidden());

    // "Построить графики" and the accept name the cell at fault in the error box instead; the
    // accept then leaves the editor open, the diagram not accepted.
    {
        const QString badCell = QStringLiteral("«1.5» — не число (строка 5, столбец «%1»)")
                                    .arg(uitest::Text(acdrive::kDiagramGridHeaders[3]).trimmed());
        uitest::ModalScript script;
        script.Then(uitest::ExpectErrorBox(badCell, script));
        script.Then(uitest::ExpectErrorBox(badCell, script));
        QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
        QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("SpeedButton6")), Qt::LeftButton);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.remaining(), std::size_t { 0 });
    }
    QVERIFY(panel->isHidden());
    QVERIFY(editor.isVisible());
    TypeCell(table, 5, 3, QStringLiteral("1,5"));
    TypeCell(table, 6, 2, QStringLiteral("20"));
    program.data().pointCount = 31;
    program.data().diagramEntered = false;
    QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("SpeedButton6")), Qt::LeftButton);
    QCOMPARE(program.data().stretchLoads[5].staticTorque, 1.5);
    QCOMPARE(program.data().tachoPoints[6].speed, 20.0);
    QCOMPARE(program.data().pointCount, std::uint16_t { 6 });
    QVERIFY(program.data().diagramEntered);
    QVERIFY(editor.isHidden());
}

void TachoWindowTest::chartShowsTheMainWindowSelection()
{
    AcProgram program;
    acdrive::ui::TForm1& main = program.mainWindow();
    main.FillSample();
    for (int i = 1; i <= 30; ++i)
        program.data().stretchLosses[i] = 10.0 * i;
    QTest::mouseClick(
        main.findChild<QRadioButton*>(QStringLiteral("RadioButton7")), Qt::LeftButton, {}, QPoint(6, 8));

    // Opening reads the grid (the sample's 7 rows) and draws the losses of the last calculation as steps.
    TForm2& editor = program.editor();
    editor.Open();
    acdrive::ui::TachogramChart& chart = editor.chart();
    QCOMPARE(chart.speedPoints().size(), 7);
    QCOMPARE(chart.loadPoints().size(), 7);
    QCOMPARE(chart.loadPoints().at(0), QPointF(0, 0));
    QCOMPARE(chart.loadPoints().at(1), QPointF(0.576, 10));
    QCOMPARE(chart.loadPoints().at(3), QPointF(6, 30));
    QCOMPARE(chart.rightAxisTitle(), QStringLiteral("dQ"));

    // "градиент" switches the background at once.
    auto* gradient = editor.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    QVERIFY(chart.gradientVisible());
    QTest::mouseClick(gradient, Qt::LeftButton, {}, QPoint(6, gradient->height() / 2));
    QVERIFY(!chart.gradientVisible());
    QTest::mouseClick(gradient, Qt::LeftButton, {}, QPoint(6, gradient->height() / 2));
    QVERIFY(chart.gradientVisible());
}

void TachoWindowTest::keyboardMoveToAnotherCellCompletesTheRows()
{
    AcProgram program;
    TForm2& editor = program.editor();
    editor.Open();
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    table->setCurrentCell(1, 2);
    TypeCell(table, 2, 1, QStringLiteral("2"));
    TypeCell(table, 2, 2, QStringLiteral("100"));
    TypeCell(table, 3, 1, QStringLiteral("4"));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("50"));
    QCOMPARE(program.data().tachoPoints[3].time, 4.0);
    QCOMPARE(program.data().pointCount, std::uint16_t { 3 });
}

// The point-number column only labels the rows: Tab from the last column goes on to the next
// row's time, so a row typed with Tab stays in its columns; Shift+Tab, the left arrow and a
// click on a number never stop on it either.
void TachoWindowTest::keyboardAndClicksNeverLandOnThePointNumbers()
{
    AcProgram program;
    TForm2& editor = program.editor();
    editor.Open();
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    table->setFocus();
    const int last = table->columnCount() - 1;
    table->setCurrentCell(0, last);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), QPoint(1, 1));
    QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), QPoint(last, 0));

    table->setCurrentCell(1, 1);
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Home }) {
        QTest::keyClick(table, key);
        QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), QPoint(1, 1));
    }

    // A row typed value, Tab, value, Tab ... lands in its own columns.
    table->setCurrentCell(1, 1);
    for (const QString& value : { QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("5") }) {
        QTest::keyClick(table, Qt::Key_F2);
        QLineEdit* cell = nullptr;
        for (auto* open : table->viewport()->findChildren<QLineEdit*>()) {
            if (!open->isHidden())
                cell = open;
        }
        QVERIFY(cell);
        cell->selectAll();
        QTest::keyClicks(cell, value);
        QTest::keyClick(cell, Qt::Key_Tab);
    }
    QCOMPARE(editor.grid().Cell(2, 1), std::string("2"));
    QCOMPARE(editor.grid().Cell(2, 2), std::string("100"));
    QCOMPARE(editor.grid().Cell(2, 3), std::string("5"));
    QCOMPARE(table->item(1, 0)->text(), QString::fromStdString(editor.grid().Cell(2, 0)));

    ClickCell(table, 4, 0);
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), QPoint(1, 3));
}

void TachoWindowTest::cellBeingTypedIsCommittedBeforeEveryButton_data()
{
    QTest::addColumn<QString>("button"); // empty: the window is hidden instead
    QTest::addColumn<QString>("cell"); // the text of the typed cell afterwards
    QTest::addColumn<double>("speed"); // the data set's speed of point 2 afterwards
    QTest::newRow("Построить графики") << "SpeedButton4"
                                       << "5,5" << 5.5;
    QTest::newRow("Сохранить данные диаграмм") << "SpeedButton2"
                                               << "5,5" << 98.0;
    QTest::newRow("Сохранить изображение диаграмм") << "SpeedButton3"
                                                    << "5,5" << 98.0;
    QTest::newRow("Сбросить данные диаграмм") << "SpeedButton5"
                                              << "0" << 0.0;
    QTest::newRow("Принять введеные значения") << "SpeedButton6"
                                               << "5,5" << 5.5;
    QTest::newRow("the window hidden") << ""
                                       << "5,5" << 98.0;
}

// "5.5" typed into the sample's speed 98 of point 2 (the point entered as the comma) and left
// in the cell's editor: each button acts on the typed value, and no editor is left to write it
// back later.
void TachoWindowTest::cellBeingTypedIsCommittedBeforeEveryButton()
{
    QFETCH(QString, button);
    QFETCH(QString, cell);
    QFETCH(double, speed);
    QTemporaryDir folder;
    auto dialogs = std::make_unique<drive::FixedFileDialogs>();
    dialogs->saveName = folder.filePath(QStringLiteral("typed")).toStdString();
    AcProgram program(std::move(dialogs));
    program.mainWindow().FillSample();
    TForm2& editor = program.editor();
    editor.Open();
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QLineEdit* typing = StartTyping(table, 2, 2, QStringLiteral("5.5"));
    QVERIFY(typing);
    QCOMPARE(typing->text(), QStringLiteral("5,5"));

    if (button.isEmpty())
        editor.hide();
    else
        QTest::mouseClick(editor.findChild<QToolButton*>(button), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!EditorOpen(table));
    QCOMPARE(table->item(1, 2)->text(), cell);
    QCOMPARE(QString::fromStdString(editor.grid().Cell(2, 2)), cell);
    QCOMPARE(program.data().tachoPoints[2].speed, speed);
    if (button == QStringLiteral("SpeedButton4"))
        QCOMPARE(editor.chart().speedPoints().at(1), QPointF(0.576, 5.5));
    if (button == QStringLiteral("SpeedButton6"))
        QVERIFY(editor.isHidden());
    if (button == QStringLiteral("SpeedButton2")) {
        QFile file(folder.filePath(QStringLiteral("typed.tah")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 1240);
        double saved = 0;
        std::memcpy(&saved, bytes.constData() + 48, sizeof saved); // row 2, speed
        QCOMPARE(saved, 5.5);
    }
}

// A click back into the open editor refills its grid when the main window's sample button has
// changed the diagram meanwhile, so the next click in the grid cannot write the old grid back;
// without such a change the text typed in the grid stays.
void TachoWindowTest::activationRefillsOnlyAfterAnotherWindowChangedTheDiagram()
{
    AcProgram program;
    acdrive::ui::TForm1& main = program.mainWindow();
    main.show();
    TForm2& editor = program.editor();
    editor.Open();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));

    TypeCell(table, 2, 2, QStringLiteral("77"));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("77"));
    QCOMPARE(program.data().tachoPoints[2].speed, 0.0);

    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSample), Qt::LeftButton);
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("98"));
    ClickCell(table, 3, 1);
    QCOMPARE(program.data().tachoPoints[2].speed, 98.0);
    QCOMPARE(program.data().tachoPoints[4].time, 6.0);
    QCOMPARE(program.data().pointCount, std::uint16_t { 7 });
}

QTEST_MAIN(TachoWindowTest)
#include "tachowindowtest.moc"
