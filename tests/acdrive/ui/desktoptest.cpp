// The program as the desktop reaches it: files named on its command line, dropped on its main
// window or chosen among its recent files, and the main window's size and position from one run
// to the next. Every program here keeps its settings in a scratch file of its own.

#include "acdrive/calc/commands.h"
#include "acdrive/data/sampledrive.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/resultspane.h"
#include "acdrive/ui/tachochart.h"
#include "acdrive/ui/tachowindow.h"
#include "common/filedialogs.h"
#include "common/recentfiles.h"
#include "common/ui/application.h"
#include "common/ui/filedrops.h"
#include "common/ui/programsettings.h"
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

using acdrive::ui::AcProgram;
using acdrive::ui::TForm1;
using drive::ui::ModalScript;
using uitest::DataFile;
using uitest::RecentItem;
using uitest::RecentItems;

namespace {

// Copies a fixture of tests/data into `folder` under `name`.
QString CopyOf(const char* fixture, const QTemporaryDir& folder, const QString& name)
{
    const QString copy = folder.filePath(name);
    QFile::copy(DataFile(fixture), copy);
    return copy;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void fileNamedAtStartIsOpenedAsItsLoadCommandWould_data();
    void fileNamedAtStartIsOpenedAsItsLoadCommandWould();
    void droppedFilesAreOpenedAndViewsPassDropsOn();
    void namesAreOpenedByTheirBytesAndAsTheSystemResolvesThem();
    void diagramHoldingANaNIsNamedInTheMainWindowAndStaysOffTheRecentFiles();
    void recentFilesOrderCapAndPruneThemselves();
    void savedAndLoadedFilesJoinTheRecentFiles();
    void placementRoundTripsAndStaysOnScreen();
};

void DesktopTest::fileNamedAtStartIsOpenedAsItsLoadCommandWould_data()
{
    // The sample diagram and motor; the DC program's motor file is none of this program's.
    uitest::AddFilesNamedAtStart(
        "sample-four-points.tah", "sample-motor.mot", "cycle.tah", "dc-motor-4kw-220v.dpt");
}

void DesktopTest::fileNamedAtStartIsOpenedAsItsLoadCommandWould()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, recent);
    AcProgram program(nullptr, uitest::SettingsIn(uitest::NewSettingsFile()));
    TForm1& main = program.mainWindow();
    ModalScript script;
    if (kind == QStringLiteral("motor")) {
        script.Then([&](QWidget* window) {
            if (!script.Expect(window, QStringLiteral("MotorWindow")))
                return;
            // The values read from the file, for the user to accept.
            QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("13"));
            QCOMPARE(
                window->findChild<QLineEdit*>(QStringLiteral("Edit13"))->text(), QStringLiteral("0,831"));
            QTest::mouseClick(
                window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
        });
        // The sample motor's circuit is off its nameplate: accepting it says so.
        acdrive::AcWorkingData sample;
        acdrive::FillSampleDrive(sample);
        script.Then(uitest::ExpectNotice(uitest::MotorCheckNotice(sample.motor), script));
    } else if (kind == QStringLiteral("missing")) {
        script.Then(
            uitest::ExpectMessageBox("NoticeBox", QStringLiteral("Не могу открыть фаил: ") + file, script));
    } else if (kind == QStringLiteral("other")) {
        script.Then(uitest::ExpectMessageBox("NoticeBox",
            QString::fromStdString(acdrive::NotOurFileMessage(file.toStdString())).replace(u'\r', u'\n'),
            script));
    }

    program.Start({ file });
    QVERIFY(main.isVisible());
    if (kind == QStringLiteral("diagram")) {
        QTRY_COMPARE(QString::fromStdString(program.editor().grid().Cell(2, 2)), QStringLiteral("98"));
        QCOMPARE(program.data().tachoPoints[2].speed, 98.0);
        QVERIFY(program.data().diagramEntered);
        // The main window shows the diagram it loaded.
        QVERIFY(!main.resultsPane().isVisible());
        QVERIFY(main.tachogramChart().isVisible());
        QCOMPARE(uitest::ToolButton(&main, acdrive::kHintShowTachogram)->isChecked(), true);
    } else {
        QTRY_COMPARE(script.remaining(), std::size_t { 0 });
    }
    QCOMPARE(script.failures(), QStringList());
    if (kind == QStringLiteral("motor")) {
        QCOMPARE(program.data().motor.ratedPower, 13.0);
        QVERIFY(program.data().motorEntered);
    }
    QCOMPARE(RecentItems(main), recent ? QStringList { file } : QStringList());
    // The program goes on with whatever was given.
    QVERIFY(main.isVisible());
}

