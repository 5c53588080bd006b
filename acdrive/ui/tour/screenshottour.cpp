/*
 * Takes the program through a fixed order of calculations and windows, saves a picture of each
 * through pictures_, and then quits the application. The constructor only schedules Run on a 200
 * ms single-shot timer, so the event loop is already running when the first window appears. Each
 * modal dialog is answered by a ModalScript that is set up before the command that opens it runs.
 * saved_ is shared by all commands, so each kind of dialog is pictured only once.
 */
#include "acdrive/ui/tour/screenshottour.h"

#include "acdrive/ui/mainwindow.h"
#include "acdrive/ui/program.h"
#include "acdrive/ui/splashwindow.h"
#include "acdrive/ui/tachowindow.h"
#include "common/ui/comparisonwindow.h"
#include "common/ui/helpwindow.h"
#include "common/ui/tour/modalscript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace acdrive::ui {

ScreenshotTour::ScreenshotTour(AcProgram& program, const QString& folder)
    : program_(program)
    , pictures_(folder, "acdrive")
{
    // Passing this as the context object ties the delayed call to the tour's lifetime, and the
    // constructor returns before any window is touched.
    QTimer::singleShot(200, this, &ScreenshotTour::Run);
}

void ScreenshotTour::RunWithAnswers(AcCommand command, const QStringList& answers)
{
    // The script is built before RunCommand below, so its steps are in place when the command's
    // dialogs open modally, one step per answer in order.
    drive::ui::ModalScript script(60000);
    for (const QString& answer : answers) {
        script.Then([this, answer](QWidget* dialog) {
            // A leading '#' picks a radio button: "#2" checks the child named RadioButton2; any
            // other answer is typed into Edit1.
            const bool choice = answer.startsWith(u'#');
            if (choice)
                dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton") + answer.mid(1))
                    ->setChecked(true);
            else
                dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(answer);
            const QString name = choice ? QStringLiteral("dialog-choice") : QStringLiteral("dialog-number");
            // For the rheostat answers "0", "#1", "0", "#2", "0", the first "0" saves
            // dialog-number and "#1" saves dialog-choice; every later dialog of either kind, in
            // this or a later command, is skipped.
            if (!saved_.contains(name)) {
                pictures_.Save(dialog, name);
                saved_.append(name);
            }
            dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
    }
    // The dialogs opened by this command are met by the script steps in the order the answers were
    // given.
    program_.mainWindow().RunCommand(command);
    // A step the script could not carry out is only reported on stderr, and the tour goes on.
    for (const QString& failure : script.failures())
        std::fprintf(stderr, "acdrive tour: %s\n", qPrintable(failure));
}

void ScreenshotTour::Run()
{
    TForm1& main = program_.mainWindow();
    // Every calculation below works on the sample drive, so it must be filled in first.
    main.FillSample();

    // The rheostat method on the sample as in its worked check (added resistance 0, a direct
    // start, 0 for the steady run, plugging and 0 for the stop), then the voltage regulator
    // (a non-reversible drive, converter efficiency 0,95, added resistance 0).
    RunWithAnswers(AcCommand::Rheostat,
        { QStringLiteral("0"), QStringLiteral("#1"), QStringLiteral("0"), QStringLiteral("#2"),
            QStringLiteral("0") });
    RunWithAnswers(
        AcCommand::VoltageRegulator, { QStringLiteral("#2"), QStringLiteral("0,95"), QStringLiteral("0") });
    // This picture is taken after two methods, so the results area shows both.
    pictures_.Save(&main, QStringLiteral("main-results"));
    // The pulse method too (a non-reversible drive, transformation ratio 2, added resistance 1,
    // critical torque of dynamic braking 100), then the three methods side by side.
    RunWithAnswers(AcCommand::Pulse,
        { QStringLiteral("#2"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("100") });
    // The comparison is shown after the third method, so it sets the rheostat, voltage regulator
    // and pulse results side by side.
    main.ShowComparison();
    pictures_.Save(&program_.Comparison(), QStringLiteral("comparison"));
    program_.Comparison().close();

    // The buttons are checked as a user would check them before asking for each chart, so each
    // picture also shows the matching button state.
    main.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
    main.findChild<QToolButton*>(QStringLiteral("ToolButton7"))->setChecked(true);
    main.ShowTachogram();
    pictures_.Save(&main, QStringLiteral("main-tachogram"));
    main.findChild<QToolButton*>(QStringLiteral("ToolButton8"))->setChecked(true);
    main.ShowPie();
    pictures_.Save(&main, QStringLiteral("main-pie"));
    main.findChild<QToolButton*>(QStringLiteral("ToolButton9"))->setChecked(true);
    main.ShowBar();
    pictures_.Save(&main, QStringLiteral("main-bar"));

    program_.editor().Open();
    pictures_.Save(&program_.editor(), QStringLiteral("editor"));
    program_.editor().close();

    {
        // The motor window blocks inside EnterSingleSpeedMotor, so its picture is taken from
        // within the script step. SpeedButton4 is then clicked if it exists, and the braces end
        // the script before the help step.
        drive::ui::ModalScript motorScript(30000);
        motorScript.Then([&](QWidget* window) {
            pictures_.Save(window, QStringLiteral("motor"));
            if (auto* cancel = window->findChild<QToolButton*>(QStringLiteral("SpeedButton4")))
                cancel->click();
        });
        main.EnterSingleSpeedMotor(1);
    }

    main.ShowHelp();
    // The help window is looked up among main's children; if none is found, no help picture is
    // saved.
    if (auto* help = main.findChild<drive::ui::HelpWindow*>())
        pictures_.Save(help, QStringLiteral("help"));

    program_.splash().show();
    pictures_.Save(&program_.splash(), QStringLiteral("splash"));
    program_.splash().hide();

    // Ending the event loop lets the program exit after the last picture.
    QApplication::quit();
}

std::unique_ptr<QObject> StartScreenshotTour(AcProgram& program, const QString& folder)
{
    // The tour is handed back as a plain QObject for the caller to own; it starts itself through
    // the timer set in its constructor.
    return std::make_unique<ScreenshotTour>(program, folder);
}

} // namespace acdrive::ui
