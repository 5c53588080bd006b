// The main window as its user drives it: the tool bar, the calculation menu, the views and the
// charts, with the prompt dialogs answered through their controls.

#include "acdrive/ui/mainwindow.h"

#include "acdrive/calc/comparison.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/chartstyle.h"
#include "acdrive/ui/comparisonchart.h"
#include "acdrive/ui/dialogprompter.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/resultspane.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachochart.h"
#include "acdrive/ui/tachowindow.h"
#include "common/filedialogs.h"
#include "common/numbertext.h"
#include "common/ui/helpwindow.h"
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <memory>
#include <optional>

using acdrive::AcCommand;
using acdrive::ui::AcProgram;
using acdrive::ui::TForm1;
using drive::ui::ModalScript;
using uitest::Text;

namespace {

// The captions of the enabled calculation items, in menu order.
QStringList EnabledCalculations(TForm1& main)
{
    QStringList enabled;
    for (int m = 1; m <= acdrive::kMethodCount; ++m) {
        QAction* item = main.calculationAction(static_cast<AcCommand>(m));
        if (item->isEnabled())
            enabled.append(item->text());
    }
    return enabled;
}

QList<QPointF> Points(std::initializer_list<std::pair<double, double>> values)
{
    QList<QPointF> points;
    for (const auto& [x, y] : values)
        points.append(QPointF(x, y));
    return points;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void rheostatItemAsksThroughTheDialogsAndPrintsTheReport();
    void calculationErrorIsShownAndTheProgramGoesOn();
    void calculationItemsFollowTheEntryRoute_data();
    void calculationItemsFollowTheEntryRoute();
    void tachogramChartDrawsTheSelectedQuantity_data();
    void tachogramChartDrawsTheSelectedQuantity();
    void comparisonChartsHoldSixValuesPerStretch();
    void chartPictureGetsTheBitmapSuffixOnce_data();
    void chartPictureGetsTheBitmapSuffixOnce();
    void failedPictureSaveKeepsTheOldPictureAndSaysSo_data();
    void failedPictureSaveKeepsTheOldPictureAndSaysSo();
    void exitButtonStaysAtTheRightEnd();
    void activationRefreshesTheWorkingCopies();
    void helpAndAboutOpenTheirWindows();
    void cancelledQuestionStopsTheCalculationWithoutAWord();
    void cancelledSpeedCountChangesNothing();
    void calculationWithoutADiagramSaysSo();
    void emptyPaneShowsTheWayInUntilTheFirstLine();
    void diagramLoadWithTheDialogCancelledChangesNothing();
    void viewsNeverRecountThePointsAndACalculationShowsItsReport();
    void leavingWithUnsavedWorkAsksToSaveIt();
    void disabledCalculationsSayWhyAndTheMotorWindowShowsTheRotorInEffect();
    void answerAFormulaCannotUseIsRefusedAndAskedAgain();
};

void MainWindowTest::rheostatItemAsksThroughTheDialogsAndPrintsTheReport()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QToolButton* sample = uitest::ToolButton(&main, acdrive::kHintSample);
    QVERIFY(sample);
    QTest::mouseClick(sample, Qt::LeftButton);
    QAction* rheostat = uitest::MenuItem(&main, { Text(acdrive::kMenuCalculation), QStringLiteral("РСР") });
    QVERIFY(rheostat);
    QVERIFY(rheostat->isEnabled());

    // Added resistance 0 for the start, a direct start, 0 for the steady run, plugging for the
    // stop and 0 for its resistance: the answers of the worked check.
    ModalScript script;
    QStringList questions;
    uitest::AnswerRheostatWorkedCheck(script, &questions);
    rheostat->trigger();

    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(
        questions.value(0), QStringLiteral("Участок №1\nПриведенное добавочное\nсопротивление ротора :"));
    QCOMPARE(questions.value(1), QStringLiteral("Пуск, участок №1\n:"));
    QCOMPARE(main.resultsPane().lines(),
        uitest::FileLines(
            QStringLiteral("drivecalc/rheostat-report-as-the-desktop-first-calculation.expected")));
    // The command does not switch the view.
    QVERIFY(main.resultsPane().isVisible());
}

