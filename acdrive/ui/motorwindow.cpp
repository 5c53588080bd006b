/*
 * A modal dialog for entering one motor's parameters, as labelled numeric fields, a read-only pane
 * with the result of checking them, and a row of tool buttons. The field texts live in texts_.
 * ShowTexts copies them into the widgets and TakeTexts copies them back. Every button handler
 * calls TakeTexts first, so the core operation sees what was typed, and then redraws the fields
 * and the check. fileFields_ holds the fields as last loaded or saved, and AcceptClick compares
 * against it to set motorChanged_.
 */
#include "acdrive/ui/motorwindow.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "acdrive/ui/cataloguewindow.h"
#include "acdrive/ui/messageboxes.h"
#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace acdrive::ui {
namespace {

// The window texts are UTF-8 literals, so each one is converted before it reaches a widget.
QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

MotorWindow::MotorWindow(AcServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("MotorWindow"));
    setWindowTitle(Text(kMotorWindowCaption));
    setWindowIcon(ProgramIcon());
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    stepLabel_ = new QLabel(Text(kStepLabel), this);
    stepLabel_->setObjectName(QStringLiteral("Label14"));
    stepNumber_ = new QLabel(this);
    stepNumber_->setObjectName(QStringLiteral("Label15"));
    auto* rotorLabel = new QLabel(Text(kRotorTypeLabel), this);
    rotorLabel->setObjectName(QStringLiteral("Label16"));
    rotorType_ = new QLabel(this);
    rotorType_->setObjectName(QStringLiteral("Label17"));
    // The bold font is copied from the label's own font, so only the weight changes.
    QFont bold = rotorType_->font();
    bold.setBold(true);
    stepNumber_->setFont(bold);
    rotorType_->setFont(bold);
    header->addWidget(stepLabel_);
    header->addWidget(stepNumber_);
    header->addSpacing(24);
    header->addWidget(rotorLabel);
    header->addWidget(rotorType_);
    header->addStretch(1);
    column->addLayout(header);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    // Field k (1-based) goes to fields_[k - 1] and grid row k - 1, and is named Edit k, matching
    // texts_.Edit(k) in ShowTexts and TakeTexts. Each field starts as "0" until ShowTexts fills
    // it.
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        auto* label = new QLabel(Text(kMotorFieldLabels[static_cast<std::size_t>(k - 1)]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(k));
        auto* field = new QLineEdit(QStringLiteral("0"), this);
        field->setObjectName(QStringLiteral("Edit%1").arg(k));
        field->setFixedWidth(90);
        drive::ui::NumericFieldFilter::Install(field);
        // As the buddy, the field takes the focus when the label's mnemonic is used.
        label->setBuddy(field);
        grid->addWidget(label, k - 1, 0);
        grid->addWidget(field, k - 1, 1);
        fields_[static_cast<std::size_t>(k - 1)] = field;
    }
    column->addLayout(grid);

