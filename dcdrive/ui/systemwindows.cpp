/*
 * Builds the three input dialogs of the DC systems and the two fixed reference tables of the
 * coefficient window. Each edit and check box writes into its dialog's form struct on every
 * change, so the struct matches the screen and the calculations read only the struct. TForm6's
 * accept checks its inputs, opens TForm7 modally through DcForms and closes itself once TForm7
 * returns. TForm7's calculation also reads TForm6's source-data flag. TForm5 and TForm7 run their
 * calculations inside Guarded and close only when the calculation is completed.
 */
#include "dcdrive/ui/systemwindows.h"

#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/controls.h"
#include "dcdrive/ui/messageboxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace dcdrive::ui {
namespace {

// The flags of a window with a fixed single border and only the close box.
constexpr Qt::WindowFlags kCloseBoxOnly
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A check box named `name` whose state follows into `state`.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text, bool& state)
{
    // `state` is captured by reference, so it must outlive the box; every caller here passes a
    // field of the dialog's form struct, and the connection ends with `parent`.
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    // The state is set before the connection exists, so this first setChecked does not write back
    // into `state`.
    box->setChecked(state);
    QObject::connect(box, &QCheckBox::toggled, parent, [&state](bool checked) { state = checked; });
    return box;
}

// A numeric edit whose text follows into `text`.
QLineEdit* MakeFormEdit(QWidget* parent, const char* name, std::string& text, int width)
{
    // The edit starts from `text` as it stands; from then on every change, typed or set, is copied
    // back whole as a UTF-8 std::string.
    QLineEdit* edit = MakeNumericEdit(parent, name, QString::fromStdString(text));
    edit->setFixedWidth(width);
    QObject::connect(
        edit, &QLineEdit::textChanged, parent, [&text](const QString& typed) { text = typed.toStdString(); });
    return edit;
}

QString TwoLines(const char* first, const char* second)
{
    // The newline lets FitToContents measure each half on its own and is why header rows get
    // double height.
    return QString::fromUtf8(first) + u'\n' + QString::fromUtf8(second);
}

// A reference table of fixed text: no editing, no selection, every row and column shown at the
// size of its texts (also after a change of font). The first `headerRows` rows hold two lines.
class FixedTable : public QTableWidget {
public:
    // Headers, editing, selection, focus and scroll bars are all off because FitToContents sizes
    // the table to show every cell at once, so it reads as a block of static text.
    FixedTable(int rows, int columns, int headerRows, const char* name, QWidget* parent)
        : QTableWidget(rows, columns, parent)
        , headerRows_(headerRows)
    {
        setObjectName(QString::fromLatin1(name));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void Cell(int row, int column, const QString& text)
    {
        auto* item = new QTableWidgetItem(text);
        // Enabled only, neither selectable nor editable, so clicks on a cell do nothing.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        setItem(row, column, item);
    }

    // Rows and columns as tall and wide as their texts.
    void FitToContents()
    {
        // Sizes are measured in pixels of the table's current font, so they must be redone
        // whenever that font changes.
        const QFontMetrics metrics(font());
        for (int column = 0; column < columnCount(); ++column) {
            int widest = 0;
            for (int row = 0; row < rowCount(); ++row) {
                const QTableWidgetItem* cell = item(row, column);
                // Cells merged over several columns are skipped, so a wide merged title does not
                // widen the single column it starts in.
                if (!cell || columnSpan(row, column) > 1)
                    continue;
                for (const QString& line : cell->text().split(u'\n'))
                    widest = std::max(widest, metrics.horizontalAdvance(line));
            }
            // Widest line plus 9 pixels: lines measuring 40 and 55 give a column 64 wide.
            setColumnWidth(column, widest + 9);
        }
        // Each line gets the font height plus 2, so with a 13-pixel font a body row is 15 high and
        // a header row 30.
        const int lineHeight = metrics.height() + 2;
        for (int row = 0; row < rowCount(); ++row)
            setRowHeight(row, row < headerRows_ ? 2 * lineHeight : lineHeight);
        // The fixed size is the sum of the columns or rows plus the frame on both sides, with no
        // room for headers or scroll bars because both are hidden.
        int totalWidth = 2 * frameWidth();
        for (int column = 0; column < columnCount(); ++column)
            totalWidth += columnWidth(column);
        int totalHeight = 2 * frameWidth();
        for (int row = 0; row < rowCount(); ++row)
            totalHeight += rowHeight(row);
        setFixedSize(totalWidth, totalHeight);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTableWidget::changeEvent(event);
        // The base handler runs first; re-fitting after a font change keeps every text visible in
        // the new font.
        if (event->type() == QEvent::FontChange)
            FitToContents();
    }

private:
    int headerRows_;
};

QWidget* VariableLossTable(QWidget* parent)
{
    constexpr int kRows = static_cast<int>(std::size(kKiTableRows));
    // One header row sits above the data rows, and each data row gives the strings of the three
    // columns.
    auto* table = new FixedTable(kRows + 1, 3, 1, "KiTable", parent);
    table->Cell(0, 0, QString::fromUtf8(kKiTableMotorType));
    table->Cell(0, 1, TwoLines(kKiTableFrequency1, kKiTableFrequency2));
    table->Cell(0, 2, QString::fromUtf8(kKiTableKi));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 3; ++column)
            table->Cell(row + 1, column, QString::fromUtf8(kKiTableRows[row][column]));
        // A data row whose first string is not empty has its first cell merged with the two rows
        // below it.
        if (kKiTableRows[row][0][0] != '\0')
            table->setSpan(row + 1, 0, 3, 1);
    }
    table->FitToContents();
    return table;
}