void MainWindowTest::calculationErrorIsShownAndTheProgramGoesOn()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();

    // OK on an empty field: the answer is not a number, the calculation ends in the error box,
    // which names the question by its first line.
    {
        ModalScript script;
        script.Then(uitest::TypeNumber(QString()));
        script.Then(
            uitest::ExpectErrorBox(QStringLiteral("«» — не число (ответ на вопрос «Участок №1»)"), script));
        main.calculationAction(AcCommand::Rheostat)->trigger();
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.remaining(), std::size_t { 0 });
        QCOMPARE(main.resultsPane().lineCount(), 0);
    }

    // The program goes on: the same command now runs to its report.
    ModalScript again;
    uitest::AnswerRheostatWorkedCheck(again);
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(again.failures(), QStringList());
    QCOMPARE(main.resultsPane().lineCount(), 10);
}

void MainWindowTest::calculationItemsFollowTheEntryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("nothing entered") << "start" << QStringList();
    const QStringList wound { QStringLiteral("ТРН - АД"), QStringLiteral("РСР"), QStringLiteral("ИРР") };
    const QStringList cage { QStringLiteral("Сеть - АД"), QStringLiteral("ПЧ - АД"),
        QStringLiteral("ТРН - АД") };
    QTest::newRow("sample drive (wound rotor)") << "sample" << wound;
    QTest::newRow("фазный, motor window accepted") << "wound" << wound;
    QTest::newRow("короткозамкнутый, motor window accepted") << "cage" << cage;
    QTest::newRow("фазный, motor window cancelled") << "wound-cancelled" << QStringList();
    QTest::newRow("многоскоростной, two speeds accepted")
        << "multi" << QStringList { QStringLiteral("Многоск. АД") };
    QTest::newRow("многоскоростной, 11 speeds refused") << "multi-refused" << QStringList();
}

void MainWindowTest::calculationItemsFollowTheEntryRoute()
{
    QFETCH(QString, route);
    QFETCH(QStringList, enabled);
    AcProgram program;
    TForm1& main = program.mainWindow();
    const auto press = [](const char* button) {
        return [button](QWidget* window) {
            QTest::mouseClick(window->findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        };
    };
    const QString motor = Text(acdrive::kMenuMotor);
    const QString single = Text(acdrive::kMenuSingleSpeed);
    ModalScript script;
    // Accepting the fields as they start ("0") names the values outside physical sense, once.
    const auto zeroMotorNotice = [&script](const QString& heading) {
        return uitest::ExpectNotice(heading
                + QStringLiteral(
                    "\nНоминальная мощность, кВт = 0: должна быть больше 0"
                    "\nСинхронная скорость, 1/с = 0: должна быть больше 0"
                    "\nНоминальное скольжение, % = 0: должно быть больше 0 и меньше 100"
                    "\nКритическое скольжение, % = 0: должно быть больше 0 и меньше 100"
                    "\nКоэффициент полезного действия, % = 0: должен быть больше 0 и не больше 100"
                    "\nНоминальный коэффициент мощности = 0: должен быть больше 0 и не больше 1"
                    "\nРасчет будет выполнен с этими значениями."),
            script);
    };
    if (route == QStringLiteral("sample")) {
        QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSample), Qt::LeftButton);
    } else if (route.startsWith(QStringLiteral("wound")) || route == QStringLiteral("cage")) {
        script.Then(press(route == QStringLiteral("wound-cancelled") ? "SpeedButton4" : "SpeedButton3"));
        if (route != QStringLiteral("wound-cancelled"))
            script.Then(zeroMotorNotice(QStringLiteral("Параметры двигателя вне физического смысла:")));
        const char* item
            = route == QStringLiteral("cage") ? acdrive::kMenuCageRotor : acdrive::kMenuWoundRotor;
        uitest::MenuItem(&main, { Text(acdrive::kMenuData), motor, single, Text(item) })->trigger();
    } else if (route == QStringLiteral("multi")) {
        script.Then(uitest::TypeNumber(QStringLiteral("2")));
        script.Then(press("SpeedButton3"));
        script.Then(
            zeroMotorNotice(QStringLiteral("Параметры двигателя (ступень №1) вне физического смысла:")));
        script.Then(press("SpeedButton3"));
        script.Then(
            zeroMotorNotice(QStringLiteral("Параметры двигателя (ступень №2) вне физического смысла:")));
        uitest::MenuItem(&main, { Text(acdrive::kMenuData), motor, Text(acdrive::kMenuMultiSpeed) })
            ->trigger();
    } else if (route == QStringLiteral("multi-refused")) {
        script.Then(uitest::TypeNumber(QStringLiteral("11")));
        script.Then([](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); });
        uitest::MenuItem(&main, { Text(acdrive::kMenuData), motor, Text(acdrive::kMenuMultiSpeed) })
            ->trigger();
    }
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(EnabledCalculations(main), enabled);
}

