/*
 * Builds the two modal prompt dialogs and sizes them by hand. Each dialog starts from fixed pixel
 * geometry and grows when the question, measured in the label's polished font, or an option needs
 * more room. The label never wraps, so a question breaks only where QuestionLines puts line feeds.
 * Ask sets the texts, refits, runs exec and turns a reject into an empty optional. ChoiceDialog
 * also remembers the accepted option for each question text.
 */
#include "acdrive/ui/promptdialogs.h"

#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace acdrive::ui {
namespace {

// The dialogs' own sizes and places, pixels; a long question or option widens and heightens
// them from these.
constexpr QSize kNumberDialogSize(251, 152);
constexpr QSize kChoiceDialogSize(245, 202);
constexpr QSize kNumberQuestionArea(225, 77);
constexpr QSize kChoiceQuestionArea(221, 73);
constexpr QSize kOptionsArea(221, 74);
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 6;
constexpr int kFieldHeight = 24;
constexpr int kRadioHeight = 24;
constexpr int kRadioInset = 10; // from the options frame's left and top edges
constexpr int kRadioWidth = 205;
// The label inside its frame: left, top, right, bottom insets from the frame's contents.
constexpr QMargins kLabelInsets(4, 3, 3, 3);

// A sunken frame with a question label inside that does not wrap.
QLabel* QuestionArea(QWidget* dialog, QFrame*& frame)
{
    // The frame is parented to the dialog and the label to the frame, so the label's geometry is
    // in frame coordinates.
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The frame size that shows the whole question of `label` in the label's font (after the style
// has given it its font), at least `least`; a few pixels spare keep the text off the frame.
QSize QuestionAreaSize(const QFrame* frame, QLabel* label, QSize least)
{
    constexpr int spare = 4;
    // Polishing first applies the style's font, so the measurement below uses the font the label
    // will draw in.
    label->ensurePolished();
    // Even with flags of 0 this splits at line feeds, giving the width of the longest line and the
    // height of all the lines.
    const QSize text = label->fontMetrics().size(0, label->text());
    const int border = 2 * frame->frameWidth();
    // Example: a 300 by 32 text in a 1-pixel frame against a least size of 225 by 77 gives width
    // 300+2+4+3+4 = 313 and height max(77, 32+2+3+3) = 77.
    return QSize(
        std::max(least.width(), text.width() + border + kLabelInsets.left() + kLabelInsets.right() + spare),
        std::max(least.height(), text.height() + border + kLabelInsets.top() + kLabelInsets.bottom()));
}

void PlaceQuestionArea(QFrame* frame, QLabel* label, const QRect& geometry)
{
    frame->setGeometry(geometry);
    label->setGeometry(frame->contentsRect() - kLabelInsets);
}

// OK (the default button) and "Отмена" side by side, "Отмена" at the right.
void MakeButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(GlyphIcon(Glyph::Accept), QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    cancel = new QPushButton(GlyphIcon(Glyph::Cancel), QString::fromUtf8(kCancelButton), dialog);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    // Cancel is not auto-default, so Enter goes to OK even while Cancel has focus; Esc still
    // rejects through QDialog.
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// The two buttons on one row whose right edge is `right`, top at `top`.
void PlaceButtons(QPushButton* ok, QPushButton* cancel, int right, int top)
{
    ok->ensurePolished();
    cancel->ensurePolished();
    // Both buttons get one width, the larger of kButtonWidth and either button's size hint, so a
    // longer label widens both alike.
    const int width = std::max({ kButtonWidth, ok->sizeHint().width(), cancel->sizeHint().width() });
    cancel->setGeometry(right - width, top, width, kButtonHeight);
    // With right 238 and width 80, Cancel spans 158 to 238 and OK spans 72 to 152.
    ok->setGeometry(right - 2 * width - kButtonGap, top, width, kButtonHeight);
}

} // namespace

QString QuestionLines(const QString& text)
{
    QString lines = text;
    // Each carriage return becomes a line feed, so a CR LF pair leaves an empty line between the
    // two parts.
    lines.replace(u'\r', u'\n');
    return lines;
}

NumberDialog::NumberDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NumberDialog"));
    setWindowTitle(QString::fromUtf8(kNumberDialogCaption));
    setModal(true);
    question_ = QuestionArea(this, questionFrame_);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("Edit1"));
    drive::ui::NumericFieldFilter::Install(field_);
    MakeButtons(this, ok_, cancel_);
    FitQuestion();
}