    check_ = new QPlainTextEdit(QString::fromUtf8(kMotorCheckHeading), this);
    check_->setObjectName(QStringLiteral("MotorCheck"));
    check_->setReadOnly(true);
    check_->setFocusPolicy(Qt::NoFocus);
    // Sized for eleven text lines plus 10 pixels of frame; with a line spacing of 16 that is 16 *
    // 11 + 10 = 186 pixels.
    check_->setFixedHeight(check_->fontMetrics().lineSpacing() * 11 + 10);
    column->addWidget(check_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    struct Tool {
        const char* name;
        const char* hint;
        Glyph glyph;
        void (MotorWindow::*handler)();
    };
    // The array order is the left-to-right order of the buttons, which differs from the numbering
    // in their object names.
    const Tool tools[] = {
        { "SpeedButton1", kHintLoadMotor, Glyph::OpenMotor, &MotorWindow::LoadClick },
        { "SpeedButton2", kHintSaveMotor, Glyph::SaveMotor, &MotorWindow::SaveClick },
        { "SpeedButton5", kHintCatalogue, Glyph::Catalogue, &MotorWindow::CatalogueClick },
        { "SpeedButton3", kHintAcceptMotor, Glyph::Accept, &MotorWindow::AcceptClick },
        { "SpeedButton4", kHintCancelMotor, Glyph::Cancel, &MotorWindow::CancelClick },
    };
    // The leading stretch pushes the buttons to the right edge.
    buttons->addStretch(1);
    for (const Tool& tool : tools) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setAutoRaise(true);
        button->setToolTip(Text(tool.hint));
        button->setIcon(GlyphIcon(tool.glyph));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(32, 32);
        connect(button, &QToolButton::clicked, this, tool.handler);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // The texts and the check are filled before sizeHint is read, so the fixed size allows for
    // them.
    ShowTexts();
    ShowCheck();
    setFixedSize(sizeHint());
}

void MotorWindow::ShowModal(MotorFields fields)
{
    // texts_ is refilled from the working data on every showing, in the mode that `fields`
    // selects.
    ShowMotorData(services_.data, texts_, fields);
    // The fields the main window has just read from a file.
    if (fields == MotorFields::AsLoaded)
        fileFields_ = texts_.fields;
    ShowTexts();
    ShowCheck();
    // Blocks until AcceptClick or CancelClick closes the dialog.
    exec();
}

void MotorWindow::ShowTexts()
{
    // A filled value can be longer than its narrow field (a catalogue fit has full precision):
    // the cursor at the start shows the leading digits, not the last ones.
    for (int k = 1; k <= kMotorFieldCount; ++k) {
        QLineEdit* field = fields_[static_cast<std::size_t>(k - 1)];
        field->setText(QString::fromStdString(texts_.Edit(k)));
        field->setCursorPosition(0);
    }
    // The step caption and its number are dimmed together.
    stepLabel_->setEnabled(!texts_.stepDimmed);
    stepNumber_->setEnabled(!texts_.stepDimmed);
    stepNumber_->setText(QString::fromStdString(texts_.stepNumber));
    rotorType_->setText(QString::fromStdString(texts_.rotorType));
}

void MotorWindow::TakeTexts()
{
    for (int k = 1; k <= kMotorFieldCount; ++k)
        texts_.Edit(k) = fields_[static_cast<std::size_t>(k - 1)]->text().toStdString();
}

void MotorWindow::LoadClick()
{
    TakeTexts();
    // If the load throws, Guarded shows the error and `load` stays Cancelled, so fileFields_ is
    // left unchanged.
    MotorLoad load = MotorLoad::Cancelled;
    Guarded(this, [this, &load] { load = LoadMotorFile(texts_, services_.dialogs, services_.prompter); });
    if (load == MotorLoad::Loaded)
        fileFields_ = texts_.fields;
    // The fields and the check are redrawn whatever the outcome, from what texts_ now holds.
    ShowTexts();
    ShowCheck();
}

void MotorWindow::CatalogueClick()
{
    TakeTexts();
    // The catalogue window works on texts_ directly. The fields are redrawn only on acceptance,
    // but the check is recomputed either way.
    CatalogueWindow catalogue(catalogue_, texts_, this);
    if (catalogue.exec() == QDialog::Accepted)
        ShowTexts();
    ShowCheck();
}

void MotorWindow::ShowCheck()
{
    const MotorCheck check = CheckMotorFields(texts_);
    QStringList lines;
    for (const std::string& line : MotorCheckLines(check))
        lines.append(QString::fromStdString(line));
    const std::string warning = MotorCheckWarning(check);
    // The warning adds a line only when it is not empty.
    if (!warning.empty())
        lines.append(QString::fromStdString(warning));
    check_->setPlainText(lines.join(QLatin1Char('\n')));
}

void MotorWindow::SaveClick()
{
    TakeTexts();
    SaveToFile();
}

bool MotorWindow::SaveToFile()
{
    // Stays false when SaveMotorFile throws, so a failed save never resets the saved state.
    bool written = false;
    Guarded(
        this, [this, &written] { written = SaveMotorFile(texts_, services_.dialogs, services_.prompter); });
    if (written)
        NoteFileWritten();
    return written;
}

void MotorWindow::NoteFileWritten()
{
    // The written fields become the new baseline for AcceptClick's "as in file" test.
    fileFields_ = texts_.fields;
    motorChanged_ = false;
}

void MotorWindow::AcceptClick()
{
    TakeTexts();
    // `working` is a reference, so after AcceptMotorWindow it shows the new motor, while `shown`
    // is a copy taken before the call. A step outside 0 .. kMaxSpeeds falls back to the
    // single-speed motor.
    const AcWorkingData& working = services_.data;
    // What the window showed: the single-speed motor or the speed being entered.
    const MotorParameters shown
        = working.multiSpeed && working.currentStep >= 0 && working.currentStep <= kMaxSpeeds
        ? working.stepParameters[static_cast<std::size_t>(working.currentStep)]
        : working.motor;
    // When accepting fails, the dialog stays open and motorChanged_ is untouched.
    if (!Guarded(
            this, [this] { AcceptMotorWindow(texts_, services_.data, services_.menu, services_.prompter); }))
        return;
    // The flag changes only when accepting altered the motor. Example: a single-speed motor edited
    // and accepted sets it true; typing back the values last loaded from the file and accepting
    // sets it false. For a multi-speed motor, once true it stays true.
    if (working.motor != shown) {
        const bool asInFile = texts_.fields == fileFields_;
        // A speed of a multi-speed motor adds to the changes of the speeds before it.
        motorChanged_ = working.multiSpeed ? motorChanged_ || !asInFile : !asInFile;
    }
    accept();
}

void MotorWindow::CancelClick()
{
    // The field texts are not taken, so typed edits are dropped.
    CancelMotorData(services_.data);
    reject();
}

void MotorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred on every showing, and the focus goes to the first field.
    drive::ui::CentreOnScreen(this);
    fields_[0]->setFocus();
}

} // namespace acdrive::ui
