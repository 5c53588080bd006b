// The comparison of the methods as its user drives it: two methods on the sample drive, the
// window opened from its tool button, its rows against the core's totals, the tariff typed anew,
// the CSV exported and read back, the printout, and the per-stretch export of "Данные".

#include "acdrive/calc/comparison.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/tachowindow.h"
#include "common/csvtext.h"
#include "common/filedialogs.h"
#include "common/ui/checkwindow.h"
#include "common/ui/comparisonwindow.h"
#include "uitestsupport.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using acdrive::AcCommand;
using acdrive::ui::AcProgram;
using acdrive::ui::TForm1;
using drive::ui::ComparisonWindow;
using drive::ui::ModalScript;
using uitest::Text;

namespace {

// "РСР" on the sample as in its worked check.
void RunRheostat(TForm1& main)
{
    ModalScript script;
    uitest::AnswerRheostatWorkedCheck(script);
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(script.failures(), QStringList());
}

// "ТРН - АД" on the sample: a non-reversible drive, converter efficiency 0,95, added resistance 0.
void RunVoltageRegulator(TForm1& main)
{
    ModalScript script;
    script.Then(uitest::PickOption(2));
    script.Then(uitest::TypeNumber(QStringLiteral("0,95")));
    script.Then(uitest::TypeNumber(QStringLiteral("0")));
    main.calculationAction(AcCommand::VoltageRegulator)->trigger();
    QCOMPARE(script.failures(), QStringList());
}

// The core's rows for the settings, each as the table should show it.
QList<QStringList> CoreRows(AcProgram& program, const drive::YearlySettings& settings)
{
    return uitest::ComparisonTexts(
        acdrive::CompareMethods(program.data(), settings), drive::kAcComparisonColumns);
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT
private slots:
    void twoMethodsSideBySideFollowTheRunsAndTheTariff();
    void runsOfAnotherDiagramAreCleared();
    void settingsOutOfRangeAreRefused();
    void printoutHoldsTheTableAndTheCheapestMethod();
    void stretchResultsExportedFromTheDataMenu();
    void checkWindowShowsTheRunBesideTheCircuit();
};

void ComparisonTest::twoMethodsSideBySideFollowTheRunsAndTheTariff()
{
    QTemporaryDir folder;
    auto fixed = std::make_unique<drive::FixedFileDialogs>();
    drive::FixedFileDialogs& dialogs = *fixed;
    dialogs.saveName = folder.filePath(QStringLiteral("сравнение")).toStdString();
    const QString settings = uitest::NewSettingsFile();
    AcProgram program(std::move(fixed), uitest::SettingsIn(settings));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    RunRheostat(main);

    // The tool button after the comparison charts opens the window beside the main window.
    QToolButton* button = uitest::ToolButton(&main, acdrive::kHintComparison);
    QVERIFY(button);
    QVERIFY(button->x() > uitest::ToolButtons(&main, acdrive::kHintShowComparison).last()->x());
    QTest::mouseClick(button, Qt::LeftButton);
    ComparisonWindow& window = program.Comparison();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QTableWidget& table = window.table();
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("ComparisonNote"))->text(),
        QString::fromUtf8(acdrive::kAcComparisonNote));

    // A second method joins the open window without reopening it.
    RunVoltageRegulator(main);
    QCOMPARE(table.rowCount(), 2);
    const drive::YearlySettings defaults { 4000, 6 };
    const QList<QStringList> expected = CoreRows(program, defaults);
    QCOMPARE(expected.size(), 2);
    QCOMPARE(expected[0].first(), QStringLiteral("ТРН - АД"));
    QCOMPARE(expected[1].first(), QStringLiteral("РСР"));
    QCOMPARE(uitest::TableRows(table), expected);
    // The voltage regulator draws less: its row is marked, and it saves against "РСР".
    QVERIFY(table.item(0, 0)->font().bold());
    QVERIFY(!table.item(1, 0)->font().bold());
    QCOMPARE(table.item(1, table.columnCount() - 1)->text(), QStringLiteral("0,00"));
    // The chart holds each method's yearly cost in its own bar.
    const auto* bars = qobject_cast<QAbstractBarSeries*>(window.costChart().series().value(0));
    QVERIFY(bars);
    const std::vector<drive::ComparisonRow> costs = acdrive::CompareMethods(program.data(), defaults);
    for (int r = 0; r < 2; ++r)
        QCOMPARE(bars->barSets()[r]->at(r), *costs[static_cast<std::size_t>(r)].perYear.cost);

    // A new tariff is typed with the comma: the costs follow at once and the tariff is kept for
    // the next start.
    auto* tariff = window.findChild<QLineEdit*>(QStringLiteral("TariffEdit"));
    tariff->selectAll();
    QTest::keyClicks(tariff, QStringLiteral("7,5"));
    const drive::YearlySettings typed { 4000, 7.5 };
    QCOMPARE(window.settings().tariff, 7.5);
    const QList<QStringList> repriced = CoreRows(program, typed);
    QCOMPARE(uitest::TableRows(table), repriced);
    {
        AcProgram nextStart(nullptr, uitest::SettingsIn(settings));
        QCOMPARE(nextStart.Comparison().settings().tariff, 7.5);
        QCOMPARE(nextStart.Comparison().findChild<QLineEdit*>(QStringLiteral("TariffEdit"))->text(),
            QStringLiteral("7,5"));
    }

    // The export writes what a Russian spreadsheet opens as columns, every figure in full.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ExportButton")), Qt::LeftButton);
    const QStringList lines = uitest::CsvLines(folder.filePath(QStringLiteral("сравнение.csv")));
    QCOMPARE(lines.size(), 3);
    // The screen's "Tц" (Latin T) is written with the Cyrillic letter, as every look-alike in a
    // Russian word.
    QCOMPARE(lines[0],
        QStringLiteral("Способ;Тц, с;W за цикл, кВт·ч;Wрек, кВт·ч;ΔW, кВт·ч;P, кВт;Q, квар;cos φ;η;"
                       "W за год, кВт·ч;Стоимость за год, руб.;Экономия за год, руб."));
    const std::vector<drive::ComparisonRow> core = acdrive::CompareMethods(program.data(), typed);
    for (int r = 0; r < 2; ++r) {
        const QStringList fields = lines[r + 1].split(u';');
        QCOMPARE(fields.size(), 12);
        QCOMPARE(fields[0], QString::fromStdString(core[static_cast<std::size_t>(r)].name));
        QCOMPARE(fields[10],
            QString::fromStdString(drive::CsvNumber(core[static_cast<std::size_t>(r)].perYear.cost)));
    }
}

