/*
 * Shows the calculation trails of a TrailSource as a three-column tree of quantity, value and
 * unit, with buttons to copy them, save them as text and export them as CSV. Refresh pulls the
 * trails through the source's callback, enables the buttons only when there are trails, and
 * rebuilds the tree only when the trails' CSV text changed. Refresh runs at construction, on each
 * activation of the window and before each button's action, so every action works on the source's
 * latest trails. The window centres itself on its first show.
 */
#include "common/ui/trailwindow.h"

#include "common/cycletotals.h"
#include "common/ui/placement.h"
#include "common/ui/text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace drive::ui {
namespace {

// The colour of a stopped run's title and stop line.
const QColor kStoppedInk(176, 0, 0);

// The key that finds a run's or a stretch's row again after a refill.
QString RowKey(const QTreeWidgetItem* item)
{
    // The key is the first-column texts from the top row down, joined by line feeds; stretch "S1"
    // under run "Q" gives "Q\nS1". Two rows with the same text under the same parent share a key.
    QString key = item->text(0);
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        key = up->text(0) + QStringLiteral("\n") + key;
    return key;
}

} // namespace

TrailWindow::TrailWindow(TrailSource source, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , source_(std::move(source))
{
    setObjectName(QStringLiteral("TrailWindow"));
    setWindowTitle(Text(kTrailCaption));
    resize(560, 620);

    auto* column = new QVBoxLayout(this);

    noTrail_ = new QLabel(Text(kNoTrailYet), this);
    noTrail_->setObjectName(QStringLiteral("NoTrailYet"));
    noTrail_->setWordWrap(true);
    noTrail_->setStyleSheet(QStringLiteral("QLabel { background: #fff6d0; padding: 6px; }"));
    column->addWidget(noTrail_);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TrailTree"));
    tree_->setColumnCount(3);
    tree_->setHeaderLabels(
        { Text(kTrailQuantityHeading), Text(kTrailValueHeading), Text(kTrailUnitHeading) });
    tree_->setUniformRowHeights(true);
    tree_->setAlternatingRowColors(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->header()->setStretchLastSection(false);
    // The first column takes the spare width. Value and unit fit their contents, and with
    // stretchLastSection off the unit column does not grow.
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    column->addWidget(tree_, 1);

    auto* buttons = new QHBoxLayout;
    copyButton_ = new QPushButton(Text(kCopyTrailButton), this);
    copyButton_->setObjectName(QStringLiteral("CopyButton"));
    saveTextButton_ = new QPushButton(Text(kSaveTrailTextButton), this);
    saveTextButton_->setObjectName(QStringLiteral("SaveTextButton"));
    exportButton_ = new QPushButton(Text(kExportCsvButton), this);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    auto* close = new QPushButton(Text(kCloseButton), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(copyButton_, &QPushButton::clicked, this, &TrailWindow::CopyToClipboard);
    connect(saveTextButton_, &QPushButton::clicked, this, &TrailWindow::SaveText);
    connect(exportButton_, &QPushButton::clicked, this, &TrailWindow::ExportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveTextButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);

    // Fills the window with whatever the source has at construction.
    Refresh();
}

TrailWindow::~TrailWindow() = default;

void TrailWindow::Refresh()
{
    // Without a trails callback the window shows the empty state.
    std::vector<CalculationTrail> trails
        = source_.trails ? source_.trails() : std::vector<CalculationTrail> {};
    // The tree is refilled only when a run changed it, so that coming back to the window keeps
    // its scroll position and selection.
    const bool changed = TrailCsv(trails) != TrailCsv(trails_);
    // trails_ is replaced even when unchanged, so the buttons act on the objects just fetched.
    trails_ = std::move(trails);
    const bool any = !trails_.empty();
    noTrail_->setVisible(!any);
    // The three actions are disabled while there is nothing to act on.
    for (QPushButton* button : { copyButton_, saveTextButton_, exportButton_ })
        button->setEnabled(any);
    if (changed)
        FillTree();
}

void TrailWindow::FillTree()
{
    // The rows the user folded stay folded; every other row opens.
    QSet<QString> folded;
    // The folded rows are recorded before clear() deletes their items; only rows with children can
    // be folded.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            folded.insert(RowKey(*it));
    }
    tree_->clear();
    for (const CalculationTrail& trail : trails_) {
        // The run's and the stretches' headings span the columns, so that they show whole.
        QString title = Text(QuestionLine(trail.method));
        if (trail.stopped)
            title += QStringLiteral(" — ") + Text(kTrailStoppedMark);
        auto* run = new QTreeWidgetItem(tree_, { title });
        QFont bold = run->font(0);
        bold.setBold(true);
        run->setFont(0, bold);
        // Spanning the columns lets the run's title use the whole row width.
        run->setFirstColumnSpanned(true);
        if (trail.stopped)
            run->setForeground(0, kStoppedInk);
        for (const TrailStretch& stretch : trail.stretches) {
            auto* heading = new QTreeWidgetItem(run, { Text(TrailStretchHeading(stretch)) });
            heading->setFirstColumnSpanned(true);
            for (const TrailEntry& entry : stretch.entries) {
                // An entry that is not a quantity is a question: its first column shows
                // QuestionLine of its text, and its unit column stays empty.
                const bool quantity = entry.kind == TrailEntry::Kind::Quantity;
                auto* row = new QTreeWidgetItem(heading,
                    { Text(quantity ? entry.symbol : QuestionLine(entry.symbol)), Text(TrailValueText(entry)),
                        Text(quantity ? entry.unit : std::string()) });
                // Values are right-aligned so that their digits line up down the column.
                row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
                // A question's whole text, line breaks included, shows on hovering its row.
                if (!quantity)
                    row->setToolTip(0, Text(entry.symbol));
            }
        }
        // The stop row comes after all the stretches, as the run's last child.
        if (trail.stopped) {
            auto* stop = new QTreeWidgetItem(run, { Text(TrailStopText(trail)) });
            stop->setForeground(0, kStoppedInk);
            stop->setFirstColumnSpanned(true);
        }
    }
    // Every row with children opens unless its key was folded before, so a run new in this refill
    // shows expanded.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->childCount() > 0)
            (*it)->setExpanded(!folded.contains(RowKey(*it)));
    }
}

void TrailWindow::CopyToClipboard()
{
    // With no trails nothing is copied, and the clipboard keeps what it held.
    Refresh();
    if (!trails_.empty())
        QApplication::clipboard()->setText(Text(TrailsText(trails_)));
}

void TrailWindow::SaveText()
{
    Refresh();
    // Saving needs both trails and a saveText callback; without either, the click does nothing.
    if (!trails_.empty() && source_.saveText)
        source_.saveText(trails_);
}

void TrailWindow::ExportCsv()
{
    Refresh();
    if (!trails_.empty() && source_.exportCsv)
        source_.exportCsv(trails_);
}

bool TrailWindow::event(QEvent* event)
{
    // Refreshing on activation shows a run made while the window was in the background.
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    // Only the first Show centres the window; placed_ leaves later shows where the user put it.
    if (event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        CentreOnScreen(this);
    }
    // Every event, the handled ones included, still goes on to QWidget.
    return QWidget::event(event);
}

} // namespace drive::ui
