// Every window of dcdrive shows its texts in full at the default font and at 11 pt.

#include "tests/support/ui/textfit.h"

#include "common/ui/comparisonwindow.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uitestsupport.h"

#include <QTest>
#include <functional>

using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
};

namespace {

using WindowOf = std::function<QWidget*(dcdrive::ui::DcProgram&)>;

const std::vector<std::pair<const char*, WindowOf>>& Windows()
{
    static const std::vector<std::pair<const char*, WindowOf>> windows {
        { "main window", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form1(); } },
        { "motor window", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form2(); } },
        { "about box", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form3(); } },
        { "load diagram editor", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form4(); } },
        { "generator-motor input", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form5(); } },
        { "converter-motor input", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form6(); } },
        { "coefficients", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Form7(); } },
        { "comparison", [](dcdrive::ui::DcProgram& p) -> QWidget* { return &p.Comparison(); } },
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
    TestProgram test;
    QWidget* shown = Windows().at(static_cast<std::size_t>(window)).second(*test.program);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList problems = CutOffTexts(shown);
    shown->hide();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
