// Every window of dcdrive shows its texts in full at the default font and at 11 pt, its input
// windows their whole title, and the main window a report line without wrapping it.

#include "tests/support/ui/textfit.h"

#include "common/linesink.h"
#include "common/ui/comparisonwindow.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/systemwindows.h"
#include "dcdrive/ui/tachoeditor.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace uitest;

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTextsInFull_data();
    void everyWindowShowsItsTextsInFull();
    void inputWindowsShowTheirTitleAndTenDigitsAndTheReportLineFits_data();
    void inputWindowsShowTheirTitleAndTenDigitsAndTheReportLineFits();
    void generatorMotorCancelClosesWithoutACalculation();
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
    default:
        return &program.Comparison();
    }
}

} // namespace

void TextFitTest::everyWindowShowsItsTextsInFull_data()
{
    AddFontAndWindowRows({ "main window", "motor window", "about box", "load diagram editor",
        "generator-motor input", "converter-motor input", "coefficients", "comparison" });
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

void TextFitTest::inputWindowsShowTheirTitleAndTenDigitsAndTheReportLineFits_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("default font") << 0;
    QTest::newRow("11 pt") << 11;
}

// The input windows are as wide as their whole title in the frame's bold face; the motor fields
// show ten digits; the memo shows a report's rule line without wrapping it.
void TextFitTest::inputWindowsShowTheirTitleAndTenDigitsAndTheReportLineFits()
{
    QFETCH(int, pointSize);
    const ApplicationFontSize font(pointSize);
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (QWidget* window : std::initializer_list<QWidget*> {
             &program.Form2(), &program.Form4(), &program.Form5(), &program.Form6(), &program.Form7() }) {
        QVERIFY2(window->width() > QFontMetrics(bold).horizontalAdvance(window->windowTitle()),
            qPrintable(window->windowTitle()));
    }
    for (QLineEdit* edit : program.Form2().findChildren<QLineEdit*>()) {
        QVERIFY2(edit->width() - 8 >= edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")),
            qPrintable(edit->objectName()));
    }
    dcdrive::ui::TForm1& main = program.Form1();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* memo = main.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    const QString rule = QString::fromUtf8(drive::kReportRule);
    QVERIFY(QFontMetrics(memo->font()).horizontalAdvance(rule) + 8 <= memo->viewport()->width());
    main.hide();
}

// "Отмена" of the generator-motor input closes it and runs nothing.
void TextFitTest::generatorMotorCancelClosesWithoutACalculation()
{
    TestProgram test;
    dcdrive::ui::DcProgram& program = *test.program;
    dcdrive::ui::TForm5& form = program.Form5();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* cancel = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(form.isHidden());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(MemoLines(program).isEmpty());
}

QTEST_MAIN(TextFitTest)
#include "textfittest.moc"