void MainWindowTest::tachogramChartDrawsTheSelectedQuantity_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<QString>("seriesTitle");
    QTest::addColumn<QList<QPointF>>("load");
    QTest::newRow("момент: static torque")
        << 1 << QStringLiteral("статический момент") << QStringLiteral("М стат")
        << Points(
               { { 0, 0 }, { 0.576, 30 }, { 5.5, 30 }, { 6, 30 }, { 8, -30 }, { 11.5, -30 }, { 12, -30 } });
    QTest::newRow("момент инерции: inertia")
        << 2 << QStringLiteral("момент инерции") << QStringLiteral("Jмех")
        << Points({ { 0, 0 }, { 0.576, 0.5 }, { 5.5, 0.5 }, { 6, 0.5 }, { 8, 0.5 }, { 11.5, 0.5 },
               { 12, 0.5 } });
    QTest::newRow("dQ: losses of the last calculation")
        << 7 << QStringLiteral("dQ") << QStringLiteral("dQ")
        << Points({ { 0, 0 }, { 0.576, 100 }, { 5.5, 200 }, { 6, 300 }, { 8, 400 }, { 11.5, 500 },
               { 12, 600 } });
    QTest::newRow("none checked: only the starting point")
        << 0 << QString() << QStringLiteral("Момент") << Points({ { 0, 0 } });
}

void MainWindowTest::tachogramChartDrawsTheSelectedQuantity()
{
    QFETCH(int, tag);
    QFETCH(QString, axisTitle);
    QFETCH(QString, seriesTitle);
    QFETCH(QList<QPointF>, load);
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.FillSample();
    // All seven rows of the sample in use, as a read of the editor's table counts them.
    acdrive::CountPoints(program.data());
    for (int i = 1; i <= 6; ++i)
        program.data().stretchLosses[i] = 100.0 * i;

    if (tag == 0) {
        for (QRadioButton* button :
            main.findChild<QWidget*>(QStringLiteral("GroupBox1"))->findChildren<QRadioButton*>()) {
            button->setAutoExclusive(false);
            button->setChecked(false);
        }
    } else {
        QTest::mouseClick(main.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(tag)),
            Qt::LeftButton, {}, QPoint(6, 8));
    }
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintShowTachogram), Qt::LeftButton);

    // The chart draws the points in use; showing it does not recount them.
    QCOMPARE(program.data().pointCount, std::uint16_t { 7 });
    acdrive::ui::TachogramChart& chart = main.tachogramChart();
    QVERIFY(!chart.isHidden());
    QVERIFY(main.resultsPane().isHidden());
    QCOMPARE(chart.speedPoints(),
        Points({ { 0, 0 }, { 0.576, 98 }, { 5.5, 98 }, { 6, 0 }, { 8, -100 }, { 11.5, -100 }, { 12, 0 } }));
    QCOMPARE(chart.loadPoints(), load);
    QCOMPARE(chart.rightAxisTitle(), axisTitle);
    QCOMPARE(chart.loadSeriesTitle(), seriesTitle);
}

