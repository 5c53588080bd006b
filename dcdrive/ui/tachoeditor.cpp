/*
 * Builds the load diagram editor: a chart above a grid widget, with a row of six tool buttons
 * below. The core text grid grid_ holds the data and the QTableWidget only mirrors it, so widget
 * cell (r, c) is grid cell (r + 1, c + 1); grid row 0 and column 0 are the header texts. Typing
 * flows from the widget through CellEdited into grid_. Loads, resets and EditGrid push grid_ back
 * through RefreshGrid, whose refreshing_ flag keeps those writes from coming back as edits.
 * Drawing runs DrawTachogram on grid_ and shows the result in the chart, and savedGrid_ keeps the
 * grid as last saved or loaded so DiagramChanged can compare cell by cell.
 */
#include "dcdrive/ui/tachoeditor.h"

#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"
#include "dcdrive/calc/commands.h"
#include "dcdrive/data/windowtexts.h"
#include "dcdrive/ui/controls.h"
#include "dcdrive/ui/messageboxes.h"
#include "dcdrive/ui/tachochart.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace dcdrive::ui {
namespace {

// Point rows the grid shows without scrolling.
constexpr int kVisibleRows = 8;
// Column widths of the grid in pixels, columns 0 .. 5; every row is 24 pixels high.
constexpr std::array<int, kTachoGridColumns> kTachoColumnWidths = { 75, 75, 90, 120, 90, 160 };
constexpr int kTachoRowHeight = 24;

// The editor of a cell hands every change to the grid at once, so a button pressed while a cell
// is being typed in works on what the cell shows; a full stop typed into it becomes the comma.
class LiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only a line edit gets the live commits, the comma filter and the Esc handling; any other
    // editor the base class makes is returned unchanged.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            drive::ui::DecimalCommaFilter::Install(line);
            // createEditor is const, but commitData is a signal of the delegate, so emitting it
            // needs a non-const pointer.
            auto* self = const_cast<LiveCellDelegate*>(this);
            // Each keystroke commits the line's text to the model, which raises cellChanged and so
            // reaches CellEdited and grid_ before the editor closes.
            QObject::connect(
                line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
            // Esc gives the cell back the text it had before the editor opened: the live
            // commits above have already put the typing into the grid.
            const QPersistentModelIndex cell(index);
            // Read before the first live commit, so it is the text the cell had when editing
            // began.
            const QVariant before = index.data(Qt::EditRole);
            // The connection's context is the line edit, so it is dropped when that editor is
            // destroyed and never acts for a later editor.
            QObject::connect(self, &QAbstractItemDelegate::closeEditor, line,
                [line, cell, before](QWidget* closed, QAbstractItemDelegate::EndEditHint hint) {
                    // The base delegate closes with RevertModelCache on Esc; Enter and focus loss
                    // use other hints and keep the typed text that was already committed.
                    if (closed == line && hint == QAbstractItemDelegate::RevertModelCache && cell.isValid())
                        const_cast<QAbstractItemModel*>(cell.model())->setData(cell, before, Qt::EditRole);
                });
        }
        return editor;
    }
};

// Paints the header text of the grid's top left cell on the table's corner button.
class CornerCaption : public QObject {
public:
    // Parented to the corner button, so the caption is deleted together with it.
    CornerCaption(QAbstractButton* corner, QString text, const QFont& font)
        : QObject(corner)
        , text_(std::move(text))
        , font_(font)
    {
        corner->installEventFilter(this);
    }

protected:
    // Every event except paint goes on to the button; returning true for paint replaces the
    // button's own drawing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QAbstractButton*>(watched);
        QStyleOptionHeader option;
        option.initFrom(corner);
        // The style measures the text with the fitted header font, not with the button's own font.
        option.fontMetrics = QFontMetrics(font_);
        option.rect = corner->rect();
        option.text = text_;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        QPainter painter(corner);
        painter.setFont(font_);
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }

private:
    QString text_;
    QFont font_;
};

} // namespace

