#include "acdrive/ui/tachowindow.h"

#include "acdrive/calc/commands.h"
#include "acdrive/data/windowtexts.h"
#include "acdrive/ui/artwork.h"
#include "acdrive/ui/messageboxes.h"
#include "acdrive/ui/picturefiles.h"
#include "acdrive/ui/secondgraph.h"
#include "acdrive/ui/tachochart.h"
#include "common/ui/keyfilter.h"
#include "common/ui/placement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace acdrive::ui {
namespace {

constexpr int kChartWidth = 605;
constexpr int kChartHeight = 323;
constexpr int kButtonSize = 32;
// Column widths of the grid in pixels, columns 0 .. 5.
constexpr std::array<int, kDiagramGridColumns> kColumnWidths = { 65, 70, 85, 120, 90, 150 };

} // namespace

// The cell editors of the grid: each types a point as the comma, and the one open can be
// committed from outside the grid (before a button of the window acts).
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            drive::ui::DecimalCommaFilter::Install(line);
        open_ = editor;
        return editor;
    }

    // Takes the open editor's text into its cell and closes the editor.
    void Commit()
    {
        QWidget* editor = open_;
        open_ = nullptr;
        // An editor the grid has closed already is hidden until it is deleted.
        if (!editor || editor->isHidden())
            return;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    mutable QPointer<QWidget> open_;
};

// The grid: keyboard moves never land on the point-number column, which only labels the rows.
// Tab from the last column goes to the next row's first value, Shift+Tab from the first value
// to the previous row's last column, and Home or the left arrow stop at the first value.
class DiagramTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        QModelIndex next = QTableWidget::moveCursor(action, modifiers);
        if (!next.isValid() || next.column() != 0)
            return next;
        const int last = columnCount() - 1;
        switch (action) {
        case MoveNext:
            // Wrapped onto the label of the next row (or of the first row after the last).
            return model()->index(next.row(), 1);
        case MovePrevious:
            if (current.isValid() && current.row() > 0)
                return model()->index(current.row() - 1, last);
            return current;
        default:
            return model()->index(next.row(), 1);
        }
    }
};

TForm2::TForm2(AcServices& services, std::function<int()> whatIsGraph, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , services_(services)
    , data_(services.data)
    , whatIsGraph_(std::move(whatIsGraph))
    , grid_(NewDiagramGrid())
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QString::fromUtf8(kEditorCaption));
    setWindowIcon(ProgramIcon());
    setFixedSize(612, 489);
}

void TForm2::EnsureBuilt()
{
    if (chartArea_)
        return;
    chartArea_ = new QWidget(this);
    chartArea_->setGeometry(3, 2, kChartWidth, kChartHeight);

    gradient_ = new QCheckBox(QString::fromUtf8(kGradientCheck), chartArea_);
    gradient_->setObjectName(QStringLiteral("CheckBox1"));
    gradient_->setChecked(true);
    gradient_->adjustSize();
    gradient_->move(kChartWidth - gradient_->width() - 8, kChartHeight - gradient_->height() - 4);
    connect(gradient_, &QCheckBox::clicked, this, &TForm2::CheckBox1Click);

    errorPanel_ = new QGroupBox(QString::fromUtf8(kErrorPanel), chartArea_);
    errorPanel_->setObjectName(QStringLiteral("GroupBox2"));
    errorPanel_->setAutoFillBackground(true);
    QPalette red = errorPanel_->palette();
    red.setColor(QPalette::Window, QColor(230, 40, 40));
    red.setColor(QPalette::WindowText, Qt::white);
    errorPanel_->setPalette(red);
    errorPanel_->setGeometry(122, 110, 360, 100);
    auto* panelColumn = new QVBoxLayout(errorPanel_);
    auto* message = new QLabel(QString::fromUtf8(kErrorPanelText), errorPanel_);
    message->setObjectName(QStringLiteral("Label12"));
    message->setAlignment(Qt::AlignCenter);
    panelColumn->addWidget(message);
    auto* ok = new QPushButton(QString::fromUtf8(kErrorPanelOk), errorPanel_);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setPalette(QPalette());
    ok->setFixedWidth(80);
    panelColumn->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &TForm2::Button1Click);
    errorPanel_->hide();

    table_ = new DiagramTable(kDiagramShownRows, kDiagramGridColumns, this);
    table_->setObjectName(QStringLiteral("StringGrid1"));
    table_->setGeometry(3, kChartHeight + 6, kChartWidth, 489 - kChartHeight - 6 - kButtonSize - 8);
    // The grid's narrow columns take a slightly smaller type.
    QFont gridFont = table_->font();
    gridFont.setPixelSize(11);
    table_->setFont(gridFont);
    table_->horizontalHeader()->setFont(gridFont);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->horizontalHeader()->setMinimumSectionSize(20);
    for (int column = 0; column < kDiagramGridColumns; ++column) {
        table_->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromStdString(grid_.Cell(0, column))));
        table_->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
    }
    table_->horizontalHeader()->setStretchLastSection(true);
    cellDelegate_ = new GridCellDelegate(table_);
    table_->setItemDelegate(cellDelegate_);
    table_->viewport()->installEventFilter(this);
    connect(table_, &QTableWidget::itemChanged, this, &TForm2::CellEdited);
    connect(table_, &QTableWidget::currentCellChanged, this,
        [this](int row, int column) { CurrentCellChanged(row, column); });
    connect(table_, &QTableWidget::cellClicked, this, &TForm2::CellClicked);
    ShowGrid();

    AddButton(0, "SpeedButton4", kHintBuild, static_cast<int>(Glyph::Build), &TForm2::SpeedButton4Click);
    AddButton(1, "SpeedButton5", kHintReset, static_cast<int>(Glyph::Reset), &TForm2::SpeedButton5Click);
    AddButton(
        2, "SpeedButton1", kHintOpenDiagram, static_cast<int>(Glyph::OpenFile), &TForm2::SpeedButton1Click);
    AddButton(3, "SpeedButton2", kHintSaveDiagram, static_cast<int>(Glyph::SaveDiagram),
        &TForm2::SpeedButton2Click);
    AddButton(4, "SpeedButton3", kHintSavePicture, static_cast<int>(Glyph::SavePicture),
        &TForm2::SpeedButton3Click);
    AddButton(5, "SpeedButton6", kHintAccept, static_cast<int>(Glyph::Accept), &TForm2::SpeedButton6Click);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();
    if (errorPanelPending_)
        ShowErrorPanel();
}