void MainWindowTest::comparisonChartsHoldSixValuesPerStretch()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    acdrive::AcWorkingData& data = program.data();
    data.pointCount = 4;
    const double efficiency3[] = { 0.25, 0.5, 0.75 }; // "ТРН - АД", stretches 1 .. 3
    const double powerFactor3[] = { 0.125, 0.375, 0.625 };
    const double powerFactor5[] = { 0.5, 0.25, 0.875 }; // "ИРР"
    for (int i = 1; i <= 3; ++i) {
        data.methodResults[3].rows[1][i] = efficiency3[i - 1];
        data.methodResults[3].rows[2][i] = powerFactor3[i - 1];
        data.methodResults[5].rows[2][i] = powerFactor5[i - 1];
    }
    // Both runs went to their end on the drive now entered; "РСР" has figures of a run the
    // comparison does not keep, which the charts leave out.
    data.methodResults[4].rows[1][2] = 0.9;
    data.methodResults[4].rows[2][2] = 0.9;
    data.completedRuns[3] = acdrive::CompletedRun {};
    data.completedRuns[5] = acdrive::CompletedRun {};
    data.comparedDrive = acdrive::DescribeDrive(data);
    // Stretch by stretch, the six methods in menu order.
    const QList<double> efficiencies = { 0, 0, 0.25, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.75, 0, 0, 0 };
    const QList<double> powerFactors
        = { 0, 0, 0.125, 0, 0.5, 0, 0, 0, 0.375, 0, 0.25, 0, 0, 0, 0.625, 0, 0.875, 0 };
    QList<QColor> colours;
    for (int i = 1; i <= 3; ++i) {
        for (int m = 1; m <= 6; ++m)
            colours.append(acdrive::ui::MethodColour(m));
    }

    const QList<QToolButton*> views = uitest::ToolButtons(&main, acdrive::kHintShowComparison);
    QCOMPARE(views.size(), 2);
    QTest::mouseClick(views[0], Qt::LeftButton);
    QVERIFY(!main.pieChart().isHidden());
    QCOMPARE(main.pieChart().values(), efficiencies);
    QCOMPARE(main.pieChart().colours(), colours);
    QCOMPARE(main.pieChart().chart()->title(), QStringLiteral("Cоотношение расчетных величин: КПД"));

    // Another quantity refills the chart that is shown.
    QTest::mouseClick(
        main.findChild<QRadioButton*>(QStringLiteral("RadioButton9")), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(main.pieChart().values(), powerFactors);

    QTest::mouseClick(views[1], Qt::LeftButton);
    QVERIFY(main.pieChart().isHidden());
    QCOMPARE(main.barChart().values(), powerFactors);
    QCOMPARE(main.barChart().colours(), colours);

    // Another motor: the comparison drops both runs, and so do the charts.
    data.motor.ratedPower += 1;
    QTest::mouseClick(views[0], Qt::LeftButton);
    QCOMPARE(main.pieChart().values(), QList<double>(18, 0.0));
}

void MainWindowTest::chartPictureGetsTheBitmapSuffixOnce_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain name") << "chart"
                                << "chart.bmp";
    QTest::newRow("name already ending in .BMP") << "chart.BMP"
                                                 << "chart.BMP";
}

