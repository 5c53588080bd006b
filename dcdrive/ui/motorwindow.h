#pragma once

#include "dcdrive/calc/commands.h"
#include "dcdrive/ui/services.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace dcdrive::ui {

// The motor data window "Ввод данных": thirteen numeric edits in two group boxes and four
// buttons. Shown modally; its edits keep their texts between showings.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(DcServices& services, QWidget* parent = nullptr);

    // The texts of Edit1 .. Edit13, which the main window also loads into; the edits show
    // them again each time the window is shown.
    const DcMotorEdits& Edits() const { return edits_; }
    DcMotorEdits& Edits() { return edits_; }

    // LoadMotorDataFile into the edits (also the main window's commands), whether or not the
    // window is shown.
    void LoadMotorDataFile();

    // Whether the edits differ from the texts they held when they were last saved or loaded
    // (a question on leaving the program offers to save them).
    bool MotorChanged() const { return edits_ != savedEdits_; }
    // The edits now hold a saved or loaded motor.
    void NoteMotorSaved() { savedEdits_ = edits_; }
    // The save button's save of the edits; true when a file was written.
    bool SaveMotor();

    // "Принятие изменений": the window closes when the acceptance completed.
    void SpeedButton1Click();
    // "Отмена изменений": closes the window; texts and working data stay as they are.
    void SpeedButton2Click();
    // "Сохранить данные двигателя".
    void SpeedButton3Click();
    // "Загрузить данные двигателя".
    void SpeedButton4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshEdits();

    DcServices& services_;
    DcMotorEdits edits_;
    // The edits as they were last saved or loaded.
    DcMotorEdits savedEdits_;
    std::array<QLineEdit*, kMotorEditCount> edit_ {};
};

} // namespace dcdrive::ui