TForm2::~TForm2() = default;

QToolButton* TForm2::AddButton(
    int index, const char* name, const char* hint, int glyph, void (TForm2::*handler)())
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(hint));
    button->setIcon(GlyphIcon(static_cast<Glyph>(glyph)));
    button->setIconSize(QSize(24, 24));
    button->setGeometry(6 + index * (kButtonSize + 4), 489 - kButtonSize - 4, kButtonSize, kButtonSize);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

TachogramChart& TForm2::chart()
{
    EnsureBuilt();
    if (!chart_) {
        chart_ = new TachogramChart(TachogramChart::Look::Editor, chartArea_);
        chart_->setObjectName(QStringLiteral("Chart1"));
        chart_->setGeometry(0, 0, kChartWidth, kChartHeight);
        chart_->SetGradientVisible(gradient_->isChecked());
        chart_->show();
        chart_->lower();
    }
    return *chart_;
}

void TForm2::ShowGrid()
{
    if (!table_)
        return;
    showingGrid_ = true;
    for (int row = 1; row <= kDiagramShownRows; ++row) {
        for (int column = 0; column < kDiagramGridColumns; ++column) {
            const QString text = QString::fromStdString(grid_.Cell(row, column));
            QTableWidgetItem* item = table_->item(row - 1, column);
            if (!item) {
                item = new QTableWidgetItem;
                if (column == 0) {
                    item->setFlags(Qt::ItemIsEnabled);
                    item->setBackground(palette().button());
                }
                table_->setItem(row - 1, column, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
    }
    showingGrid_ = false;
    shownRows_ = CurrentDiagramRows(data_);
}

void TForm2::CommitEdit()
{
    if (cellDelegate_)
        cellDelegate_->Commit();
}

void TForm2::CurrentCellChanged(int row, int column)
{
    // A click on a point number moves on to the row's first value: what is typed then goes
    // into the time column instead of nowhere.
    if (row >= 0 && column == 0) {
        table_->setCurrentCell(row, 1);
        return;
    }
    if (row >= 0 && column >= 0)
        StringGrid1Click();
}

void TForm2::CellClicked(int row, int column)
{
    // A click that moved to another cell has run the completion on the move.
    if (cellAtPress_ == QPoint(column, row))
        StringGrid1Click();
}

void TForm2::CellEdited(QTableWidgetItem* item)
{
    if (!showingGrid_ && item->column() > 0) {
        grid_.SetCell(item->row() + 1, item->column(), item->text().toStdString());
        diagramChanged_ = true;
    }
}

void TForm2::RunGridOperation(const std::function<bool()>& operation)
{
    bool read = true;
    // The grid shows what the operation stored before an error, also behind the error box.
    const bool completed = Guarded(this, [&] {
        try {
            read = operation();
        } catch (...) {
            ShowGrid();
            throw;
        }
    });
    if (completed)
        ShowGridRead(read);
}

void TForm2::ShowGridRead(bool gridRead)
{
    ShowGrid();
    if (!gridRead)
        ShowErrorPanel();
    DrawTacho();
}

void TForm2::Open()
{
    EnsureBuilt();
    if (!placed_) {
        placed_ = true;
        drive::ui::CentreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TForm2::FormActivate()
{
    RunGridOperation([this] {
        DiagramToGrid(data_, grid_);
        return GridToDiagram(grid_, data_);
    });
}

void TForm2::DrawTacho()
{
    // Not opened yet: the chart is drawn when the window is opened.
    if (!chart_ && isHidden())
        return;
    TachogramChart& c = chart();
    DrawSpeed(c, data_);
    DrawSecondGraph(c, data_, whatIsGraph_ ? whatIsGraph_() : 0);
}

void TForm2::ShowErrorPanel()
{
    if (!errorPanel_) {
        errorPanelPending_ = true;
        return;
    }
    errorPanelPending_ = false;
    errorPanel_->show();
    errorPanel_->raise();
}

void TForm2::StringGrid1Click()
{
    RunGridOperation([this] { return CompleteGridRows(grid_, data_); });
}

void TForm2::CheckBox1Click()
{
    chart().SetGradientVisible(gradient_->isChecked());
}

void TForm2::Button1Click()
{
    errorPanel_->hide();
}

void TForm2::SpeedButton4Click()
{
    CommitEdit();
    bool read = true;
    RunGridOperation([this, &read] {
        read = GridToDiagram(grid_, data_);
        return true;
    });
    // The chart shows what was read; the error box names the cell at fault.
    if (!read)
        Guarded(this, [this] { ThrowFirstBadCell(grid_); });
}

void TForm2::SpeedButton5Click()
{
    CommitEdit();
    ResetDiagram(grid_, data_);
    diagramChanged_ = true;
    ShowGrid();
    TachogramChart& c = chart();
    c.ClearSpeed();
    c.ClearLoad();
    c.Refresh();
}

void TForm2::SpeedButton1Click()
{
    CommitEdit();
    // A cancelled dialog leaves the grid as it was; a file read into it is the diagram now.
    const drive::TextGrid before = grid_;
    RunGridOperation([this] { return OpenDiagramFile(grid_, data_, services_.dialogs, services_.prompter); });
    for (int row = 1; row < grid_.rowCount(); ++row) {
        for (int column = 1; column < grid_.columnCount(); ++column) {
            if (grid_.Cell(row, column) != before.Cell(row, column)) {
                diagramChanged_ = false;
                return;
            }
        }
    }
}

void TForm2::SpeedButton2Click()
{
    SaveDiagram();
}

bool TForm2::SaveDiagram()
{
    CommitEdit();
    bool written = false;
    Guarded(
        this, [this, &written] { written = SaveDiagramGrid(grid_, services_.dialogs, services_.prompter); });
    if (written)
        diagramChanged_ = false;
    return written;
}

void TForm2::SpeedButton3Click()
{
    CommitEdit();
    const QString name = AskPictureName(services_.dialogs);
    if (!name.isEmpty())
        SavePicture(chart(), name, services_.prompter);
}

void TForm2::SpeedButton6Click()
{
    CommitEdit();
    bool accepted = false;
    RunGridOperation([this, &accepted] {
        accepted = AcceptDiagramGrid(grid_, data_);
        return true;
    });
    if (accepted)
        close();
    else
        Guarded(this, [this] { ThrowFirstBadCell(grid_); }); // the editor stays open
}

bool TForm2::event(QEvent* event)
{
    // Back from another window that changed the diagram (the main window's sample or load):
    // the grid shows the new diagram before the user can write the old one back over it.
    if (event->type() == QEvent::WindowActivate && table_ && isVisible()
        && CurrentDiagramRows(data_) != shownRows_)
        FormActivate();
    return QWidget::event(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (table_ && watched == table_->viewport() && event->type() == QEvent::MouseButtonPress)
        cellAtPress_ = QPoint(table_->currentColumn(), table_->currentRow());
    return QWidget::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    QWidget::showEvent(event);
    chart();
}

void TForm2::hideEvent(QHideEvent* event)
{
    CommitEdit();
    QWidget::hideEvent(event);
}

} // namespace acdrive::ui
