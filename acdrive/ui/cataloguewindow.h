#pragma once

#include "acdrive/calc/commands.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace acdrive::ui {

// The window "Параметры по каталогу", opened modally from the motor window: the catalogue
// figures of a motor (CatalogueTexts, kept between showings), the assumptions of the fit, and
// "Рассчитать и заполнить", which fits the circuit and fills the motor window's fields
// (FillMotorFromCatalogue) before it closes; figures that give no circuit get the error box and
// the window stays open with nothing filled.
class CatalogueWindow : public QDialog {
    Q_OBJECT
public:
    CatalogueWindow(CatalogueTexts& figures, MotorWindowTexts& motorFields, QWidget* parent = nullptr);

    void FillClick();

private:
    void TakeTexts();

    CatalogueTexts& figures_;
    MotorWindowTexts& motorFields_;
    std::array<QLineEdit*, kCatalogueLabels.size()> fields_ {};
};

} // namespace acdrive::ui
