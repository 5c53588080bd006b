// Every window of acdrive shows its texts in full at the default font and at 11 pt (the prompt
// dialogs, which grow to each question, have their own table).

#include "tests/support/ui/textfit.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachowindow.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/trailwindow.h"
#include "uitestsupport.h"

#include <QTest>

using acdrive::ui::AcProgram;
using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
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
    case 4:
        return &program.Comparison();
    default:
        return &program.Trail();
    }
}

} // namespace

void TextFitTest::everyWindowShowsItsTextsInFull_data()
{
    AddFontAndWindowRows(
        { "main window", "load diagram editor", "motor window", "splash window", "comparison", "trail" });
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

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