void ComparisonTest::runsOfAnotherDiagramAreCleared()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    RunRheostat(main);
    main.ShowComparison();
    QCOMPARE(program.Comparison().table().rowCount(), 1);

    // Opening the editor reads its table, which counts the sample's points to 7: the next
    // calculation covers another cycle, so the run of 3 stretches no longer compares.
    main.ShowEditor();
    program.editor().close();
    QCOMPARE(program.Comparison().table().rowCount(), 0);
    QVERIFY(program.Comparison().findChild<QLabel*>(QStringLiteral("NoRunsYet"))->isVisible());
    QVERIFY(!program.Comparison().findChild<QPushButton*>(QStringLiteral("ExportButton"))->isEnabled());
}

void ComparisonTest::settingsOutOfRangeAreRefused()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.ShowComparison();
    ComparisonWindow& window = program.Comparison();
    const drive::YearlySettings before = window.settings();
    auto* hours = window.findChild<QLineEdit*>(QStringLiteral("HoursEdit"));
    // A typed point is the comma.
    hours->selectAll();
    QTest::keyClicks(hours, QStringLiteral("5000.5"));
    QCOMPARE(hours->text(), QStringLiteral("5000,5"));
    QCOMPARE(window.settings().hours, 5000.5);
    // More hours than a year has: refused, and the figure valid while typing stays.
    auto* refusal = window.findChild<QLabel*>(QStringLiteral("SettingsRefused"));
    QVERIFY(!refusal->isVisible());
    hours->selectAll();
    QTest::keyClicks(hours, QStringLiteral("9000"));
    QCOMPARE(window.settings().hours, 900.0);
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), Text(drive::kHoursRefused));
    hours->selectAll();
    QTest::keyClicks(hours, QString::number(before.hours));
    QVERIFY(!refusal->isVisible());
}