void MainWindowTest::chartPictureGetsTheBitmapSuffixOnce()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir folder;
    // The save dialog answers with the chosen name and records its filter.
    class ChosenName : public drive::FileDialogs {
    public:
        std::string name;
        std::string filter;
        std::optional<std::string> GetSaveFileName(const std::string& f) override
        {
            filter = f;
            return name;
        }
        std::optional<std::string> GetOpenFileName(const std::string&) override { return std::nullopt; }
    };
    auto chosenName = std::make_unique<ChosenName>();
    ChosenName& dialogs = *chosenName;
    dialogs.name = folder.filePath(chosen).toStdString();
    AcProgram program(std::move(chosenName));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    main.ShowTachogram();
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSaveChart), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(dialogs.filter), QStringLiteral("Точечные рисунки|*.bmp"));

    QFile picture(folder.filePath(written));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(picture.read(2), QByteArray("BM"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
}

void MainWindowTest::failedPictureSaveKeepsTheOldPictureAndSaysSo_data()
{
    QTest::addColumn<bool>("smallDisk");
    QTest::newRow("the disk is full") << true;
    QTest::newRow("a write fails part way") << false;
}

// The picture is encoded in memory and written as a whole: an old picture stays byte for byte,
// no temporary file is left, and the program's save message says the file was not saved.
void MainWindowTest::failedPictureSaveKeepsTheOldPictureAndSaysSo()
{
    QFETCH(bool, smallDisk);
    std::optional<uitest::SmallDisk> disk;
    QTemporaryDir folder;
    if (smallDisk) {
        disk.emplace(16);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot()));
    }
    const QString chosen
        = smallDisk ? disk->filePath(QStringLiteral("chart")) : folder.filePath(QStringLiteral("chart"));
    const QString picture = chosen + QStringLiteral(".bmp");
    const QByteArray old("old picture");
    {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    auto dialogs = std::make_unique<drive::FixedFileDialogs>();
    dialogs->saveName = chosen.toStdString();
    AcProgram program(std::move(dialogs));
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    main.ShowTachogram();

    ModalScript script;
    script.Then(uitest::ExpectNotice(QStringLiteral("Не могу сохранить фаил: ") + picture, script));
    {
        std::optional<uitest::FileSizeLimit> limit;
        if (!smallDisk)
            limit.emplace(1024);
        QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSaveChart), Qt::LeftButton);
    }
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });

    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QFileInfo(picture).dir().entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("chart.bmp") });
}

void MainWindowTest::exitButtonStaysAtTheRightEnd()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    QToolButton* exit = uitest::ToolButton(&main, acdrive::kHintExit);
    QWidget* toolBar = main.findChild<QWidget*>(QStringLiteral("CoolBar1"));
    QVERIFY(exit && toolBar);
    for (const QSize size : { QSize(630, 429), QSize(900, 500), QSize(700, 450) }) {
        main.resize(size);
        QTRY_COMPARE(toolBar->width(), main.width());
        QCOMPARE(exit->x(), toolBar->width() - 37);
    }
}

void MainWindowTest::activationRefreshesTheWorkingCopies()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    program.data().tachoPoints[3].time = 2.5;
    program.data().stretchLoads[3].inertia = 0.75;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(program.data().workTime[3], 2.5);
    QCOMPARE(program.data().workInertia[3], 0.75);
}

void MainWindowTest::helpAndAboutOpenTheirWindows()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();

    uitest::MenuItem(&main, { Text(acdrive::kMenuHelp), Text(acdrive::kMenuHelpContents) })->trigger();
    auto* help = main.findChild<drive::ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    const QString guide = help->browser().toPlainText();
    for (int m = 1; m <= 6; ++m)
        QVERIFY2(guide.contains(Text(acdrive::CommandCaption(static_cast<AcCommand>(m)))),
            acdrive::CommandCaption(static_cast<AcCommand>(m)));

    // The about box is the splash window, modal; a click on its picture closes it.
    ModalScript script;
    script.Then([&](QWidget* window) {
        if (window != &program.splash())
            script.AddFailure(QStringLiteral("expected the splash window"));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(180, 200));
    });
    uitest::MenuItem(&main, { Text(acdrive::kMenuHelp), Text(acdrive::kMenuAbout) })->trigger();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QVERIFY(program.splash().isHidden());
}

