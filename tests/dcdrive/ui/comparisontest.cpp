// The comparison of the two systems as its user drives it: both calculations on the realistic
// drive, the window opened from its tool button, its rows against the core's totals, the tariff
// typed anew, and the CSV exported and read back.

#include "dcdrive/calc/comparison.h"

#include "common/csvtext.h"
#include "common/ui/checkwindow.h"
#include "common/ui/comparisonwindow.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/program.h"
#include "uitestsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace uitest;

namespace {

// "Схема Г-Д" with Rгс 1, Rвг 100, Lвг 20.
void RunGeneratorMotor(dcdrive::ui::DcProgram& program, ModalScript& script)
{
    script.Then(GeneratorMotorInputs(script));
    program.Form1().GeneratorMotorClick();
}

// "Схема ТП-Д" with Eп 230, Rп 1, Px 40 and the coefficients as the window offers them.
void RunConverterMotor(dcdrive::ui::DcProgram& program, ModalScript& script)
{
    script.Then(ConverterMotorInputs(QStringLiteral("1"), script));
    script.Then([&](QWidget* window) {
        script.Expect(window, QStringLiteral("TForm7"));
        Click(window, "SpeedButton1", script);
    });
    program.Form1().ConverterMotorClick();
}

QList<QStringList> CoreRows(dcdrive::ui::DcProgram& program, const drive::YearlySettings& settings)
{
    return ComparisonTexts(dcdrive::CompareSystems(program.Data(), settings), drive::kDcComparisonColumns);
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void bothSystemsSideBySideWithTheTariffAndTheCsv();
    void checkWindowShowsTheEnergyBalance();
};

void ComparisonTest::bothSystemsSideBySideWithTheTariffAndTheCsv()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    ModalScript script;
    AcceptDrive(test, "dc-forward-reverse-pause-35s.tah", "dc-motor-4kw-220v.dpt");
    RunGeneratorMotor(program, script);

    auto* button = program.Form1().findChild<QToolButton*>(QStringLiteral("SpeedButton9"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QString::fromUtf8(dcdrive::kHintComparison));
    QTest::mouseClick(button, Qt::LeftButton);
    drive::ui::ComparisonWindow& window = program.Comparison();
    QVERIFY(window.isVisible());
    QCOMPARE(window.table().rowCount(), 1);

    // The second system joins the open window.
    RunConverterMotor(program, script);
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QTableWidget& table = window.table();
    QCOMPARE(table.rowCount(), 2);
    const QList<QStringList> expected = CoreRows(program, drive::YearlySettings {});
    QCOMPARE(expected.size(), 2);
    QCOMPARE(expected[0].first(), QStringLiteral("Схема Г-Д"));
    QCOMPARE(expected[1].first(), QStringLiteral("Схема ТП-Д"));
    QCOMPARE(TableRows(table), expected);
    // The generator-motor system draws less, but its generator set's own losses are not counted:
    // neither row is marked, and the help line says what each system leaves out.
    QVERIFY(!table.item(0, 0)->font().bold());
    QVERIFY(!table.item(1, 0)->font().bold());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("CheapestNote"))->isHidden());
    auto* note = window.findChild<QLabel*>(QStringLiteral("ComparisonNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QString::fromUtf8(dcdrive::kDcComparisonNote));

    auto* tariff = window.findChild<QLineEdit*>(QStringLiteral("TariffEdit"));
    tariff->selectAll();
    QTest::keyClicks(tariff, QStringLiteral("4,2"));
    const drive::YearlySettings typed { drive::kDefaultHoursPerYear, 4.2 };
    const QList<QStringList> repriced = CoreRows(program, typed);
    QCOMPARE(TableRows(table), repriced);

    QTemporaryDir folder;
    test.dialogs->saveName = folder.filePath(QStringLiteral("системы")).toStdString();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ExportButton")), Qt::LeftButton);
    const QStringList lines = CsvLines(folder.filePath(QStringLiteral("системы.csv")));
    QCOMPARE(lines.size(), 3);
    // The screen's "Tц" (Latin T) is written with the Cyrillic letter, as every look-alike in a
    // Russian word.
    QCOMPARE(lines[0],
        QStringLiteral("Способ;Тц, с;W за цикл, кВт·ч;ΔW, кВт·ч;P, кВт;η;W за год, кВт·ч;"
                       "Стоимость за год, руб.;Экономия за год, руб."));
    const std::vector<drive::ComparisonRow> core = dcdrive::CompareSystems(program.Data(), typed);
    for (std::size_t r = 0; r < 2; ++r) {
        const QStringList fields = lines[static_cast<int>(r) + 1].split(u';');
        QCOMPARE(fields.size(), 9);
        QCOMPARE(fields[0], QString::fromStdString(core[r].name));
        QCOMPARE(fields[7], QString::fromStdString(drive::CsvNumber(core[r].perYear.cost)));
    }
}

// "Проверка" after a calculation: each stretch's losses and time and the cycle's efficiency, all
// within the energy balance on this drive.
void ComparisonTest::checkWindowShowsTheEnergyBalance()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    ModalScript script;
    AcceptDrive(test, "dc-forward-reverse-pause-35s.tah", "dc-motor-4kw-220v.dpt");
    RunGeneratorMotor(program, script);

    auto* button = program.Form1().findChild<QToolButton*>(QStringLiteral("CheckButton"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QString::fromUtf8(dcdrive::kHintCheck));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* window = program.Form1().findChild<drive::ui::CheckWindow*>(QStringLiteral("CheckWindow"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QTableWidget& table = window->table();
    const drive::CheckTable core = dcdrive::CheckTableOf(program.Data());
    QCOMPARE(table.rowCount(), static_cast<int>(core.rows.size()));
    QVERIFY(table.rowCount() > 2);
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("№1"));
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("Ап, Дж"));
    QCOMPARE(table.item(table.rowCount() - 2, 0)->text(), QStringLiteral("цикл"));
    for (int r = 0; r < table.rowCount(); ++r) {
        const QString invariants = table.item(r, 3)->text();
        QVERIFY2(invariants.isEmpty() || invariants == QStringLiteral("выполнены"), qPrintable(invariants));
    }
}

QTEST_MAIN(ComparisonTest)
#include "comparisontest.moc"