void ComparisonTest::printoutHoldsTheTableAndTheCheapestMethod()
{
    QTemporaryDir folder;
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    RunRheostat(main);
    RunVoltageRegulator(main);
    main.ShowComparison();
    ComparisonWindow& window = program.Comparison();

    const QString text = window.PrintedDocument()->toPlainText();
    QVERIFY(text.contains(Text(drive::kComparisonCaption)));
    QVERIFY(text.contains(QString::fromStdString(drive::SettingsLine(window.settings()))));
    QVERIFY(text.contains(Text(drive::kCheapestMark) + QStringLiteral(": ТРН - АД")));
    QVERIFY(text.contains(window.table().item(1, 10)->text()));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("сравнение.pdf")));
    window.PrintTo(printer);
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
}

void ComparisonTest::stretchResultsExportedFromTheDataMenu()
{
    QTemporaryDir folder;
    auto fixed = std::make_unique<drive::FixedFileDialogs>();
    fixed->saveName = folder.filePath(QStringLiteral("участки.csv")).toStdString();
    AcProgram program(std::move(fixed));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    RunRheostat(main);
    RunVoltageRegulator(main);
    QAction* item = uitest::MenuItem(&main, { Text(acdrive::kMenuData), Text(acdrive::kMenuExportResults) });
    QVERIFY(item);
    item->trigger();
    const QStringList lines = uitest::CsvLines(folder.filePath(QStringLiteral("участки.csv")));
    QCOMPARE(lines.size(), 1 + 3 + 3);
    QCOMPARE(
        lines[0], QStringLiteral("Способ;Участок;Режим;Ti, с;КПД;cos φ;P1, Вт;Q1, вар;P2, Вт;Потери, Дж"));
    QVERIFY(lines[1].startsWith(QStringLiteral("ТРН - АД;1;пуск;0,576;")));
    QVERIFY(lines[4].startsWith(QStringLiteral("РСР;1;пуск;0,576;")));
}

// "Проверка" after a run: the method's heading with its largest deviation from the circuit, then
// its stretches with the method's and the circuit's figures, as the core's table has them.
void ComparisonTest::checkWindowShowsTheRunBesideTheCircuit()
{
    const QString settings = uitest::NewSettingsFile();
    AcProgram program(std::make_unique<drive::FixedFileDialogs>(), uitest::SettingsIn(settings));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    RunRheostat(main);

    auto* button = main.findChild<QToolButton*>(QStringLiteral("CheckButton"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QString::fromUtf8(acdrive::kHintCheck));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* window = main.findChild<drive::ui::CheckWindow*>(QStringLiteral("CheckWindow"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QTableWidget& table = window->table();
    const drive::CheckTable core = acdrive::CheckTableOf(program.data());
    QCOMPARE(table.rowCount(), static_cast<int>(core.rows.size()));
    // The heading, then five figures for each of the sample's three stretches.
    QVERIFY(table.rowCount() >= 16);
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("Реостатное регулирование АД с фазным ротором"));
    QVERIFY(table.item(0, 0)->font().bold());
    QVERIFY(table.item(0, 5)->text().startsWith(QStringLiteral("расхождение со схемой замещения: до ")));
    QCOMPARE(table.item(1, 0)->text(), QStringLiteral("№1 пуск"));
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("КПД"));
    QCOMPARE(table.item(1, 5)->text(), QStringLiteral("выполнены"));
    QVERIFY(table.item(1, 3)->text() != QStringLiteral("—"));
    // The stop is braking: the circuit does not compare it.
    QCOMPARE(table.item(11, 0)->text(), QStringLiteral("№3 торможение  противовключением"));
    QCOMPARE(table.item(11, 3)->text(), QStringLiteral("торможение не сравнивается"));
}

QTEST_MAIN(ComparisonTest)
#include "comparisontest.moc"