// "Отмена" at the stop's question of "РСР": nothing is printed, no box is shown, the method's
// results are not filed, and the start and the steady run keep the figures they were given.
void MainWindowTest::cancelledQuestionStopsTheCalculationWithoutAWord()
{
    AcProgram whole;
    whole.mainWindow().FillSample();
    {
        ModalScript script;
        uitest::AnswerRheostatWorkedCheck(script);
        whole.mainWindow().calculationAction(AcCommand::Rheostat)->trigger();
        QCOMPARE(script.failures(), QStringList());
    }

    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    {
        ModalScript script;
        QStringList cancelled;
        uitest::AnswerRheostatStartAndSteadyRun(script);
        script.Then(uitest::PressCancel(&cancelled));
        main.calculationAction(AcCommand::Rheostat)->trigger();
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.remaining(), std::size_t { 0 });
        QCOMPARE(cancelled, QStringList { QStringLiteral("Торможение: участок №3") });
    }
    QCOMPARE(main.resultsPane().lineCount(), 0);
    const acdrive::AcWorkingData& d = program.data();
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(d.methodResults[4].rows[1][i], 0.0);
    for (int i = 1; i <= 2; ++i) {
        QCOMPARE(d.stretchLabels[i], whole.data().stretchLabels[i]);
        QCOMPARE(d.stretchEfficiency[i], whole.data().stretchEfficiency[i]);
        QCOMPARE(d.stretchActivePower[i], whole.data().stretchActivePower[i]);
    }
    QVERIFY(d.stretchEfficiency[1] > 0);
    QCOMPARE(d.stretchEfficiency[3], 0.0);

    // The program goes on: the next run is answered to its end.
    ModalScript again;
    uitest::AnswerRheostatWorkedCheck(again);
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(again.failures(), QStringList());
    QCOMPARE(main.resultsPane().lines(), whole.mainWindow().resultsPane().lines());
}

// The number of speeds cancelled: no motor window, the rotor and the menu as before.
void MainWindowTest::cancelledSpeedCountChangesNothing()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.FillSample();
    const QStringList before = EnabledCalculations(main);
    ModalScript script;
    script.Then(uitest::PressEscape());
    uitest::MenuItem(
        &main, { Text(acdrive::kMenuData), Text(acdrive::kMenuMotor), Text(acdrive::kMenuMultiSpeed) })
        ->trigger();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(program.data().rotorType, 1);
    QVERIFY(!program.data().multiSpeed);
    QCOMPARE(EnabledCalculations(main), before);
}

// The sample, then the diagram reset and accepted in the editor: no points, and the report says
// why it holds no stretch.
void MainWindowTest::calculationWithoutADiagramSaysSo()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.FillSample();
    uitest::MenuItem(&main, { Text(acdrive::kMenuData), Text(acdrive::kMenuDiagram) })->trigger();
    acdrive::ui::TForm2& editor = program.editor();
    QTest::mouseClick(uitest::ToolButton(&editor, acdrive::kHintReset), Qt::LeftButton);
    QTest::mouseClick(uitest::ToolButton(&editor, acdrive::kHintAccept), Qt::LeftButton);
    QCOMPARE(program.data().pointCount, std::uint16_t { 0 });
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(main.resultsPane().lines(),
        (QStringList { QString(), QString(49, u'='),
            QStringLiteral("Реостатное регулирование АД с фазным ротором"), QString(49, u'='),
            QStringLiteral("Нагрузочная диаграмма не задана") }));
}

// At start the empty pane tells the way in, in grey, as no line of the pane (nothing to print);
// the first report line replaces it for good.
void MainWindowTest::emptyPaneShowsTheWayInUntilTheFirstLine()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    acdrive::ui::ResultsPane& pane = main.resultsPane();
    for (const char* step : { "«Загрузить диаграмму»", "«Данные» → «диаграмма...»", "«Данные» → «Двигатель»",
             "«Расчет»", "«Заполнить данные (для отладки)»" })
        QVERIFY2(pane.placeholderText().contains(Text(step)), step);
    QCOMPARE(pane.lineCount(), 0);
    QCOMPARE(pane.lines(), QStringList());

    main.FillSample();
    ModalScript script;
    uitest::AnswerRheostatWorkedCheck(script);
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(pane.placeholderText(), QString());
    main.ClearResults();
    QCOMPARE(pane.placeholderText(), QString());
}