// savedGrid_ copies the fresh grid_, which the header declares before it, so DiagramChanged is
// false until something changes. The widget has one column fewer than the grid because grid column
// 0 becomes the row header.
TForm4::TForm4(DcServices& services, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , grid_(MakeTachoGrid())
    , savedGrid_(grid_)
    , chart1_(new TachogramChart(TachogramChart::SpeedAxis::Fixed, this))
    , stringGrid1_(new QTableWidget(kTachoPointRows, kTachoGridColumns - 1, this))
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QString::fromUtf8(kTachoEditorCaption));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(640, 545);

    stringGrid1_->setObjectName(QStringLiteral("StringGrid1"));
    stringGrid1_->setItemDelegate(new LiveCellDelegate(stringGrid1_));
    stringGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    stringGrid1_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    stringGrid1_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* top = stringGrid1_->horizontalHeader();
    QHeaderView* left = stringGrid1_->verticalHeader();
    for (QHeaderView* header : { top, left }) {
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    top->setFixedHeight(kTachoRowHeight);
    left->setMinimumSectionSize(kTachoRowHeight);
    left->setDefaultSectionSize(kTachoRowHeight);
    // The row header plays the role of grid column 0, so it takes that column's width, 75 pixels.
    left->setFixedWidth(kTachoColumnWidths[0]);
    // Widget column c - 1 gets the width of grid column c: widget column 0 is 75 pixels wide and
    // widget column 4 is 160.
    for (int column = 1; column < kTachoGridColumns; ++column)
        stringGrid1_->setColumnWidth(column - 1, kTachoColumnWidths[static_cast<std::size_t>(column)]);
    QStringList headers;
    for (int column = 1; column < kTachoGridColumns; ++column)
        headers.append(QString::fromStdString(grid_.Cell(0, column)));
    stringGrid1_->setHorizontalHeaderLabels(headers);
    QStringList pointNumbers;
    for (int row = 1; row <= kTachoPointRows; ++row)
        pointNumbers.append(QString::fromStdString(grid_.Cell(row, 0)));
    stringGrid1_->setVerticalHeaderLabels(pointNumbers);
    // The height covers the header row plus eight point rows: 24 × 9 = 216 pixels plus both frame
    // edges. Any further rows scroll.
    stringGrid1_->setFixedHeight(kTachoRowHeight * (kVisibleRows + 1) + 2 * stringGrid1_->frameWidth());
    stringGrid1_->setTextElideMode(Qt::ElideNone);
    stringGrid1_->setWordWrap(false);
    // The headers keep their widths; their font narrows where a text would be cut off.
    const int headerMargin = 2 * top->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    // The test passes only when every header text, including the corner text of grid column 0,
    // fits its column width with the margin added.
    top->setFont(FittingFont(top->font(), [&](const QFont& font) {
        const QFontMetrics metrics(font);
        for (int column = 0; column < kTachoGridColumns; ++column) {
            const QString text = QString::fromStdString(grid_.Cell(0, column));
            if (metrics.horizontalAdvance(text) + headerMargin
                > kTachoColumnWidths[static_cast<std::size_t>(column)])
                return false;
        }
        return true;
    }));
    left->setFont(top->font());
    // If no corner button is found, the corner stays without a caption.
    if (auto* corner = stringGrid1_->findChild<QAbstractButton*>())
        new CornerCaption(corner, QString::fromStdString(grid_.Cell(0, 0)), top->font());
    // No items exist yet, so this call creates all of them.
    RefreshGrid();
    // The selection starts on the first cell without counting as a selection by the user.
    stringGrid1_->setCurrentCell(0, 0);
    // setText in RefreshGrid raises this signal too; CellEdited ignores those calls through
    // refreshing_.
    connect(stringGrid1_, &QTableWidget::cellChanged, this, &TForm4::CellEdited);
    // Drawn once the selection has moved: the draw may show a message box, which must not run
    // inside the grid's mouse handling.
    connect(stringGrid1_, &QTableWidget::currentCellChanged, this, &TForm4::StringGrid1SelectCell,
        Qt::QueuedConnection);

    QToolButton* speedButton4 = MakeSpeedButton(this, "SpeedButton4", ButtonImage::Chart, kHintDraw);
    QToolButton* speedButton3 = MakeSpeedButton(this, "SpeedButton3", ButtonImage::Reset, kHintReset);
    QToolButton* speedButton2
        = MakeSpeedButton(this, "SpeedButton2", ButtonImage::OpenDiagram, kHintLoadDiagrams);
    QToolButton* speedButton1
        = MakeSpeedButton(this, "SpeedButton1", ButtonImage::SaveDiagram, kHintSaveDiagrams);
    QToolButton* speedButton5
        = MakeSpeedButton(this, "SpeedButton5", ButtonImage::SavePicture, kHintSavePicture);
    QToolButton* speedButton6 = MakeSpeedButton(this, "SpeedButton6", ButtonImage::Accept, kHintAccept);
    connect(speedButton4, &QToolButton::clicked, this, &TForm4::SpeedButton4Click);
    connect(speedButton3, &QToolButton::clicked, this, &TForm4::SpeedButton3Click);
    connect(speedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
    connect(speedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(speedButton5, &QToolButton::clicked, this, &TForm4::SpeedButton5Click);
    connect(speedButton6, &QToolButton::clicked, this, &TForm4::SpeedButton6Click);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch();
    // The stretch pushes the buttons to the right, in the order 4, 3, 2, 1, 5, 6, which differs
    // from their numbering.
    for (QToolButton* button :
        { speedButton4, speedButton3, speedButton2, speedButton1, speedButton5, speedButton6 })
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // The chart takes the remaining height because the grid's height is fixed.
    layout->addWidget(chart1_, 1);
    layout->addWidget(stringGrid1_);
    layout->addLayout(buttons);
}

// On every show the chart is replaced by the accepted diagram, which discards anything drawn
// before the dialog was hidden.
void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The chart opens on the diagram the calculations use, not empty until a button is pressed.
    const TachoChart accepted = AcceptedTachoChart(services_.data);
    if (accepted.points.empty())
        chart1_->ClearSeries();
    else
        chart1_->Show(accepted);
    drive::ui::CentreOnScreen(this);
}

// Refresh's destructor runs on a normal return and during unwinding alike, so the widget always
// ends up matching grid_.
void TForm4::EditGrid(const std::function<void(drive::TextGrid&)>& edit)
{
    struct Refresh {
        TForm4* form;
        ~Refresh() { form->RefreshGrid(); }
    } refresh { this };
    edit(grid_);
}

// Loaded counts as saved and is redrawn; a read error is only redrawn, since the grid may now hold
// part of a file; a cancelled load changes nothing else.
void TForm4::SpeedButton2Click()
{
    Guarded(this, [this] {
        drive::DiagramLoad load = drive::DiagramLoad::Cancelled;
        EditGrid([&](drive::TextGrid& grid) {
            load = LoadTachoFile(grid, services_.dialogs, services_.prompter);
        });
        if (load == drive::DiagramLoad::Loaded)
            NoteDiagramSaved();
        if (load == drive::DiagramLoad::Loaded || load == drive::DiagramLoad::ReadError)
            Redraw();
    });
}

void TForm4::SpeedButton1Click()
{
    SaveDiagram();
}

// written stays false unless SaveTachoFile returned true. The saved snapshot is taken outside
// Guarded, after the save.
bool TForm4::SaveDiagram()
{
    bool written = false;
    Guarded(
        this, [this, &written] { written = SaveTachoFile(grid_, services_.dialogs, services_.prompter); });
    if (written)
        NoteDiagramSaved();
    return written;
}

// The first differing cell decides; headers are compared too.
bool TForm4::DiagramChanged() const
{
    for (int row = 0; row < grid_.rowCount(); ++row) {
        for (int column = 0; column < grid_.columnCount(); ++column) {
            if (grid_.Cell(row, column) != savedGrid_.Cell(row, column))
                return true;
        }
    }
    return false;
}

// savedGrid_ is left as it was, so DiagramChanged compares the reset grid with the last saved or
// loaded diagram.
void TForm4::SpeedButton3Click()
{
    chart1_->ClearSeries();
    ResetTachoGrid(grid_);
    RefreshGrid();
}

void TForm4::SpeedButton4Click()
{
    Guarded(this, [this] { Redraw(); });
}

// A cancelled dialog or an empty name saves nothing.
void TForm4::SpeedButton5Click()
{
    Guarded(this, [this] {
        const std::optional<std::string> name = services_.dialogs.GetSaveFileName(kChartPictureFilter);
        if (!name || name->empty())
            return;
        SaveChartPicture(*name, chart1_->PictureBytes(), services_.prompter);
    });
}

// When AcceptTachogram returns false the dialog stays open with the grid as typed.
void TForm4::SpeedButton6Click()
{
    Guarded(this, [this] {
        if (AcceptTachogram(grid_, services_.data, services_.prompter))
            accept();
    });
}

void TForm4::StringGrid1SelectCell()
{
    Guarded(this, [this] { Redraw(); });
}

// When DrawTachogram gives nullopt, the chart keeps what it showed before.
void TForm4::Redraw()
{
    if (const std::optional<TachoChart> drawn = DrawTachogram(grid_, services_.data, services_.prompter))
        chart1_->Show(*drawn);
}

// Only cells whose text differs are set, so unchanged cells raise no cellChanged; missing items
// are created.
void TForm4::RefreshGrid()
{
    refreshing_ = true;
    for (int row = 1; row <= kTachoPointRows; ++row) {
        for (int column = 1; column < kTachoGridColumns; ++column) {
            const QString text = QString::fromStdString(grid_.Cell(row, column));
            if (QTableWidgetItem* item = stringGrid1_->item(row - 1, column - 1)) {
                if (item->text() != text)
                    item->setText(text);
            } else {
                stringGrid1_->setItem(row - 1, column - 1, new QTableWidgetItem(text));
            }
        }
    }
    refreshing_ = false;
}

// Widget (0, 0) is written to grid cell (1, 1), the first point's first value column.
void TForm4::CellEdited(int row, int column)
{
    if (refreshing_)
        return;
    if (QTableWidgetItem* item = stringGrid1_->item(row, column))
        grid_.SetCell(row + 1, column + 1, item->text().toStdString());
}

} // namespace dcdrive::ui
