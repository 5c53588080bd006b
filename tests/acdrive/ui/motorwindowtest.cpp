// The motor window: the key filter on each of its 13 fields, and a value typed with a point
// reaching the data set as the user meant it.

#include "acdrive/ui/motorwindow.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "uitestsupport.h"

#include <QLineEdit>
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
        script.Then([power](QWidget* window) {
            auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(power));
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
        });
    }
    script.Then([&shownPowers](QWidget* window) {
        shownPowers.append(window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text());
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    });
    program.mainWindow().EnterMultiSpeedMotor();
    QCOMPARE(program.data().stepParameters[1].ratedPower, 5.0);
    QCOMPARE(program.data().stepParameters[2].ratedPower, 7.0);
    program.mainWindow().EnterSingleSpeedMotor(1);
    QCOMPARE(script.failures(), QStringList());
    QCOMPARE(shownPowers, QStringList { QStringLiteral("13,000") });
    QCOMPARE(program.data().motor.ratedPower, 13.0);
    QVERIFY(!program.data().multiSpeed);
}

QTEST_MAIN(MotorWindowTest)
#include "motorwindowtest.moc"