// Cancelling the open dialog of "Загрузить диаграмму" leaves the views, the view buttons and the
// entry flag as they were (before, the pane was toggled away to an empty area).
void MainWindowTest::diagramLoadWithTheDialogCancelledChangesNothing()
{
    AcProgram program(std::make_unique<drive::FixedFileDialogs>());
    TForm1& main = program.mainWindow();
    main.show();
    QToolButton* results = uitest::ToolButton(&main, acdrive::kHintShowResults);
    QTest::mouseClick(results, Qt::LeftButton);
    program.data().diagramEntered = false;
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintLoadDiagram), Qt::LeftButton);
        QVERIFY(main.resultsPane().isVisible());
        QVERIFY(results->isChecked());
        QVERIFY(!program.data().diagramEntered);
    }
}

// The sample fill sets 4 points over its 7 filled rows; looking at the views keeps them, so the
// worked check's three stretches still hold after a look at the chart. A finished calculation
// brings its report to the front.
void MainWindowTest::viewsNeverRecountThePointsAndACalculationShowsItsReport()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    main.show();
    main.FillSample();
    QCOMPARE(program.data().pointCount, std::uint16_t { 4 });
    for (const char* hint :
        { acdrive::kHintShowTachogram, acdrive::kHintShowResults, acdrive::kHintShowTachogram }) {
        QTest::mouseClick(uitest::ToolButtons(&main, hint).value(0), Qt::LeftButton);
        QCOMPARE(program.data().pointCount, std::uint16_t { 4 });
    }
    QVERIFY(main.tachogramChart().isVisible());
    QVERIFY(!main.resultsPane().isVisible());

    ModalScript script;
    uitest::AnswerRheostatWorkedCheck(script);
    main.calculationAction(AcCommand::Rheostat)->trigger();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(main.resultsPane().lines(),
        uitest::FileLines(
            QStringLiteral("drivecalc/rheostat-report-as-the-desktop-first-calculation.expected")));
    QVERIFY(main.resultsPane().isVisible());
    QVERIFY(!main.tachogramChart().isVisible());
    QVERIFY(uitest::ToolButton(&main, acdrive::kHintShowResults)->isChecked());
}

// Leaving the program asks "Сохранить изменения?" only when the diagram or the motor data were
// changed since they were last saved, loaded or filled with the sample: "Отмена" stays, "Да"
// saves what changed and stays when a save wrote nothing, "Нет" leaves.
void MainWindowTest::leavingWithUnsavedWorkAsksToSaveIt()
{
    QTemporaryDir folder;
    auto owned = std::make_unique<drive::FixedFileDialogs>();
    drive::FixedFileDialogs& dialogs = *owned;
    AcProgram program(std::move(owned));
    TForm1& main = program.mainWindow();
    const auto leave = [&main](std::initializer_list<int> answers) {
        ModalScript script;
        for (int answer : answers)
            script.Then(uitest::AnswerSaveChanges(answer, script));
        main.show();
        const bool left = main.close();
        if (!script.failures().isEmpty() || script.remaining() != 0)
            qWarning() << script.failures() << script.remaining();
        return std::pair { left, script.failures().isEmpty() && script.remaining() == 0 };
    };
    QCOMPARE(leave({}), std::pair(true, true));
    main.FillSample();
    QCOMPARE(leave({}), std::pair(true, true));

    // A value typed into the editor's grid (and left there by closing the editor).
    acdrive::ui::TForm2& editor = program.editor();
    editor.Open();
    editor.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->item(7, 1)->setText(QStringLiteral("20"));
    editor.close();
    QCOMPARE(leave({ QMessageBox::Cancel }), std::pair(false, true));
    QVERIFY(main.isVisible());
    dialogs.saveName = folder.filePath(QStringLiteral("typed")).toStdString();
    QCOMPARE(leave({ QMessageBox::Yes }), std::pair(true, true));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("typed.tah"))));
    QCOMPARE(leave({}), std::pair(true, true));

    // The motor accepted with another power: a save dialog that is cancelled keeps the program.
    {
        ModalScript script;
        script.Then([](QWidget* window) {
            auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            field->clear();
            QTest::keyClicks(field, QStringLiteral("20"));
            QTest::mouseClick(
                window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
        });
        // The self-check names a power this far from the rest of the nameplate.
        script.Then([&script](QWidget* window) {
            if (script.Expect(window, QStringLiteral("NoticeBox")))
                QTest::keyClick(window, Qt::Key_Return);
        });
        main.EnterSingleSpeedMotor(1);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    }
    QCOMPARE(program.data().motor.ratedPower, 20.0);
    dialogs.saveName.reset();
    QCOMPARE(leave({ QMessageBox::Yes }), std::pair(false, true));
    QCOMPARE(leave({ QMessageBox::No }), std::pair(true, true));
}

