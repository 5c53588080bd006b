// The prompt dialogs as the calculations' prompt service: what they show, in full and at two
// font sizes, the key filter of the number field, the kept choice and the ways out of a
// question.

#include "acdrive/ui/promptdialogs.h"

#include "acdrive/ui/dialogprompter.h"
#include "common/ui/keyfilter.h"
#include "tests/acdrive/calc/questionexplorer.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using acdrive::ui::ChoiceDialog;
using acdrive::ui::DialogPrompter;
using acdrive::ui::NumberDialog;
using drive::ui::ModalScript;

namespace {

// Every question the program asks, collected once from the calculations.
const std::vector<actest::Question>& Questions()
{
    static const std::vector<actest::Question> all = actest::AllQuestions();
    return all;
}

} // namespace

class PromptDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void numberFieldTakesOnlyDigitsCommaAndBackspace_data();
    void numberFieldTakesOnlyDigitsCommaAndBackspace();
    void dialogsShowTheirTextsAndKeepTheChoice();
    void everyWayOutCancelsTheQuestion_data();
    void everyWayOutCancelsTheQuestion();
    void everyQuestionAndOptionShowsInFull_data();
    void everyQuestionAndOptionShowsInFull();
};

void PromptDialogsTest::numberFieldTakesOnlyDigitsCommaAndBackspace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits and the comma") << "12,5"
                                          << "12,5" << 0;
    QTest::newRow("minus sign is rejected") << "-5"
                                            << "5" << 1;
    QTest::newRow("point as decimal separator is typed as the comma") << "1.5"
                                                                      << "1,5" << 0;
    QTest::newRow("exponent and letters are rejected") << "2E3x"
                                                       << "23" << 2;
    QTest::newRow("blank is rejected") << "1 0"
                                       << "10" << 1;
    QTest::newRow("backspace edits") << "12\b3"
                                     << "13" << 0;
    QTest::newRow("empty field answers the empty text") << ""
                                                        << "" << 0;
}

void PromptDialogsTest::numberFieldTakesOnlyDigitsCommaAndBackspace()
{
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(int, beeps);
    NumberDialog dialog;
    auto* filter
        = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->findChild<drive::ui::NumericFieldFilter*>();
    QVERIFY(filter);
    QSignalSpy rejected(filter, &drive::ui::NumericFieldFilter::keyRejected);

    ModalScript script;
    script.Then([&](QWidget* window) {
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(key));
        }
        uitest::TypeNumber(QString())(window);
    });
    QCOMPARE(dialog.Ask(QStringLiteral("Введите количество скоростей")), std::optional<QString>(answer));
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(rejected.count(), beeps);
}

void PromptDialogsTest::dialogsShowTheirTextsAndKeepTheChoice()
{
    NumberDialog numberDialog;
    ChoiceDialog choiceDialog;
    QCOMPARE(numberDialog.windowTitle(), QStringLiteral("Ввод параметра"));
    QCOMPARE(choiceDialog.windowTitle(), QStringLiteral("Выбор "));
    DialogPrompter prompter(numberDialog, choiceDialog, nullptr);

    // The field is emptied at each showing; carriage returns break the question into lines.
    ModalScript script;
    QStringList questions;
    QString fieldAtShow;
    script.Then(uitest::TypeNumber(QStringLiteral("7"), &questions));
    script.Then([&](QWidget* window) {
        fieldAtShow = window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        uitest::TypeNumber(QStringLiteral("3"), &questions)(window);
    });
    QCOMPARE(prompter.AskNumber("Участок №2\r Время торможения "), std::string("7"));
    QCOMPARE(prompter.AskNumber("Введите количество скоростей"), std::string("3"));
    QCOMPARE(fieldAtShow, QString());
    QCOMPARE(questions,
        (QStringList { QStringLiteral("Участок №2\n Время торможения "),
            QStringLiteral("Введите количество скоростей") }));

    // Each question starts at the option last picked at it (by its text), a question not asked
    // before at its first option: an earlier pick never carries over to an unrelated question.
    QStringList preselected;
    QStringList options;
    const auto note = [&](QWidget* window) {
        auto* first = window->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        auto* second = window->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        preselected.append(first->isChecked() ? QStringLiteral("first") : QStringLiteral("second"));
        options.append(first->text() + u'|' + second->text());
    };
    script.Then([&](QWidget* window) {
        note(window);
        uitest::PickOption(2)(window);
    });
    for (int k = 0; k < 2; ++k) {
        script.Then([&](QWidget* window) {
            note(window);
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        });
    }
    QCOMPARE(prompter.AskChoice("Пуск, участок №1\r:", "прямой;", "ступенчатый"), false);
    QCOMPARE(prompter.AskChoice("Торможение: участок №3", " Динамическое  ", "Противовключением "), true);
    QCOMPARE(prompter.AskChoice("Пуск, участок №1\r:", "прямой;", "ступенчатый"), false);
    QCOMPARE(preselected,
        (QStringList { QStringLiteral("first"), QStringLiteral("first"), QStringLiteral("second") }));
    QCOMPARE(options.mid(0, 2),
        (QStringList {
            QStringLiteral("прямой;|ступенчатый"), QStringLiteral(" Динамическое  |Противовключением ") }));
    QCOMPARE(script.failures(), QStringList());
}

void PromptDialogsTest::everyWayOutCancelsTheQuestion_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("the button Отмена") << 0;
    QTest::newRow("the key Esc") << 1;
    QTest::newRow("the close box of the frame") << 2;
}

