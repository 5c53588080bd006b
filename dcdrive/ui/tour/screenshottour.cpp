/*
 * Steps the program through a fixed sequence of windows after start-up and saves a picture of each
 * into a folder. Windows the program shows modally are answered by a ModalScript: handlers queued
 * with Then are taken in order by the windows the following commands open, so each batch is queued
 * before the main window call that triggers it. Windows that are not modal, such as the comparison
 * and help windows, are captured right after the call returns and then closed. The failures the
 * script collected are printed, and they decide the exit status.
 */
#include "dcdrive/ui/tour/screenshottour.h"

#include "common/ui/comparisonwindow.h"
#include "common/ui/helpwindow.h"
#include "common/ui/tour/modalscript.h"
#include "dcdrive/ui/aboutbox.h"
#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace dcdrive::ui {
namespace {

// Looks the control up by object name among the window's descendants; null when none of that type
// has the name.
template <typename Control> Control* Find(QWidget* window, const char* name)
{
    return window->findChild<Control*>(QString::fromLatin1(name));
}

// A missing button is reported on stderr and the tour goes on; Type and Tick skip missing controls
// silently.
void Click(QWidget* window, const char* name)
{
    if (auto* button = Find<QAbstractButton>(window, name))
        button->click();
    else
        std::fprintf(stderr, "dcdrive tour: no %s in %s\n", name, qPrintable(window->objectName()));
}

void Type(QWidget* window, const char* name, const QString& text)
{
    if (auto* edit = Find<QLineEdit>(window, name))
        edit->setText(text);
}

void Tick(QWidget* window, const char* name, bool ticked)
{
    if (auto* box = Find<QCheckBox>(window, name))
        box->setChecked(ticked);
}

// Any window that is not a message box is left alone.
void PressOk(QWidget* box)
{
    if (auto* message = qobject_cast<QMessageBox*>(box))
        message->button(QMessageBox::Ok)->click();
}

} // namespace

ScreenshotTour::ScreenshotTour(DcProgram& program, const QString& folder)
    : program_(program)
    , pictures_(folder, "dcdrive tour")
{
    // Run is started from the event loop rather than from the constructor; with this object as
    // context, the call is dropped if the tour is destroyed first.
    QTimer::singleShot(300, this, &ScreenshotTour::Run);
}

void ScreenshotTour::Run()
{
    const QDir data(qEnvironmentVariable("DCDRIVE_TOUR_DATA"));
    // Both systems count their steady runs in full: the 35 s pause keeps the duty factor near
    // 40 % for either.
    const QString diagram = data.filePath(QStringLiteral("dc-forward-reverse-pause-35s.tah"));
    const QString motor = data.filePath(QStringLiteral("dc-motor-4kw-220v.dpt"));
    TForm1& main = program_.Form1();
    pictures_.Save(&main, QStringLiteral("tform1-start"));

    drive::ui::ModalScript script(120000);
    // Makes a handler for a file dialog. An empty picture name skips the picture, and a window
    // that is not a file dialog is ignored.
    const auto openFile = [this](const QString& file, const QString& picture) {
        return [this, file, picture](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog)
                return;
            if (!picture.isEmpty())
                pictures_.Save(dialog, picture);
            // The name typed into the dialog's name field, as a user would.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(file);
            static_cast<QDialog*>(dialog)->accept();
        };
    };

    // "Схема Г-Д" at start: the entry checks lead through the editor and the motor window.
    script.Then([this](QWidget* box) {
        pictures_.Save(box, QStringLiteral("message-box"));
        PressOk(box);
    });
    // The clicks open windows of their own, and those take the handlers queued right after this
    // one before each click returns.
    script.Then([this](QWidget* editor) {
        // The picture is taken after the load, so the editor shows the loaded diagram.
        Click(editor, "SpeedButton2");
        pictures_.Save(editor, QStringLiteral("tform4"));
        Click(editor, "SpeedButton6");
    });
    script.Then(openFile(diagram, QStringLiteral("open-dialog")));
    script.Then(PressOk);
    script.Then([this](QWidget* window) {
        Click(window, "SpeedButton4");
        pictures_.Save(window, QStringLiteral("tform2"));
        Click(window, "SpeedButton1");
    });
    script.Then(openFile(motor, QString()));
    script.Then([this](QWidget* window) {
        Type(window, "Edit1", QStringLiteral("1"));
        Type(window, "Edit2", QStringLiteral("100"));
        Type(window, "Edit3", QStringLiteral("20"));
        Tick(window, "CheckBox1", true);
        pictures_.Save(window, QStringLiteral("tform5"));
        Click(window, "Button1");
    });
    // This call opens the windows that the handlers queued above answer, in order.
    main.GeneratorMotorClick();
    pictures_.Save(&main, QStringLiteral("tform1-memo"));

    script.Then([this](QWidget* window) {
        Type(window, "Edit16", QStringLiteral("230"));
        Type(window, "Edit17", QStringLiteral("1"));
        Type(window, "Edit18", QStringLiteral("40"));
        Tick(window, "CheckBox2", true);
        pictures_.Save(window, QStringLiteral("tform6"));
        Click(window, "SpeedButton1");
    });
    script.Then([this](QWidget* window) {
        pictures_.Save(window, QStringLiteral("tform7"));
        Click(window, "SpeedButton1");
    });
    // The handlers queued just above are taken by the windows this call opens.
    main.ConverterMotorClick();
    pictures_.Save(&main, QStringLiteral("tform1-memo-both"));

    main.SpeedButton7Click();
    pictures_.Save(&main, QStringLiteral("tform1-chart"));

    // The comparison window is not taken by the script; it is captured directly and closed.
    main.ComparisonClick();
    pictures_.Save(&program_.Comparison(), QStringLiteral("comparison"));
    program_.Comparison().close();

    // Queued before AboutClick because the about box is shown modally.
    script.Then([this](QWidget* about) {
        pictures_.Save(about, QStringLiteral("tform3"));
        static_cast<QDialog*>(about)->accept();
    });
    main.AboutClick();

    main.HelpClick();
    // If no help window is found, no picture is saved and no failure is recorded.
    if (auto* help = main.findChild<drive::ui::HelpWindow*>()) {
        pictures_.Save(help, QStringLiteral("help"));
        help->close();
    }

    // A calculation on a diagram the motor cannot follow: the Yes/No question.
    script.Then([this](QWidget* window) {
        Tick(window, "CheckBox1", false);
        Click(window, "Button1");
    });
    script.Then([this](QWidget* box) {
        pictures_.Save(box, QStringLiteral("question-box"));
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::No)->click();
    });
    // Closes the window that follows the No answer without accepting it.
    script.Then([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    // Set after the handlers are queued and before the calculation that reads it.
    program_.Data().allowedAcceleration = 1;
    main.GeneratorMotorClick();

    for (const QString& failure : script.failures())
        std::fprintf(stderr, "dcdrive tour: %s\n", qPrintable(failure));
    // Exits with status 1 if any failure was recorded, and 0 otherwise.
    QCoreApplication::exit(script.failures().isEmpty() ? 0 : 1);
}

// The caller owns the tour; it must stay alive until Run fires.
std::unique_ptr<QObject> StartScreenshotTour(DcProgram& program, const QString& folder)
{
    return std::make_unique<ScreenshotTour>(program, folder);
}

} // namespace dcdrive::ui
