// The motor window: the key filter on each of its 13 fields, and a value typed with a point
// reaching the data set as the user meant it.

#include "acdrive/ui/motorwindow.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "uitestsupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using acdrive::ui::AcProgram;
using drive::ui::ModalScript;

class MotorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldTakesDigitsCommaBackspaceAndThePointAsTheComma();
    void powerFactorTypedWithAPointIsAcceptedAsTyped();
    void singleSpeedMotorStaysApartFromTheSpeeds();
    void catalogueFiguresFillTheFieldsThatAreThenAccepted();
};

void MotorWindowTest::everyFieldTakesDigitsCommaBackspaceAndThePointAsTheComma()
{
    AcProgram program;
    acdrive::ui::MotorWindow& window = program.motorWindow();
    for (int k = 1; k <= acdrive::kMotorFieldCount; ++k) {
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("-1.5e2x7"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("1,52"));
    }
}

// "0.95" used to become 095, i.e. 95, without a word; now it is 0,95.
void MotorWindowTest::powerFactorTypedWithAPointIsAcceptedAsTyped()
{
    AcProgram program;
    program.mainWindow().FillSample();
    ModalScript script;
    script.Then([](QWidget* window) {
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit8"));
        field->clear();
        QTest::keyClicks(field, QStringLiteral("0.95"));
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    });
    acdrive::MotorParameters typed = program.data().motor;
    typed.ratedPowerFactor = 0.95;
    script.Then(uitest::ExpectNotice(uitest::MotorCheckNotice(typed), script));
    program.mainWindow().EnterSingleSpeedMotor(1);
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(program.data().motor.ratedPowerFactor, 0.95);
    QVERIFY(program.data().motorEntered);
}

// After a two-speed motor is entered, "односкоростной" opens with the single-speed motor the
// user had, not with the last speed, and accepting it unchanged keeps that motor.
void MotorWindowTest::singleSpeedMotorStaysApartFromTheSpeeds()
{
    AcProgram program;
    program.mainWindow().FillSample();
    ModalScript script;
    QStringList shownPowers;
    script.Then(uitest::TypeNumber(QStringLiteral("2")));
    for (const char* power : { "5", "7" }) {
        script.Then([power, &script](QWidget* window) {
            if (!script.Expect(window, QStringLiteral("MotorWindow")))
                return;
            auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(power));
            QTest::mouseClick(
                window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
        });
        // The self-check names a power this far from the rest of the nameplate.
        script.Then([&script](QWidget* window) {
            if (script.Expect(window, QStringLiteral("NoticeBox")))
                QTest::keyClick(window, Qt::Key_Return);
        });
    }
    script.Then([&shownPowers, &script](QWidget* window) {
        if (!script.Expect(window, QStringLiteral("MotorWindow")))
            return;
        shownPowers.append(window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text());
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    });
    // The sample's own nameplate deviates from its circuit as well.
    script.Then([&script](QWidget* window) {
        if (script.Expect(window, QStringLiteral("NoticeBox")))
            QTest::keyClick(window, Qt::Key_Return);
    });
    program.mainWindow().EnterMultiSpeedMotor();
    QCOMPARE(program.data().stepParameters[1].ratedPower, 5.0);
    QCOMPARE(program.data().stepParameters[2].ratedPower, 7.0);
    program.mainWindow().EnterSingleSpeedMotor(1);
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
    QCOMPARE(shownPowers, QStringList { QStringLiteral("13,000") });
    QCOMPARE(program.data().motor.ratedPower, 13.0);
    QVERIFY(!program.data().multiSpeed);
}

// The catalogue window from the motor window's fifth button: its figures fill the thirteen
// fields (U1 = 380 / sqrt 3 = 219,393 V, w0 = 2 pi 50 / 2 = 157,08 1/s) with the cursor at the
// start, the self-check of the filled fields marks nothing, and accepting stores the fit (sn = 1 - 1450 /
// 1500 = 1/30).
void MotorWindowTest::catalogueFiguresFillTheFieldsThatAreThenAccepted()
{
    AcProgram program;
    ModalScript script;
    script.Then([](QWidget* window) {
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton5")), Qt::LeftButton);
    });
    script.Then([&script](QWidget* window) {
        if (!script.Expect(window, QStringLiteral("CatalogueWindow")))
            return;
        const char* figures[] = { "11", "380", "50", "1450", "87.5", "0,87", "2,9" };
        for (int i = 1; i <= 7; ++i) {
            auto* field = window->findChild<QLineEdit*>(QStringLiteral("Figure%1").arg(i));
            field->clear();
            QTest::keyClicks(field, QString::fromUtf8(figures[i - 1]));
        }
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("FillButton")), Qt::LeftButton);
    });
    QString edit2, check;
    int edit2Cursor = -1;
    script.Then([&](QWidget* window) {
        const auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        edit2 = field->text();
        edit2Cursor = field->cursorPosition();
        check = window->findChild<QPlainTextEdit*>(QStringLiteral("MotorCheck"))->toPlainText();
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    });
    program.mainWindow().EnterSingleSpeedMotor(2);
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(edit2, QStringLiteral("219,393102292058"));
    // The narrow field shows the start of the long value.
    QCOMPARE(edit2Cursor, 0);
    QVERIFY2(check.startsWith(QStringLiteral("Проверка по паспортным данным")), qPrintable(check));
    QVERIFY2(!check.contains(QStringLiteral("(!)")), qPrintable(check));
    const acdrive::MotorParameters& motor = program.data().motor;
    QVERIFY(program.data().motorEntered);
    QCOMPARE(motor.ratedPower, 11.0);
    QVERIFY(qAbs(motor.ratedSlip - 1.0 / 30) < 1e-12);
    QVERIFY(qAbs(motor.synchronousSpeed - 157.07963267948966) < 1e-9);
    QCOMPARE(motor.statorReactance, motor.rotorReactance);
    QVERIFY(motor.rotorResistance > 0 && motor.magnetizingReactance > 0);
}

QTEST_MAIN(MotorWindowTest)
#include "motorwindowtest.moc"
