// The program as the desktop reaches it: files named on its command line, dropped on its main
// window or chosen among its recent files, and the main window's size and position from one run
// to the next. Every program here keeps its settings in a scratch file of its own.

#include "dcdrive/calc/commands.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/program.h"
#include "dcdrive/ui/tachochart.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uitestsupport.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace uitest;

namespace {

// The main window's own chart (the editor, a child window, has one of the same name).
dcdrive::ui::TachogramChart* MainChart(dcdrive::ui::TForm1& main)
{
    for (auto* chart : main.findChildren<dcdrive::ui::TachogramChart*>(QStringLiteral("Chart1"))) {
        if (chart->window() == &main)
            return chart;
    }
    return nullptr;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void fileNamedAtStartIsOpenedAsItsLoadCommandWould_data();
    void fileNamedAtStartIsOpenedAsItsLoadCommandWould();
    void droppedFileIsOpenedAndTheMemoPassesDropsOn();
    void savedAndLoadedFilesJoinTheRecentFiles();
    void placementRoundTrips();
    void leavingWithUnsavedWorkAsksToSaveIt();
};

void DesktopTest::fileNamedAtStartIsOpenedAsItsLoadCommandWould_data()
{
    // The realistic drive's diagram and motor; the AC program's motor file is none of this program's.
    AddFilesNamedAtStart(
        "dc-forward-reverse-pause-10s.tah", "dc-motor-4kw-220v.dpt", "motor.dpt", "sample-motor.mot");
}

void DesktopTest::fileNamedAtStartIsOpenedAsItsLoadCommandWould()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, recent);
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    ModalScript script;
    if (kind == QStringLiteral("motor")) {
        script.Then([&](QWidget* window) {
            if (!script.Expect(window, QStringLiteral("TForm2")))
                return;
            // The values read from the file, for the user to accept (or cancel).
            QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("220"));
            QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Edit13"))->text(), QStringLiteral("0,8"));
            Click(window, "SpeedButton2", script);
        });
    } else if (kind == QStringLiteral("missing")) {
        script.Then(ExpectMessage(QStringLiteral(" Ошибка при попытке открытия файла ") + file, script));
    } else if (kind == QStringLiteral("other")) {
        script.Then(ExpectMessage(
            QString::fromStdString(dcdrive::NotOurFileMessage(file.toStdString())).replace(u'\r', u'\n'),
            script));
    }

    program.Start({ file });
    QVERIFY(program.Form1().isVisible());
    if (kind == QStringLiteral("diagram")) {
        QTRY_COMPARE(QString::fromStdString(program.Form4().Grid().Cell(2, 2)), QStringLiteral("150"));
        // Accepted as the main window's load accepts it: the calculations use it.
        QCOMPARE(program.Data().tachoSpeed[1], 150.0);
        // The main window draws the curve it loaded.
        QVERIFY(MainChart(program.Form1()) && MainChart(program.Form1())->isVisible());
        QCOMPARE(MainChart(program.Form1())->SpeedPoints().size(), 10);
    } else {
        QTRY_COMPARE(script.remaining(), std::size_t { 0 });
    }
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    if (kind == QStringLiteral("motor"))
        QCOMPARE(QString::fromStdString(program.Form2().Edits()[0]), QStringLiteral("220"));
    QCOMPARE(RecentItems(program.Form1()), recent ? QStringList { file } : QStringList());
}

void DesktopTest::droppedFileIsOpenedAndTheMemoPassesDropsOn()
{
    TestProgram test;
    dcdrive::ui::TForm1& main = test.program->Form1();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QVERIFY(DropFiles(
        main, { QUrl::fromLocalFile(DataFile("dc-forward-reverse-pause-10s.tah")) }, QPoint(100, 100)));
    QTRY_COMPARE(QString::fromStdString(test.program->Form4().Grid().Cell(2, 2)), QStringLiteral("150"));
    QVERIFY(MainChart(main)->isVisible());

    // Neither the memo nor the chart takes a drop for itself.
    QCOMPARE(PartsTakingDrops(main), QStringList());
}

