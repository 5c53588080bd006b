/*
 * Implements the helpers of the dcdrive window tests: a TestProgram that owns a DcProgram with
 * fixed-answer file dialogs and a new settings file, lookups and user-like input by object name,
 * and factories of ModalScript steps. Each step is a lambda that later receives the next modal
 * window, checks that it is the expected one and records a mismatch as a failure of the script
 * rather than stopping the test, then types, ticks and clicks as a user would. The steps hold the
 * script by reference, so the script must outlive every step built from it.
 */
#include "uitestsupport.h"

#include "dcdrive/ui/mainwindow.h"
#include "dcdrive/ui/motorwindow.h"
#include "dcdrive/ui/tachoeditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

namespace uitest {
namespace {

// Before main: no test touches the user's settings.
[[maybe_unused]] const bool kScratchSettings = UseScratchSettingsFolder();

} // namespace

TestProgram::TestProgram()
{
    // get() must come before std::move, after which fixed is null; dialogs then points at the
    // object handed to program and does not own it.
    auto fixed = std::make_unique<drive::FixedFileDialogs>();
    dialogs = fixed.get();
    program = std::make_unique<dcdrive::ui::DcProgram>(std::move(fixed), SettingsIn(NewSettingsFile()));
}

QStringList MemoLines(dcdrive::ui::DcProgram& program)
{
    const QString text = program.Form1().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    // An empty memo gives an empty list, because splitting an empty string would give one empty
    // line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QAbstractButton* Button(QWidget* window, const char* name)
{
    return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void Click(QWidget* window, const char* name, ModalScript& script)
{
    QAbstractButton* button = Button(window, name);
    if (!button) {
        // The failure names the button and the window, and the function returns without clicking,
        // so the step goes on and the failure surfaces in script.failures().
        script.AddFailure(QStringLiteral("no %1 in %2").arg(QString::fromLatin1(name), window->objectName()));
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypeOver(QWidget* window, const char* name, const QString& keys)
{
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    // QVERIFY2 returns only from this helper, not from the calling test, which keeps running.
    QVERIFY2(edit, name);
    edit->setFocus();
    // Selecting everything first makes the typed keys replace the whole text instead of being
    // inserted beside it.
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

void AcceptDrive(TestProgram& test, const char* diagram, const char* motor)
{
    dcdrive::ui::DcProgram& program = *test.program;
    // Each load button reads openName from the fixed dialogs; each file is loaded and then
    // accepted before the next name is set.
    test.dialogs->openName = DataFile(diagram).toStdString();
    program.Form4().SpeedButton2Click();
    program.Form4().SpeedButton6Click();
    test.dialogs->openName = DataFile(motor).toStdString();
    program.Form2().SpeedButton4Click();
    program.Form2().SpeedButton1Click();
    // Clearing the name leaves no fixed answer for later open dialogs of the test.
    test.dialogs->openName.reset();
}

ModalScript::Step ExpectMessage(const QString& text, ModalScript& script)
{
    return [text, &script](QWidget* window) {
        // A null box means ExpectBox has already recorded the failure, so nothing is clicked.
        if (QMessageBox* box = ExpectBox(window, "MessageBox", script)) {
            ExpectBoxText(box, text, script);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    };
}

ModalScript::Step AnswerQuestion(const QString& text, bool yes, ModalScript& script)
{
    return [text, yes, &script](QWidget* window) {
        if (QMessageBox* box = ExpectBox(window, "ConfirmationBox", script)) {
            ExpectBoxText(box, text, script);
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        }
    };
}

ModalScript::Step CloseWindow(const char* name, ModalScript& script)
{
    return [name, &script](QWidget* window) {
        // A wrong window is recorded but still closed, so its modal loop ends either way.
        script.Expect(window, QString::fromLatin1(name));
        window->close();
    };
}

ModalScript::Step OpenFile(const QString& filter, const QString& file, ModalScript& script)
{
    return [filter, file, &script](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        // Any other window is recorded through Describe and left as it is.
        if (!dialog) {
            script.AddFailure(
                QStringLiteral("expected an open dialog, got ") + ModalScript::Describe(window));
            return;
        }
        // The filters must be exactly the one given; a mismatch is recorded, but the file name is
        // still typed.
        if (dialog->nameFilters() != QStringList { filter })
            script.AddFailure(QStringLiteral("open dialog filters: ") + dialog->nameFilters().join(u';'));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            script.AddFailure(QStringLiteral("the open dialog has no name field"));
            return;
        }
        name->setText(file);
        // Return in the name field accepts the dialog with the typed name.
        QTest::keyClick(name, Qt::Key_Return);
    };
}

namespace {

// Leaves the source-data box `name` of an input window as `sourceData` says.
void SetSourceData(QWidget* window, const char* name, SourceData sourceData)
{
    auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name));
    // Clicked goes through a mouse press near the box's top-left corner rather than its centre;
    // Ticked sets the state in code; AsOffered leaves the box untouched.
    if (sourceData == SourceData::Clicked)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6));
    else if (sourceData == SourceData::Ticked)
        box->setChecked(true);
}

} // namespace

ModalScript::Step GeneratorMotorInputs(ModalScript& script, SourceData sourceData)
{
    return [sourceData, &script](QWidget* window) {
        // Every field is typed over before the box is set and the button clicked, so the window's
        // own values never reach the calculation.
        script.Expect(window, QStringLiteral("TForm5"));
        TypeOver(window, "Edit1", QStringLiteral("1"));
        TypeOver(window, "Edit2", QStringLiteral("100"));
        TypeOver(window, "Edit3", QStringLiteral("20"));
        SetSourceData(window, "CheckBox1", sourceData);
        Click(window, "Button1", script);
    };
}

// Only Rп varies between callers; Eп and Px are always 230 and 40.
ModalScript::Step ConverterMotorInputs(const QString& resistance, ModalScript& script, SourceData sourceData)
{
    return [resistance, sourceData, &script](QWidget* window) {
        script.Expect(window, QStringLiteral("TForm6"));
        TypeOver(window, "Edit16", QStringLiteral("230"));
        TypeOver(window, "Edit17", resistance);
        TypeOver(window, "Edit18", QStringLiteral("40"));
        SetSourceData(window, "CheckBox2", sourceData);
        Click(window, "SpeedButton1", script);
    };
}

} // namespace uitest
