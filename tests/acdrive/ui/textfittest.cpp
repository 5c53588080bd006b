// Every window of acdrive shows its texts in full at the default font and at 11 pt.

#include "tests/support/ui/textfit.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/motorwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachowindow.h"
#include "common/ui/comparisonwindow.h"
#include "uitestsupport.h"

#include <QTest>
#include <functional>

using acdrive::ui::AcProgram;
using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
};

namespace {

using WindowOf = std::function<QWidget*(AcProgram&)>;

const std::vector<std::pair<const char*, WindowOf>>& Windows()
{
    static const std::vector<std::pair<const char*, WindowOf>> windows {
        { "main window", [](AcProgram& p) -> QWidget* { return &p.mainWindow(); } },
        { "load diagram editor", [](AcProgram& p) -> QWidget* { return &p.editor(); } },
        { "motor window", [](AcProgram& p) -> QWidget* { return &p.motorWindow(); } },
        { "splash window", [](AcProgram& p) -> QWidget* { return &p.splash(); } },
        { "comparison", [](AcProgram& p) -> QWidget* { return &p.Comparison(); } },
    };
    return windows;
}

} // namespace

void TextFitTest::everyWindowShowsItsTextsInFull_data()
{
    QTest::addColumn<int>("pointSize"); // 0: the application's default font
    QTest::addColumn<int>("window");
    for (const int pointSize : { 0, 11 }) {
        for (std::size_t k = 0; k < Windows().size(); ++k) {
            const QString name
                = (pointSize == 0 ? QStringLiteral("default font: ") : QStringLiteral("11 pt: "))
                + QString::fromUtf8(Windows()[k].first);
            QTest::newRow(name.toUtf8().constData()) << pointSize << static_cast<int>(k);
        }
    }
}

void TextFitTest::everyWindowShowsItsTextsInFull()
{
    QFETCH(int, pointSize);
    QFETCH(int, window);
    const ApplicationFontSize font(pointSize);
    AcProgram program(nullptr, SettingsIn(NewSettingsFile()));
    QWidget* shown = Windows().at(static_cast<std::size_t>(window)).second(program);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList problems = CutOffTexts(shown);
    shown->hide();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