void DesktopTest::savedAndLoadedFilesJoinTheRecentFiles()
{
    QTemporaryDir folder;
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    dcdrive::ui::TForm1& main = program.Form1();
    main.show();

    // The main window's motor load, then the motor window's save (the name gets ".dpt"), then
    // the editor's diagram load.
    test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
    main.LoadMotorData();
    test.dialogs->saveName = folder.filePath(QStringLiteral("motor")).toStdString();
    program.Form2().SpeedButton3Click();
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-10s.tah").toStdString();
    program.Form4().SpeedButton2Click();
    QCOMPARE(RecentItems(main),
        QStringList({ DataFile("dc-forward-reverse-pause-10s.tah"),
            folder.filePath(QStringLiteral("motor.dpt")), DataFile("dc-motor-4kw-220v.dpt") }));

    // Chosen in the menu, a file opens as its load command would.
    ModalScript script;
    script.Then([&](QWidget* window) {
        if (script.Expect(window, QStringLiteral("TForm2")))
            Click(window, "SpeedButton2", script);
    });
    RecentItem(main, QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(script.remaining(), std::size_t { 0 });
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(RecentItems(main).value(0), folder.filePath(QStringLiteral("motor.dpt")));
}

void DesktopTest::placementRoundTrips()
{
    const QString settings = NewSettingsFile();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed(available.left() + 20, available.top() + 50, 640, 420);
    {
        dcdrive::ui::DcProgram program(nullptr, SettingsIn(settings));
        program.Start({});
        program.Form1().setGeometry(placed);
        program.Form1().close();
    }
    dcdrive::ui::DcProgram program(nullptr, SettingsIn(settings));
    program.Start({});
    QCOMPARE(program.Form1().geometry(), placed);
}

// Leaving asks "Сохранить изменения?" only when the editor's diagram or the motor window's data
// differ from what was last saved or loaded: "Отмена" stays, "Да" saves what changed (and stays
// when a save wrote nothing), "Нет" leaves.
void DesktopTest::leavingWithUnsavedWorkAsksToSaveIt()
{
    QTemporaryDir folder;
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    dcdrive::ui::TForm1& main = program.Form1();
    const auto leave = [&main](std::initializer_list<int> answers) {
        ModalScript script;
        for (int answer : answers)
            script.Then(AnswerSaveChanges(answer, script));
        main.show();
        const bool left = main.close();
        return std::pair { left, script.failures().isEmpty() && script.remaining() == 0 };
    };
    QCOMPARE(leave({}), std::pair(true, true));
    test.dialogs->openName = DataFile("dc-motor-4kw-220v.dpt").toStdString();
    main.LoadMotorData();
    test.dialogs->openName = DataFile("dc-forward-reverse-pause-10s.tah").toStdString();
    main.LoadDiagramIntoMain();
    QCOMPARE(leave({}), std::pair(true, true));

    // A voltage typed into the motor window, kept there by closing it.
    dcdrive::ui::TForm2& motor = program.Form2();
    motor.show();
    auto* edit = motor.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("230"));
    motor.hide();
    QCOMPARE(leave({ QMessageBox::Cancel }), std::pair(false, true));
    QVERIFY(main.isVisible());
    test.dialogs->saveName.reset();
    QCOMPARE(leave({ QMessageBox::Yes }), std::pair(false, true));
    test.dialogs->saveName = folder.filePath(QStringLiteral("motor")).toStdString();
    QCOMPARE(leave({ QMessageBox::Yes }), std::pair(true, true));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("motor.dpt"))));
    QCOMPARE(leave({}), std::pair(true, true));

    // A point reset in the editor's grid.
    program.Form4().SpeedButton3Click();
    QCOMPARE(leave({ QMessageBox::No }), std::pair(true, true));
}

QTEST_MAIN(DesktopTest)
#include "desktoptest.moc"
