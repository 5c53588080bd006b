#pragma once

#include "acdrive/calc/commands.h"
#include "acdrive/ui/services.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace acdrive::ui {

// The motor window "Параметры двигателя", shown modally: the 13 parameter fields of one motor
// (or of one speed of a multi-speed motor), each with the numeric key filter, the step and
// rotor type header and four buttons. It mirrors the core's MotorWindowTexts; each showing
// runs ShowMotorData first. Accepting goes through AcceptMotorWindow, which also updates the
// calculation menu that the main window shows once the window has closed and names values
// outside physical sense, or a circuit off its nameplate, in one notice before the window
// closes. Below the fields it shows the self-check of what they hold (CheckMotorFields) after
// each activation, load and catalogue fill; a fifth button beside the file buttons opens the
// catalogue window.
class MotorWindow : public QDialog, public MotorDialog {
    Q_OBJECT
public:
    explicit MotorWindow(AcServices& services, QWidget* parent = nullptr);

    // Activates the window (ShowMotorData with `fields`), shows it modally and returns when it
    // is accepted or cancelled.
    void ShowModal(MotorFields fields) override;

    // The field texts as the core knows them; ShowTexts puts them on the screen.
    MotorWindowTexts& texts() { return texts_; }
    void ShowTexts();
    // Shows the self-check of the fields as they stand in texts().
    void ShowCheck();
    // Takes the typed field texts into texts().
    void TakeTexts();

    // Whether an accept changed the motor data to values other than those last read from or
    // written to a file (a question on leaving the program offers to save them).
    bool MotorChanged() const { return motorChanged_; }
    // The motor data are now a saved, loaded or sample motor's.
    void ForgetMotorChanges() { motorChanged_ = false; }
    // The save button's save of the field texts; true when a file was written.
    bool SaveToFile();
    // The field texts were written to a file (by this window or the main window's button).
    void NoteFileWritten();

    void LoadClick();
    void SaveClick();
    // "Параметры по каталогу": the catalogue window, which fills the fields when it is accepted.
    void CatalogueClick();
    void AcceptClick();
    void CancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AcServices& services_;
    MotorWindowTexts texts_;
    std::array<QLineEdit*, kMotorFieldCount> fields_ {};
    CatalogueTexts catalogue_; // the catalogue figures last typed, kept for the next showing
    QPlainTextEdit* check_; // the self-check of the fields against their nameplate
    QLabel* stepLabel_;
    QLabel* stepNumber_;
    QLabel* rotorType_;
    // The field texts last read from or written to a ".mot" file.
    std::array<std::string, kMotorFieldCount> fileFields_ {};
    bool motorChanged_ = false;
};

} // namespace acdrive::ui