void DesktopTest::droppedFilesAreOpenedAndViewsPassDropsOn()
{
    AcProgram program(nullptr, uitest::SettingsIn(uitest::NewSettingsFile()));
    TForm1& main = program.mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Text dragged from elsewhere is no file: the window does not take it.
    QMimeData text;
    text.setText(QStringLiteral("98"));
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    QVERIFY(!enter.isAccepted());

    QVERIFY(uitest::DropFiles(main, { QUrl::fromLocalFile(DataFile("sample-four-points.tah")) }));
    QTRY_COMPARE(QString::fromStdString(program.editor().grid().Cell(2, 2)), QStringLiteral("98"));
    QVERIFY(main.tachogramChart().isVisible());

    // No view takes a drop for itself, so a file dropped anywhere on the window reaches it.
    main.pieChart();
    main.barChart();
    QCOMPARE(uitest::PartsTakingDrops(main), QStringList());
}

// A name that is not UTF-8 (a CP1251 name from an old archive) opens by its very bytes from the
// command line, the recent files and a drop, and stays so on the recent files; chosen in the
// open dialog, which shows it with U+FFFD, it opens too. A path with ".."
// after a symbolic link to a folder opens where the system resolves it, not as cleaned text.
void DesktopTest::namesAreOpenedByTheirBytesAndAsTheSystemResolvesThem()
{
    namespace fs = std::filesystem;
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string oldName = dir + "/\xD2\xE0\xF5\xEE.tah"; // "Тахо" in CP1251
    fs::copy_file(DataFile("sample-four-points.tah").toStdString(), oldName);
    fs::create_directories(dir + "/a/b");
    fs::create_directories(dir + "/sub");
    fs::copy_file(DataFile("sample-four-points.tah").toStdString(), dir + "/a/file.tah");
    fs::create_directory_symlink(dir + "/a/b", dir + "/sub/link");

    const QString settings = uitest::NewSettingsFile();
    const auto loads = [&](const QStringList& files, const std::function<void(TForm1&)>& open = {}) {
        AcProgram program(nullptr, uitest::SettingsIn(settings));
        ModalScript script; // any message box (a file that cannot be opened) fails the case
        program.Start(open ? QStringList {} : files);
        if (open)
            open(program.mainWindow());
        QTRY_COMPARE(QString::fromStdString(program.editor().grid().Cell(2, 2)), QStringLiteral("98"));
        QCOMPARE(script.failures(), QStringList());
    };

    for (const std::string& given : { oldName, dir + "/sub/link/../file.tah" }) {
        std::vector<std::string> argument { "acdrive", given };
        std::vector<char*> argv { argument[0].data(), argument[1].data(), nullptr };
        const drive::ui::StartRequest request = drive::ui::ReadStartRequest(2, argv.data(), "acdrive", "");
        QCOMPARE(request.files.size(), 1);
        QCOMPARE(drive::ui::FileNameBytes(request.files[0]), given);
        loads(request.files);
        if (QTest::currentTestFailed())
            return;
    }
    drive::ui::ProgramSettings stored(QStringLiteral("acdrive"), uitest::SettingsIn(settings));
    QCOMPARE(drive::ui::FileNameBytes(stored.RecentFiles().value(1)), oldName);

    loads({}, [](TForm1& main) {
        QAction* item = RecentItem(main, QStringLiteral("RecentFile2"));
        QVERIFY(item);
        item->trigger();
    });
    loads({}, [&](TForm1& main) {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(uitest::DropFiles(main,
            { QUrl::fromEncoded(
                QByteArray("file://") + QByteArray::fromStdString(oldName).toPercentEncoding("/")) }));
    });

    AcProgram program(nullptr, uitest::SettingsIn(settings));
    ModalScript script;
    script.Then([&](QWidget* window) {
        auto* name = script.Expect(window, QStringLiteral("OpenDialog"))
            ? window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            : nullptr;
        if (!name)
            return;
        const QString shown = QFile::decodeName(QByteArray::fromStdString(oldName));
        QVERIFY(shown.contains(QChar::ReplacementCharacter));
        name->setText(shown);
        QTest::keyClick(name, Qt::Key_Return);
    });
    program.mainWindow().LoadDiagram();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(QString::fromStdString(program.editor().grid().Cell(2, 2)), QStringLiteral("98"));
}

// A diagram whose row 3 speed is a NaN loads whole, but the main window's error box names the
// cell (the editor may be hidden), and the file stays off the recent files.
void DesktopTest::diagramHoldingANaNIsNamedInTheMainWindowAndStaysOffTheRecentFiles()
{
    AcProgram program(nullptr, uitest::SettingsIn(uitest::NewSettingsFile()));
    ModalScript script;
    script.Then(uitest::ExpectErrorBox(
        QStringLiteral("«NAN» — не число (строка 3, столбец «Cкорость ,1/с»)"), script));
    program.Start({ DataFile("speed-nan-in-row-3.tah") });
    QTRY_COMPARE(script.remaining(), std::size_t { 0 });
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(QString::fromStdString(program.editor().grid().Cell(3, 2)), QStringLiteral("NAN"));
    QCOMPARE(RecentItems(program.mainWindow()), QStringList());
}

