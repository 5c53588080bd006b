// The calculation trail as its user reads it: the window opened from its tool button before any
// run, filled by the runs while it stays open (a stopped one marked), and its trail copied,
// saved as text and exported as CSV.

#include "common/trail.h"

#include "acdrive/calc/commands.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "common/exporttext.h"
#include "common/filedialogs.h"
#include "common/ui/trailwindow.h"
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using acdrive::AcCommand;
using acdrive::ui::AcProgram;
using acdrive::ui::TForm1;
using drive::ui::ModalScript;
using drive::ui::TrailWindow;
using uitest::Text;

namespace {

// The child of `parent` whose first column reads `text` (nullptr when there is none).
QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& text)
{
    for (int k = 0; k < parent->childCount(); ++k) {
        if (parent->child(k)->text(0) == text)
            return parent->child(k);
    }
    return nullptr;
}

const QString kRheostatTitle = QStringLiteral("Реостатное регулирование АД с фазным ротором");

} // namespace

class TrailTest : public QObject {
    Q_OBJECT
private slots:
    void runsFillTheOpenWindowAndTheTrailIsExported();
};

void TrailTest::runsFillTheOpenWindowAndTheTrailIsExported()
{
    QTemporaryDir folder;
    auto fixed = std::make_unique<drive::FixedFileDialogs>();
    drive::FixedFileDialogs& dialogs = *fixed;
    AcProgram program(std::move(fixed), uitest::SettingsIn(uitest::NewSettingsFile()));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    QVERIFY(uitest::MenuItem(&main, { Text(acdrive::kMenuCalculation), Text(acdrive::kMenuTrail) }));

    // Opened before any run, the window says how it fills and offers nothing to save.
    QToolButton* button = uitest::ToolButton(&main, acdrive::kHintTrail);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    TrailWindow& window = program.Trail();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(window.windowTitle(), QStringLiteral("Ход расчета"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("NoTrailYet"))->isVisible());
    auto* exportButton = window.findChild<QPushButton*>(QStringLiteral("ExportButton"));
    QVERIFY(!exportButton->isEnabled());

    // "РСР" as in its worked check: the open window shows its trail, stretch by stretch, with
    // the answers where they were given.
    {
        ModalScript script;
        uitest::AnswerRheostatWorkedCheck(script);
        main.calculationAction(AcCommand::Rheostat)->trigger();
        QCOMPARE(script.failures(), QStringList());
    }
    QTreeWidget& tree = window.tree();
    QCOMPARE(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* rheostat = tree.topLevelItem(0);
    QCOMPARE(rheostat->text(0), kRheostatTitle);
    const drive::CalculationTrail& trail = program.data().trails[static_cast<int>(AcCommand::Rheostat)];
    QCOMPARE(rheostat->childCount(), static_cast<int>(trail.stretches.size()));
    QTreeWidgetItem* start = Child(rheostat, QStringLiteral("Участок №1 (пуск)"));
    QVERIFY(start);
    QVERIFY(start->isExpanded());
    // The motor starts from standstill: slip 1; the added resistance typed as 0.
    QTreeWidgetItem* slip = Child(start, QStringLiteral("sa"));
    QVERIFY(slip);
    QCOMPARE(slip->text(1), QStringLiteral("1"));
    QTreeWidgetItem* answer
        = Child(start, QStringLiteral("Участок №1 Приведенное добавочное сопротивление ротора"));
    QVERIFY(answer);
    QCOMPARE(answer->text(1), QStringLiteral("0"));
    QTreeWidgetItem* energy = Child(start, QStringLiteral("E"));
    QVERIFY(energy);
    QCOMPARE(energy->text(2), QStringLiteral("Дж"));

    // A run stopped by "Отмена" joins in menu order, marked, and ends with its stop line; the
    // stretch the user folded stays folded.
    start->setExpanded(false);
    {
        ModalScript script;
        script.Then(uitest::PressCancel());
        main.calculationAction(AcCommand::VoltageRegulator)->trigger();
        QCOMPARE(script.failures(), QStringList());
    }
    QCOMPARE(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* stopped = tree.topLevelItem(0);
    QCOMPARE(
        stopped->text(0), QStringLiteral("Регулирование переменного напряжения в цепи статора — остановлен"));
    QCOMPARE(stopped->child(stopped->childCount() - 1)->text(0),
        QStringLiteral("Расчет остановлен: вопрос отменен"));
    QVERIFY(!Child(tree.topLevelItem(1), QStringLiteral("Участок №1 (пуск)"))->isExpanded());

    // Copied as the window shows it, and saved as the exports write texts.
    const QString text = QString::fromStdString(drive::TrailsText(acdrive::LastTrails(program.data())));
    QVERIFY(text.contains(QStringLiteral("\n\n") + kRheostatTitle + QStringLiteral("\nПеред участками\n")));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CopyButton")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), text);
    dialogs.saveName = folder.filePath(QStringLiteral("ход")).toStdString();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SaveTextButton")), Qt::LeftButton);
    QFile saved(folder.filePath(QStringLiteral("ход.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(drive::ExportText(text.toStdString())));

    // The CSV: the heading row, a row per entry in full, the stop as a row of its own.
    QVERIFY(exportButton->isEnabled());
    QTest::mouseClick(exportButton, Qt::LeftButton);
    const QStringList lines = uitest::CsvLines(folder.filePath(QStringLiteral("ход.csv")));
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[0], QStringLiteral("Способ;Участок;Режим;Величина;Значение;Единица"));
    QVERIFY(lines.contains(kRheostatTitle + QStringLiteral(";1;пуск;sa;1;")));
    QVERIFY(lines.contains(QStringLiteral("\"Регулирование переменного напряжения\rв цепи статора\";;;"
                                          "Расчет остановлен: вопрос отменен;;")));
}

QTEST_MAIN(TrailTest)
#include "trailtest.moc"
