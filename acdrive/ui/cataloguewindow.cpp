/*
 * Modal dialog with one labelled numeric field per catalogue figure, built from the
 * CatalogueFields pointers into the shared CatalogueTexts. Both buttons first copy the fields back
 * into those texts, so what was typed survives to the next showing. The fill button then runs
 * FillMotorFromCatalogue on the motor window's texts and closes the dialog only when that
 * succeeds.
 */
#include "acdrive/ui/cataloguewindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "acdrive/ui/messageboxes.h"
#include "common/ui/keyfilter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace acdrive::ui {

CatalogueWindow::CatalogueWindow(CatalogueTexts& figures, MotorWindowTexts& motorFields, QWidget* parent)
    : QDialog(parent)
    , figures_(figures)
    , motorFields_(motorFields)
{
    setObjectName(QStringLiteral("CatalogueWindow"));
    setWindowTitle(QString::fromUtf8(kCatalogueWindowCaption));
    setWindowIcon(ProgramIcon());
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    // CatalogueFields gives pointers into figures_ in label order. The same order fills the fields
    // here and writes them back in TakeTexts, so row i, fields_[i] and texts[i] all name one
    // figure.
    const std::array<std::string*, kCatalogueLabels.size()> texts = CatalogueFields(figures_);
    for (std::size_t i = 0; i < kCatalogueLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kCatalogueLabels[i]), this);
        auto* field = new QLineEdit(QString::fromStdString(*texts[i]), this);
        // Names run Figure1, Figure2 and so on, one past the array index.
        field->setObjectName(QStringLiteral("Figure%1").arg(i + 1));
        field->setFixedWidth(90);
        // Typing in each field goes through the numeric key filter, which the field keeps as its
        // child.
        drive::ui::NumericFieldFilter::Install(field);
        label->setBuddy(field);
        grid->addWidget(label, static_cast<int>(i), 0);
        grid->addWidget(field, static_cast<int>(i), 1);
        fields_[i] = field;
    }
    column->addLayout(grid);

    auto* assumptions = new QLabel(QString::fromUtf8(kCatalogueAssumptionsText), this);
    assumptions->setObjectName(QStringLiteral("Assumptions"));
    assumptions->setWordWrap(true);
    column->addWidget(assumptions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* fill = new QPushButton(QString::fromUtf8(kCatalogueFillButton), this);
    fill->setObjectName(QStringLiteral("FillButton"));
    fill->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8(kCatalogueCancelButton), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(fill, &QPushButton::clicked, this, &CatalogueWindow::FillClick);
    // Cancelling still keeps what was typed, so the figures reappear unchanged when the window
    // opens again.
    connect(cancel, &QPushButton::clicked, this, [this] {
        TakeTexts();
        reject();
    });
    buttons->addWidget(fill);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
}

void CatalogueWindow::TakeTexts()
{
    const std::array<std::string*, kCatalogueLabels.size()> texts = CatalogueFields(figures_);
    for (std::size_t i = 0; i < kCatalogueLabels.size(); ++i)
        *texts[i] = fields_[i]->text().toStdString();
}

void CatalogueWindow::FillClick()
{
    // The fit reads figures_, so the fields must be copied in first. When Guarded returns false
    // the window stays open, and the typed figures are already kept.
    TakeTexts();
    if (Guarded(this, [this] { FillMotorFromCatalogue(figures_, motorFields_); }))
        accept();
}

} // namespace acdrive::ui