// While "Расчет" items are disabled, each one's tooltip and the status bar say why; the motor
// window shows the rotor type in effect, "не выбран" before any choice.
void MainWindowTest::disabledCalculationsSayWhyAndTheMotorWindowShowsTheRotorInEffect()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    auto* status = main.findChild<QLabel*>(QStringLiteral("MenuStatus"));
    QVERIFY(status);
    const QString notEntered = Text(acdrive::DisabledReasonText(acdrive::DisabledReason::NotEntered));
    QCOMPARE(main.calculationAction(AcCommand::Rheostat)->toolTip(), notEntered);
    QCOMPARE(status->text(), QStringLiteral("Расчеты недоступны: ") + notEntered);

    const auto rotorShown = [&program] {
        QString shown;
        ModalScript script;
        script.Then([&shown](QWidget* window) {
            shown = window->findChild<QLabel*>(QStringLiteral("Label17"))->text();
            QTest::mouseClick(
                window->findChild<QToolButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
        });
        program.motorWindow().ShowModal(acdrive::MotorFields::FromData);
        return shown;
    };
    QCOMPARE(rotorShown(), QStringLiteral("не выбран"));

    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSample), Qt::LeftButton);
    QCOMPARE(rotorShown().trimmed(), QStringLiteral("Фазный"));
    QCOMPARE(main.calculationAction(AcCommand::Mains)->toolTip(),
        QStringLiteral("способ не подходит для двигателя с фазным ротором"));
    QVERIFY(main.calculationAction(AcCommand::Rheostat)->isEnabled());
    QCOMPARE(main.calculationAction(AcCommand::Rheostat)->toolTip(), QStringLiteral("РСР")); // no reason
    QVERIFY(
        status->text().startsWith(QStringLiteral("Недоступно: «Сеть - АД», «ПЧ - АД», «Многоск. АД» — ")));
}

// An answer a formula cannot use is refused in a notice naming the question and its range, and
// the question asked again; the run then goes on with the usable answer.
void MainWindowTest::answerAFormulaCannotUseIsRefusedAndAskedAgain()
{
    AcProgram program;
    TForm1& main = program.mainWindow();
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSample), Qt::LeftButton);
    ModalScript script;
    QStringList questions;
    script.Then(uitest::PickOption(2, &questions));
    script.Then(uitest::TypeNumber(QStringLiteral("1,5"), &questions));
    script.Then(uitest::ExpectNotice(
        QStringLiteral("К.П.Д. преобразователя должен быть больше нуля и не больше единицы"), script));
    script.Then(uitest::TypeNumber(QStringLiteral("0,9"), &questions));
    script.Then(uitest::TypeNumber(QStringLiteral("0"), &questions));
    main.calculationAction(AcCommand::VoltageRegulator)->trigger();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(questions.size(), 4);
    QCOMPARE(questions.at(1), questions.at(2));
    QCOMPARE(program.data().converterEfficiency, 0.9);
    QVERIFY(main.resultsPane().lines().contains(QStringLiteral("установившийся режим")));
}

QTEST_MAIN(MainWindowTest)
#include "mainwindowtest.moc"
