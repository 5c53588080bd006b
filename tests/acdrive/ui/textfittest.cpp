// Every window of acdrive shows its texts in full at the default font and at 11 pt (the prompt
// dialogs, which grow to each question, have their own table).

#include "tests/support/ui/textfit.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/resultspane.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachowindow.h"
#include "common/linesink.h"
#include "common/ui/comparisonwindow.h"
#include "uitestsupport.h"

#include <QScrollBar>
#include <QTest>

using acdrive::ui::AcProgram;
using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
    void mainWindowShowsAReportRuleWithoutScrolling_data();
    void mainWindowShowsAReportRuleWithoutScrolling();
};

namespace {

// The windows in the order of their rows.
QWidget* Window(AcProgram& program, int index)
{
    switch (index) {
    case 0:
        return &program.mainWindow();
    case 1:
        return &program.editor();
    case 2:
        return &program.motorWindow();
    case 3:
        return &program.splash();
    default:
        return &program.Comparison();
    }
}

} // namespace

void TextFitTest::everyWindowShowsItsTextsInFull_data()
{
    AddFontAndWindowRows(
        { "main window", "load diagram editor", "motor window", "splash window", "comparison" });
}

void TextFitTest::everyWindowShowsItsTextsInFull()
{
    QFETCH(int, pointSize);
    QFETCH(int, window);
    const ApplicationFontSize font(pointSize);
    AcProgram program(nullptr, SettingsIn(NewSettingsFile()));
    const QStringList problems = CutOffTextsWhenShown(Window(program, window));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TextFitTest::mainWindowShowsAReportRuleWithoutScrolling_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("default font") << 0;
    QTest::newRow("11 pt") << 11;
}

// The main window opens wide enough for a report's rule line, and its pane grows with it.
void TextFitTest::mainWindowShowsAReportRuleWithoutScrolling()
{
    QFETCH(int, pointSize);
    const ApplicationFontSize font(pointSize);
    AcProgram program(nullptr, SettingsIn(NewSettingsFile()));
    acdrive::ui::TForm1& main = program.mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    acdrive::ui::ResultsPane& pane = main.resultsPane();
    pane.AppendLine(drive::kReportRule);
    QTRY_VERIFY(pane.isVisible());
    QTest::qWait(50);
    QVERIFY(!pane.horizontalScrollBar()->isVisible());
    const int paneWidth = pane.width();
    main.resize(main.width() + 100, main.height() + 50);
    QTRY_COMPARE(pane.width(), paneWidth + 100);
    main.hide();
}

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