void DesktopTest::recentFilesOrderCapAndPruneThemselves()
{
    QTemporaryDir folder;
    const QString settings = uitest::NewSettingsFile();
    QStringList files;
    for (int k = 1; k <= 9; ++k)
        files.append(CopyOf("sample-four-points.tah", folder, QStringLiteral("cycle-%1.tah").arg(k)));
    {
        AcProgram program(nullptr, uitest::SettingsIn(settings));
        TForm1& main = program.mainWindow();
        main.OpenFiles(files);
        // Newest first, at most eight.
        QStringList expected;
        for (int k = 9; k >= 2; --k)
            expected.append(files[k - 1]);
        QCOMPARE(RecentItems(main), expected);
        // Opening a file again moves it to the front instead of listing it twice.
        RecentItem(main, QStringLiteral("RecentFile5"))->trigger();
        expected.move(4, 0);
        QCOMPARE(RecentItems(main), expected);
    }

    // The list outlives the run; a file since deleted is taken off it with a message when chosen.
    AcProgram program(nullptr, uitest::SettingsIn(settings));
    TForm1& main = program.mainWindow();
    QStringList expected = RecentItems(main);
    QCOMPARE(expected.size(), 8);
    const QString gone = expected[2];
    QVERIFY(QFile::remove(gone));
    ModalScript script;
    script.Then(uitest::ExpectMessageBox("NoticeBox",
        QString::fromStdString(drive::RecentFileMissingMessage(gone.toStdString())).replace(u'\r', u'\n'),
        script));
    RecentItem(main, QStringLiteral("RecentFile3"))->trigger();
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
    expected.removeAt(2);
    QCOMPARE(RecentItems(main), expected);

    QAction* clear = RecentItem(main, QStringLiteral("ClearRecentFiles"));
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QCOMPARE(RecentItems(main), QStringList());
    QVERIFY(!clear->isEnabled());
}

void DesktopTest::savedAndLoadedFilesJoinTheRecentFiles()
{
    QTemporaryDir folder;
    auto dialogs = std::make_unique<drive::FixedFileDialogs>();
    drive::FixedFileDialogs& fixed = *dialogs;
    AcProgram program(std::move(dialogs), uitest::SettingsIn(uitest::NewSettingsFile()));
    TForm1& main = program.mainWindow();
    main.show();

    // The main window's diagram load, then the motor save of its tool bar (its name gets ".mot").
    fixed.openName = DataFile("sample-four-points.tah").toStdString();
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintLoadDiagram), Qt::LeftButton);
    fixed.saveName = folder.filePath(QStringLiteral("motor")).toStdString();
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSaveMotor), Qt::LeftButton);
    QCOMPARE(RecentItems(main),
        QStringList({ folder.filePath(QStringLiteral("motor.mot")), DataFile("sample-four-points.tah") }));
    // A chart picture is no file the program opens: it stays off the list.
    fixed.saveName = folder.filePath(QStringLiteral("chart")).toStdString();
    main.ShowTachogram();
    QTest::mouseClick(uitest::ToolButton(&main, acdrive::kHintSaveChart), Qt::LeftButton);
    QCOMPARE(RecentItems(main).size(), 2);
}

void DesktopTest::placementRoundTripsAndStaysOnScreen()
{
    const QString settings = uitest::NewSettingsFile();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed(available.left() + 40, available.top() + 30, 700, 480);
    {
        AcProgram program(nullptr, uitest::SettingsIn(settings));
        program.Start({});
        program.mainWindow().setGeometry(placed);
        program.mainWindow().close();
    }
    {
        AcProgram program(nullptr, uitest::SettingsIn(settings));
        program.Start({});
        QCOMPARE(program.mainWindow().geometry(), placed);
        // Left on a screen that is no longer there.
        program.mainWindow().move(available.right() + 3000, available.bottom() + 2000);
        QVERIFY(!available.intersects(program.mainWindow().frameGeometry()));
        program.mainWindow().close();
    }
    AcProgram program(nullptr, uitest::SettingsIn(settings));
    program.Start({});
    const QRect restored = program.mainWindow().frameGeometry();
    QVERIFY2(available.contains(restored.topLeft()),
        qPrintable(QStringLiteral("%1,%2").arg(restored.left()).arg(restored.top())));
    QCOMPARE(program.mainWindow().size(), placed.size());
}

QTEST_MAIN(DesktopTest)
#include "desktoptest.moc"