// Each way out of either dialog cancels the question: the prompt service throws
// PromptCancelled instead of handing back an answer, also after an answered question.
void PromptDialogsTest::everyWayOutCancelsTheQuestion()
{
    QFETCH(int, way);
    const ModalScript::Step ways[] = { uitest::PressCancel(), uitest::PressEscape(), uitest::CloseByFrame() };
    NumberDialog numberDialog;
    ChoiceDialog choiceDialog;
    DialogPrompter prompter(numberDialog, choiceDialog, nullptr);
    QCOMPARE(
        numberDialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Отмена"));
    QCOMPARE(
        choiceDialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Отмена"));

    ModalScript script;
    script.Then(uitest::TypeNumber(QStringLiteral("12,5")));
    script.Then(ways[way]);
    script.Then(uitest::PickOption(2));
    script.Then(ways[way]);
    QCOMPARE(prompter.AskNumber("Участок №1"), std::string("12,5"));
    QVERIFY_THROWS_EXCEPTION(drive::PromptCancelled, prompter.AskNumber("Участок №2"));
    QCOMPARE(prompter.AskChoice("Тип привода :", "реверсивный", "нереверсивный"), false);
    QVERIFY_THROWS_EXCEPTION(
        drive::PromptCancelled, prompter.AskChoice("Тип привода :", "реверсивный", "нереверсивный"));
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(script.remaining(), std::size_t { 0 });
}

void PromptDialogsTest::everyQuestionAndOptionShowsInFull_data()
{
    QTest::addColumn<int>("pointSize"); // 0: the application's default font
    QTest::addColumn<int>("question");
    const std::vector<actest::Question>& all = Questions();
    // The calculations' own questions, however many branches they have, and the speed count.
    QVERIFY(all.size() >= 39);
    for (const int pointSize : { 0, 11 }) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            const QString name
                = (pointSize == 0 ? QStringLiteral("default font: ") : QStringLiteral("11 pt: "))
                + QString::fromStdString(drive::OneLine(all[k].text));
            QTest::newRow(name.toUtf8().constData()) << pointSize << static_cast<int>(k);
        }
    }
}

namespace {

// A failure text unless `inner` lies wholly inside `outer`.
QString Inside(const QRect& inner, const QRect& outer, const char* what)
{
    return outer.contains(inner) ? QString() : QStringLiteral("%1 is cut off").arg(QString::fromLatin1(what));
}

// What of the dialog's question, options and buttons is cut off: each line of the question in
// the label's own font must fit the label, the label its frame, each option its radio button,
// and every frame and button the dialog, which is never smaller than its own size.
QStringList CutOff(QDialog* dialog, const QSize& ownSize)
{
    QStringList problems;
    auto* frame = dialog->findChild<QFrame*>(QStringLiteral("Panel1"));
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(u'\n');
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > label->contentsRect().width())
            problems.append(QStringLiteral("line cut off: ") + line);
    }
    if (metrics.height() + (lines.size() - 1) * metrics.lineSpacing() > label->contentsRect().height())
        problems.append(QStringLiteral("lines below the question area"));
    problems.append(Inside(label->geometry(), frame->contentsRect(), "the question"));
    problems.append(Inside(frame->geometry(), dialog->rect(), "the question area"));
    if (auto* options = dialog->findChild<QFrame*>(QStringLiteral("Panel2"))) {
        for (auto* radio : options->findChildren<QRadioButton*>()) {
            if (radio->sizeHint().width() > radio->width() || radio->sizeHint().height() > radio->height())
                problems.append(QStringLiteral("option cut off: ") + radio->text());
            problems.append(Inside(radio->geometry(), options->contentsRect(), "an option"));
        }
        problems.append(Inside(options->geometry(), dialog->rect(), "the options"));
        if (options->geometry().intersects(frame->geometry()))
            problems.append(QStringLiteral("the options cover the question"));
    }
    for (auto* button : dialog->findChildren<QPushButton*>())
        problems.append(Inside(button->geometry(), dialog->rect(), "a button"));
    if (dialog->width() < ownSize.width() || dialog->height() < ownSize.height())
        problems.append(QStringLiteral("smaller than its own size"));
    problems.removeAll(QString());
    return problems;
}

} // namespace

// Every question of the six methods and the number of speeds shows in full, in one of the
// dialogs as it comes up for the question, at the default font and at 11 pt.
void PromptDialogsTest::everyQuestionAndOptionShowsInFull()
{
    QFETCH(int, pointSize);
    QFETCH(int, question);
    const actest::Question q = Questions().at(static_cast<std::size_t>(question));
    const QFont defaultFont = QApplication::font();
    if (pointSize != 0) {
        QFont larger = defaultFont;
        larger.setPointSize(pointSize);
        QApplication::setFont(larger);
    }
    NumberDialog numberDialog;
    ChoiceDialog choiceDialog;
    DialogPrompter prompter(numberDialog, choiceDialog, nullptr);

    QStringList problems;
    QString shown;
    ModalScript script;
    script.Then([&](QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        shown = window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        problems = CutOff(dialog, dialog == &numberDialog ? QSize(251, 152) : QSize(245, 202));
        if (dialog == &numberDialog)
            uitest::TypeNumber(QStringLiteral("1"))(window);
        else
            uitest::PickOption(1)(window);
    });
    if (q.kind == actest::Question::Kind::Choice)
        prompter.AskChoice(q.text, q.first, q.second);
    else
        prompter.AskNumber(q.text);
    QApplication::setFont(defaultFont);

    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(shown, acdrive::ui::QuestionLines(QString::fromStdString(q.text)));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(PromptDialogsTest)
#include "promptdialogstest.moc"