QWidget* FormFactorTable(QWidget* parent)
{
    constexpr int kRows = static_cast<int>(std::size(kKfTableRows));
    // Two header rows: the first holds two titles merged over columns 0–1 and 2–3, and the second
    // repeats the same pair of headings under each.
    auto* table = new FixedTable(kRows + 2, 4, 2, "KfTable", parent);
    table->Cell(0, 0, TwoLines(kKfTableSine1, kKfTableSine2));
    table->Cell(0, 2, TwoLines(kKfTableRectangle1, kKfTableRectangle2));
    table->setSpan(0, 0, 1, 2);
    table->setSpan(0, 2, 1, 2);
    for (const int column : { 0, 2 }) {
        table->Cell(1, column, TwoLines(kKfTableAngle1, kKfTableAngle2));
        table->Cell(1, column + 1, QString::fromUtf8(kKfTableKf));
    }
    for (int row = 0; row < kRows; ++row) {
        table->Cell(row + 2, 0, QString::fromUtf8(kKfTableRows[row][0]));
        table->Cell(row + 2, 1, QString::fromUtf8(kKfTableRows[row][1]));
        // Each data row's first string goes into both column 0 and column 2, so the two halves
        // share one list of first values and differ only in their second and third strings.
        table->Cell(row + 2, 2, QString::fromUtf8(kKfTableRows[row][0]));
        table->Cell(row + 2, 3, QString::fromUtf8(kKfTableRows[row][2]));
    }
    table->FitToContents();
    return table;
}

QLabel* TableTitle(QWidget* parent, const char* text)
{
    QLabel* title = MakeLabel(parent, text);
    // Bold, and otherwise the window's font.
    QFont bold;
    // Only the weight is marked as set in this QFont, so the label keeps taking family and size
    // from its parent when the window's font changes.
    bold.setBold(true);
    title->setFont(bold);
    // Word wrap lets a title longer than its table break over lines.
    title->setWordWrap(true);
    return title;
}

} // namespace

