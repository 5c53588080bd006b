// The calculation trail as its user reads it: the window opened from its tool button before the
// calculation, filled when the calculation ends in its input window, and exported as CSV.

#include "common/ui/trailwindow.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/program.h"
#include "uitestsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace uitest;

// Test class; since it is declared in this .cpp, its moc output is included after QTEST_MAIN.
class TrailTest : public QObject {
    Q_OBJECT

private slots:
    void generatorMotorTrailShownAndExported();
};

void TrailTest::generatorMotorTrailShownAndExported()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    program.Form1().show();
    // The script exists before any command that opens a modal window; each Then step answers the
    // next such window in turn.
    ModalScript script;
    // Loads and accepts the 35 s pause diagram and the 4 kW motor, so the calculation has data to
    // run on.
    AcceptDrive(test, "dc-forward-reverse-pause-35s.tah", "dc-motor-4kw-220v.dpt");

    auto* button = program.Form1().findChild<QToolButton*>(QStringLiteral("SpeedButton10"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QString::fromUtf8(dcdrive::kHintTrail));
    QTest::mouseClick(button, Qt::LeftButton);
    drive::ui::TrailWindow& window = program.Trail();
    QVERIFY(window.isVisible());
    // Before any calculation the window only shows the NoTrailYet label.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("NoTrailYet"))->isVisible());

    // "Схема Г-Д" with Rгс 1, Rвг 100, Lвг 20: the window, left open, shows its nine stretches.
    script.Then(GeneratorMotorInputs(script));
    // Opens TForm5 modally; the queued step types the values and presses ОК, so this returns after
    // the calculation.
    program.Form1().GeneratorMotorClick();
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QTreeWidget& tree = window.tree();
    QCOMPARE(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* run = tree.topLevelItem(0);
    QCOMPARE(run->text(0), QStringLiteral("Схема Г-Д"));
    QStringList headings;
    for (int k = 0; k < run->childCount(); ++k)
        headings.append(run->child(k)->text(0));
    // The stretches are found by their first heading because other children may precede them;
    // indexOf gives -1 when it is absent.
    const int first = static_cast<int>(headings.indexOf(QStringLiteral("Участок №1")));
    QVERIFY2(first >= 0, qPrintable(headings.join(u'\n')));
    // first + 9 means the nine stretches are the last children of the run.
    QCOMPARE(headings.size(), first + 9);
    QCOMPARE(headings.last(), QStringLiteral("Участок №9 (пауза)"));
    // The start to 150 1/s in 1,5 s: ν = 150 / 157 of the rated speed, ε = 150 / 1,5.
    QTreeWidgetItem* start = run->child(first);
    QStringList rows;
    for (int k = 0; k < start->childCount(); ++k)
        rows.append(
            start->child(k)->text(0) + u'=' + start->child(k)->text(1) + u' ' + start->child(k)->text(2));
    QVERIFY2(rows.contains(QStringLiteral("Δt=1,5 с")), qPrintable(rows.join(u'\n')));
    // 150 / 157 = 0,955414, shown with the decimal comma.
    QVERIFY(rows.contains(QStringLiteral("ν=0,955414 ")));
    QVERIFY(rows.contains(QStringLiteral("ε=100 рад/с²")));

    QTemporaryDir folder;
    // The name has no extension; the export adds .csv, as the file read below shows.
    test.dialogs->saveName = folder.filePath(QStringLiteral("ход")).toStdString();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ExportButton")), Qt::LeftButton);
    const QStringList lines = CsvLines(folder.filePath(QStringLiteral("ход.csv")));
    QVERIFY(lines.size() > 9);
    QCOMPARE(lines[0], QStringLiteral("Способ;Участок;Режим;Величина;Значение;Единица"));
    // Stretch 1 has an empty mode column, while stretch 9 is marked пауза and lasts the file's 35
    // s.
    QVERIFY(lines.contains(QStringLiteral("Схема Г-Д;1;;Δt;1,5;с")));
    QVERIFY(lines.contains(QStringLiteral("Схема Г-Д;9;пауза;Δt;35;с")));
}

QTEST_MAIN(TrailTest)
#include "trailtest.moc"
