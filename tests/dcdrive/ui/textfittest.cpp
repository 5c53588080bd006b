// Every window of dcdrive shows its texts in full at the default font and at 11 pt.

#include "tests/support/ui/textfit.h"

#include "common/ui/comparisonwindow.h"
#include "common/ui/trailwindow.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uitestsupport.h"

#include <QTest>

using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
};

namespace {

// The windows in the order of their rows.
QWidget* Window(dcdrive::ui::DcProgram& program, int index)
{
    switch (index) {
    case 0:
        return &program.Form1();
    case 1:
        return &program.Form2();
    case 2:
        return &program.Form3();
    case 3:
        return &program.Form4();
    case 4:
        return &program.Form5();
    case 5:
        return &program.Form6();
    case 6:
        return &program.Form7();
    case 7:
        return &program.Comparison();
    default:
        return &program.Trail();
    }
}

} // namespace

void TextFitTest::everyWindowShowsItsTextsInFull_data()
{
    AddFontAndWindowRows({ "main window", "motor window", "about box", "load diagram editor",
        "generator-motor input", "converter-motor input", "coefficients", "comparison", "trail" });
}

void TextFitTest::everyWindowShowsItsTextsInFull()
{
    QFETCH(int, pointSize);
    QFETCH(int, window);
    const ApplicationFontSize font(pointSize);
    TestProgram test;
    const QStringList problems = CutOffTextsWhenShown(Window(*test.program, window));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
