/*
 * Builds the motor data dialog, whose edits mirror the strings in edits_. Typing writes each
 * edit's text into edits_ at once, and RefreshEdits copies edits_ back into the edits when the
 * window is shown and after a file load. savedEdits_ is a snapshot of edits_ taken at the last
 * save or load, and MotorChanged compares against it. The accept button passes edits_ to
 * AcceptDcMotorData and closes the dialog only when that returns true.
 */
#include "dcdrive/ui/motorwindow.h"

#include "common/ui/placement.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/controls.h"
#include "dcdrive/ui/messageboxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace dcdrive::ui {
namespace {

// Edits 1 .. 11 hold the motor's parameters, 12 and 13 those of its field winding.
constexpr int kMotorGroupEdits = 11;

// Width of an edit in pixels, at the least, and the digits it shows whole.
constexpr int kEditWidth = 44;
// An edit is as wide as the larger of kEditWidth and the width that shows this many digits, so
// larger fonts widen the edits.
constexpr int kDigitsShown = 10;

} // namespace

TForm2::TForm2(DcServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , edits_(MakeMotorEdits())
    , savedEdits_(edits_)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QString::fromUtf8(kMotorWindowCaption));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* motorBox = new QGroupBox(QString::fromUtf8(kMotorGroupBox), this);
    motorBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* fieldBox = new QGroupBox(QString::fromUtf8(kFieldGroupBox), this);
    fieldBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* motorRows = new QGridLayout(motorBox);
    auto* fieldRows = new QGridLayout(fieldBox);
    for (QGridLayout* rows : { motorRows, fieldRows }) {
        rows->setContentsMargins(4, 0, 4, 2);
        rows->setVerticalSpacing(0);
        rows->setColumnStretch(0, 1);
    }
    for (int i = 0; i < kMotorEditCount; ++i) {
        // Index i = 10 (Edit11) goes to row 10 of the motor box, and i = 11 (Edit12) goes to row 0
        // of the field box.
        QWidget* box = i < kMotorGroupEdits ? motorBox : fieldBox;
        QGridLayout* rows = i < kMotorGroupEdits ? motorRows : fieldRows;
        const int row = i < kMotorGroupEdits ? i : i - kMotorGroupEdits;
        const QByteArray name = "Edit" + QByteArray::number(i + 1);
        QLineEdit* edit = MakeNumericEdit(box, name.constData(), QString::fromStdString(edits_[i]));
        edit->setFixedWidth(std::max(kEditWidth, EditWidthForDigits(*edit, kDigitsShown)));
        QLabel* label = MakeLabel(box, kMotorEditLabels[static_cast<std::size_t>(i)]);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setBuddy(edit);
        rows->addWidget(label, row, 0);
        rows->addWidget(edit, row, 1);
        edit_[static_cast<std::size_t>(i)] = edit;
        // Each keystroke updates edits_, so saving and MotorChanged see typed text even before the
        // data is accepted.
        connect(edit, &QLineEdit::textChanged, this,
            [this, i](const QString& text) { edits_[static_cast<std::size_t>(i)] = text.toStdString(); });
    }

    QToolButton* speedButton4 = MakeSpeedButton(this, "SpeedButton4", ButtonImage::OpenMotor, kHintMotorLoad);
    QToolButton* speedButton3 = MakeSpeedButton(this, "SpeedButton3", ButtonImage::SaveMotor, kHintMotorSave);
    QToolButton* speedButton2 = MakeSpeedButton(this, "SpeedButton2", ButtonImage::Cancel, kHintMotorCancel);
    QToolButton* speedButton1 = MakeSpeedButton(this, "SpeedButton1", ButtonImage::Accept, kHintMotorAccept);
    connect(speedButton4, &QToolButton::clicked, this, &TForm2::SpeedButton4Click);
    connect(speedButton3, &QToolButton::clicked, this, &TForm2::SpeedButton3Click);
    connect(speedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
    connect(speedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch();
    for (QToolButton* button : { speedButton4, speedButton3, speedButton2, speedButton1 })
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(motorBox);
    layout->addWidget(fieldBox);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(RoomForContents(this, QSize(341, 364)));
    FitFontToWindow(this, size());
}

void TForm2::showEvent(QShowEvent* event)
{
    // The edits are refreshed before showing, so texts loaded by the main window while the dialog
    // was hidden appear in it.
    RefreshEdits();
    QDialog::showEvent(event);
    drive::ui::CentreOnScreen(this);
}

void TForm2::LoadMotorDataFile()
{
    // The destructor runs on every exit, including an error thrown by the load, so the edits show
    // whatever edits_ then holds.
    struct Refresh {
        TForm2* form;
        ~Refresh() { form->RefreshEdits(); }
    } refresh { this };
    // Only a complete load marks the data as saved.
    if (dcdrive::LoadMotorDataFile(edits_, services_.dialogs, services_.prompter) == MotorLoad::Loaded)
        NoteMotorSaved();
}

void TForm2::SpeedButton1Click()
{
    Guarded(this, [this] {
        // When the acceptance is refused, the dialog stays open with the typed texts.
        if (AcceptDcMotorData(edits_, services_.data, services_.prompter, services_.windows))
            accept();
    });
}

void TForm2::SpeedButton2Click()
{
    // Texts already in edits_ stay there; rejecting only closes the dialog.
    reject();
}

void TForm2::SpeedButton3Click()
{
    SaveMotor();
}

bool TForm2::SaveMotor()
{
    bool written = false;
    Guarded(this,
        [this, &written] { written = SaveMotorDataFile(edits_, services_.dialogs, services_.prompter); });
    if (written)
        NoteMotorSaved();
    return written;
}

void TForm2::SpeedButton4Click()
{
    // The public LoadMotorDataFile carries no guard of its own, because the main window calls it
    // inside its own Guarded.
    Guarded(this, [this] { LoadMotorDataFile(); });
}

void TForm2::RefreshEdits()
{
    for (int i = 0; i < kMotorEditCount; ++i) {
        const QString text = QString::fromStdString(edits_[static_cast<std::size_t>(i)]);
        // Comparing first leaves unchanged edits alone: their cursor stays where it was, and no
        // textChanged writes the same text back.
        if (edit_[static_cast<std::size_t>(i)]->text() != text)
            edit_[static_cast<std::size_t>(i)]->setText(text);
    }
}

} // namespace dcdrive::ui