// The dialog has a title and a close box only; each edit and the check box are bound to one field
// of form_, which Button1Click hands to the calculation.
TForm5::TForm5(DcServices& services, drive::LineSink& memo, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly)
    , services_(services)
    , memo_(memo)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QString::fromUtf8(kGeneratorMotorCaption));
    // A Windows hint for a fixed-size border; setFixedSize below is what fixes the size on every
    // platform.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    constexpr int kEditWidth = 48;
    QLineEdit* edit1 = MakeFormEdit(this, "Edit1", form_.edit1, kEditWidth);
    auto* fieldBox = new QGroupBox(QString::fromUtf8(kGeneratorFieldGroupBox), this);
    fieldBox->setObjectName(QStringLiteral("GroupBox1"));
    QLineEdit* edit2 = MakeFormEdit(fieldBox, "Edit2", form_.edit2, kEditWidth);
    QLineEdit* edit3 = MakeFormEdit(fieldBox, "Edit3", form_.edit3, kEditWidth);
    QCheckBox* checkBox1 = MakeCheckBox(this, "CheckBox1", kGeneratorSourceDataBox, form_.sourceData);
    auto* button1 = new QPushButton(QString::fromUtf8(kGeneratorOk), this);
    button1->setObjectName(QStringLiteral("Button1"));
    // The default button, so Enter in an edit runs the calculation.
    button1->setDefault(true);
    button1->setFixedWidth(32);
    connect(button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    // Closes the window without a calculation.
    auto* button2 = new QPushButton(QString::fromUtf8(kGeneratorCancel), this);
    button2->setObjectName(QStringLiteral("Button2"));
    connect(button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fieldRows = new QGridLayout(fieldBox);
    fieldRows->setContentsMargins(4, 0, 4, 2);
    fieldRows->setVerticalSpacing(2);
    fieldRows->addWidget(MakeLabel(fieldBox, kGeneratorFieldResistanceLabel), 0, 0);
    fieldRows->addWidget(edit2, 0, 1);
    fieldRows->addWidget(MakeLabel(fieldBox, kGeneratorFieldInductanceLabel), 1, 0);
    fieldRows->addWidget(edit3, 1, 1);

    auto* first = new QHBoxLayout;
    first->addWidget(MakeLabel(this, kGeneratorResistanceLabel));
    first->addStretch();
    first->addWidget(edit1);
    auto* last = new QHBoxLayout;
    last->addWidget(checkBox1);
    last->addStretch();
    last->addWidget(button1);
    last->addWidget(button2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 3, 2, 3);
    layout->setSpacing(3);
    layout->addLayout(first);
    layout->addWidget(fieldBox);
    layout->addStretch();
    layout->addLayout(last);
    // The fixed size comes first, and the font is then fitted to that size, since FitFontToWindow
    // reads size().
    setFixedSize(RoomForContents(this, QSize(219, 141)));
    FitFontToWindow(this, size());
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is made once and shown many times, so it is centred at every showing, after the
    // base handler.
    drive::ui::CentreOnScreen(this);
}

void TForm5::Button1Click()
{
    // The calculation reads form_, which the edits' connections have kept equal to the text on
    // screen; Guarded wraps the whole call, accept() included.
    Guarded(this, [this] {
        if (CalculateGeneratorMotor(form_, services_.data, services_.prompter, memo_, services_.windows)
            == CalculationEnd::Completed)
            accept();
    });
}

// Unlike TForm5 and TForm7 this dialog keeps the default window flags and is only resized, not
// fixed, so the user can resize it.
TForm6::TForm6(DcServices& services, DcForms& forms, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , forms_(forms)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QString::fromUtf8(kConverterMotorCaption));
    resize(329, 170);

    constexpr int kEditWidth = 44;
    auto* systemBox = new QGroupBox(QString::fromUtf8(kConverterGroupBox), this);
    systemBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* rows = new QGridLayout(systemBox);
    rows->setContentsMargins(4, 0, 4, 2);
    rows->setVerticalSpacing(2);
    rows->setColumnStretch(0, 1);
    rows->addWidget(MakeLabel(systemBox, kConverterEmfLabel), 0, 0);
    rows->addWidget(MakeFormEdit(systemBox, "Edit16", form_.edit16, kEditWidth), 0, 1);
    rows->addWidget(MakeLabel(systemBox, kConverterResistanceLabel), 1, 0);
    rows->addWidget(MakeFormEdit(systemBox, "Edit17", form_.edit17, kEditWidth), 1, 1);
    rows->addWidget(MakeLabel(systemBox, kTransformerLossLabel), 2, 0);
    rows->addWidget(MakeFormEdit(systemBox, "Edit18", form_.edit18, kEditWidth), 2, 1);
    // The ramp generator box takes the whole last row, across both the label and edit columns.
    rows->addWidget(MakeCheckBox(systemBox, "CheckBox1", kRampGeneratorBox, form_.rampGenerator), 3, 0, 1, 2);

    QToolButton* speedButton1 = MakeSpeedButton(this, "SpeedButton1", ButtonImage::Accept);
    QToolButton* speedButton2 = MakeSpeedButton(this, "SpeedButton2", ButtonImage::Cancel);
    connect(speedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(speedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(MakeCheckBox(this, "CheckBox2", kConverterSourceDataBox, form_.sourceData));
    bottom->addStretch();
    bottom->addWidget(speedButton1);
    bottom->addWidget(speedButton2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(systemBox);
    layout->addStretch();
    layout->addLayout(bottom);
    // The room is worked out once and used both for the font fit and for the starting size.
    const QSize room = RoomForContents(this, QSize(329, 170));
    FitFontToWindow(this, room);
    resize(room);
}

void TForm6::SpeedButton1Click()
{
    Guarded(this, [this] {
        // Refused inputs return before anything opens; otherwise TForm7 runs modally and this
        // window is accepted whatever TForm7's outcome, so cancelling the coefficients closes this
        // window too.
        if (!AcceptConverterInputs(form_, services_.data, services_.prompter))
            return;
        // Form7 makes the coefficient window on its first use and reuses it after that.
        forms_.Form7().exec();
        accept();
    });
}

void TForm6::SpeedButton2Click()
{
    reject();
}

// The reference to TForm6 is read at calculation time, not at construction, so a change made in
// TForm6 between showings is seen.
TForm7::TForm7(DcServices& services, drive::LineSink& memo, const TForm6& form6, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , memo_(memo)
    , form6_(form6)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QString::fromUtf8(kCoefficientCaption));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* inputBox = new QGroupBox(QString::fromUtf8(kCoefficientGroupBox), this);
    inputBox->setObjectName(QStringLiteral("GroupBox1"));
    // These edits are not made with MakeFormEdit: they get DecimalCommaFilter and write into form_
    // through the connections below, made here by hand.
    auto* edit1 = new CompactEdit(QString::fromStdString(form_.edit1), inputBox);
    edit1->setObjectName(QStringLiteral("Edit1"));
    auto* edit2 = new CompactEdit(QString::fromStdString(form_.edit2), inputBox);
    edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* edit : { edit1, edit2 }) {
        edit->setFixedWidth(56);
        drive::ui::DecimalCommaFilter::Install(edit);
    }
    connect(edit1, &QLineEdit::textChanged, this,
        [this](const QString& text) { form_.edit1 = text.toStdString(); });
    connect(edit2, &QLineEdit::textChanged, this,
        [this](const QString& text) { form_.edit2 = text.toStdString(); });
    auto* inputs = new QGridLayout(inputBox);
    inputs->setContentsMargins(8, 4, 8, 6);
    inputs->addWidget(MakeLabel(inputBox, kKiLabel), 0, 0, Qt::AlignRight);
    inputs->addWidget(edit1, 0, 1);
    inputs->addWidget(MakeLabel(inputBox, kKfLabel), 1, 0, Qt::AlignRight);
    inputs->addWidget(edit2, 1, 1);
    // Column 2 takes all the spare width, so the labels and edits stay together at the left.
    inputs->setColumnStretch(2, 1);

    QToolButton* speedButton1 = MakeSpeedButton(this, "SpeedButton1", ButtonImage::Calculate);
    QToolButton* speedButton2 = MakeSpeedButton(this, "SpeedButton2", ButtonImage::Cancel);
    connect(speedButton1, &QToolButton::clicked, this, &TForm7::SpeedButton1Click);
    connect(speedButton2, &QToolButton::clicked, this, &TForm7::SpeedButton2Click);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch();
    buttons->addWidget(speedButton1);
    buttons->addWidget(speedButton2);

    auto* left = new QVBoxLayout;
    left->addWidget(TableTitle(this, kKiTableTitle));
    left->addWidget(VariableLossTable(this));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(TableTitle(this, kKfTableTitle));
    right->addWidget(FormFactorTable(this));
    right->addSpacing(8);
    right->addWidget(inputBox);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(6);
    layout->addLayout(left);
    layout->addLayout(right);
    // As in TForm5, the size is fixed first and the font is then fitted to it.
    setFixedSize(RoomForContents(this, QSize(483, 428)));
    FitFontToWindow(this, size());
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    drive::ui::CentreOnScreen(this);
}

void TForm7::SpeedButton1Click()
{
    Guarded(this, [this] {
        // Uses TForm6's source-data flag rather than a flag of its own, so the choice made in the
        // converter window carries into this calculation.
        if (CalculateConverterMotor(
                form_, form6_.Form().sourceData, services_.data, services_.prompter, memo_, services_.windows)
            == CalculationEnd::Completed)
            accept();
    });
}

void TForm7::SpeedButton2Click()
{
    // reject ends the exec inside TForm6::SpeedButton1Click, which then accepts TForm6 as well.
    reject();
}

} // namespace dcdrive::ui