void NumberDialog::FitQuestion()
{
    constexpr int left = 13;
    constexpr int top = 8;
    const QSize area = QuestionAreaSize(questionFrame_, question_, kNumberQuestionArea);
    PlaceQuestionArea(questionFrame_, question_, QRect(QPoint(left, top), area));
    // With the smallest area this reproduces kNumberDialogSize: the field sits at 8+77+7 = 92, the
    // buttons at 92+24+5 = 121, the height is 121+26+5 = 152 and the width 13+225+13 = 251.
    const int fieldTop = top + area.height() + 7;
    field_->setGeometry(left, fieldTop, area.width(), kFieldHeight);
    const int buttonsTop = fieldTop + kFieldHeight + 5;
    PlaceButtons(ok_, cancel_, left + area.width(), buttonsTop);
    setFixedSize(QSize(left + area.width() + (kNumberDialogSize.width() - left - kNumberQuestionArea.width()),
        buttonsTop + kButtonHeight + 5));
}

std::optional<QString> NumberDialog::Ask(const QString& question)
{
    question_->setText(QuestionLines(question));
    // Refitting before exec sizes the dialog to this question rather than the previous one.
    FitQuestion();
    // The field is cleared each time, so no answer carries over from an earlier question.
    field_->clear();
    field_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return field_->text();
}

void NumberDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring after the base event places the dialog mid-screen at its refitted size on every
    // showing.
    drive::ui::CentreOnScreen(this);
}

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoiceDialog"));
    setWindowTitle(QString::fromUtf8(kChoiceDialogCaption));
    setModal(true);
    question_ = QuestionArea(this, questionFrame_);
    optionsFrame_ = new QFrame(this);
    optionsFrame_->setObjectName(QStringLiteral("Panel2"));
    optionsFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    first_ = new QRadioButton(optionsFrame_);
    first_->setObjectName(QStringLiteral("RadioButton1"));
    second_ = new QRadioButton(optionsFrame_);
    second_->setObjectName(QStringLiteral("RadioButton2"));
    first_->setChecked(true);
    MakeButtons(this, ok_, cancel_);
    FitTexts();
}

void ChoiceDialog::FitTexts()
{
    constexpr int left = 12;
    constexpr int top = 8;
    first_->ensurePolished();
    second_->ensurePolished();
    const int radioWidth = std::max({ kRadioWidth, first_->sizeHint().width(), second_->sizeHint().width() });
    const int radioHeight
        = std::max({ kRadioHeight, first_->sizeHint().height(), second_->sizeHint().height() });
    const QSize question = QuestionAreaSize(questionFrame_, question_, kChoiceQuestionArea);
    // With the smallest texts, the radio width plus insets (205+20 = 225) exceeds both 221-pixel
    // areas, so the dialog starts 12+225+12 = 249 wide.
    const int width = std::max({ question.width(), kOptionsArea.width(), radioWidth + 2 * kRadioInset });
    PlaceQuestionArea(questionFrame_, question_, QRect(left, top, width, question.height()));

    // The options keep their own spacing: the second 30 pixels below the first, or more when a
    // larger type makes the buttons taller.
    const int step = std::max(30, radioHeight + 4);
    // With 24-pixel radios, step is max(30, 28) = 30 and the options frame is max(74, 10+30+24+10)
    // = 74 high. The buttons then sit at 88+74+8 = 170 and the dialog is 170+26+6 = 202 high.
    const int optionsHeight = std::max(kOptionsArea.height(), kRadioInset + step + radioHeight + kRadioInset);
    const int optionsTop = top + question.height() + 7;
    optionsFrame_->setGeometry(left, optionsTop, width, optionsHeight);
    first_->setGeometry(kRadioInset, kRadioInset, width - 2 * kRadioInset + 4, radioHeight);
    second_->setGeometry(kRadioInset, kRadioInset + step, width - 2 * kRadioInset + 4, radioHeight);

    const int buttonsTop = optionsTop + optionsHeight + 8;
    PlaceButtons(ok_, cancel_, left + width, buttonsTop);
    setFixedSize(QSize(left + width + (kChoiceDialogSize.width() - left - kChoiceQuestionArea.width()),
        buttonsTop + kButtonHeight + 6));
}

std::optional<bool> ChoiceDialog::Ask(const QString& question, const QString& first, const QString& second)
{
    question_->setText(QuestionLines(question));
    first_->setText(first);
    second_->setText(second);
    // A question never asked before defaults to true, the first option.
    if (lastChoices_.value(question, true))
        first_->setChecked(true);
    else
        second_->setChecked(true);
    FitTexts();
    // Focus on OK lets Enter accept the preselected option at once.
    ok_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Only an accepted answer is stored; a cancel keeps the earlier choice for this question text.
    lastChoices_.insert(question, first_->isChecked());
    return first_->isChecked();
}

void ChoiceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    drive::ui::CentreOnScreen(this);
}

} // namespace acdrive::ui
