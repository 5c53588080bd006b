/*
 * A separate top-level window showing a check table: an explanation label above a read-only table
 * whose contents come from the function given at construction. The table is rebuilt from that
 * function each time the window is shown and each time it becomes the active window, so it follows
 * data changed elsewhere without any notification.
 */
#include "common/ui/checkwindow.h"

#include "common/ui/text.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drive::ui {

CheckWindow::CheckWindow(std::function<CheckTable()> table, const std::string& explanation, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , source_(std::move(table))
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("Проверка"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(Text(explanation), this);
    note->setObjectName(QStringLiteral("CheckNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("CheckTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    resize(900, 560);
}

void CheckWindow::Refresh()
{
    const CheckTable table = source_();
    // clear() drops every item and header label, so cells from an earlier, larger table do not
    // remain.
    table_->clear();
    table_->setColumnCount(static_cast<int>(table.columns.size()));
    QStringList headings;
    for (const std::string& c : table.columns)
        headings << Text(c);
    table_->setHorizontalHeaderLabels(headings);
    table_->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const CheckTableRow& row = table.rows[static_cast<std::size_t>(r)];
        // A row with fewer cells than there are columns leaves the rest empty; cells beyond the
        // column count are not shown.
        for (int c = 0; c < table_->columnCount() && c < static_cast<int>(row.cells.size()); ++c) {
            auto* item = new QTableWidgetItem(Text(row.cells[static_cast<std::size_t>(c)]));
            if (row.heading) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // Flagged rows are drawn in dark red and heading rows in bold; a row may be both.
            if (row.flagged)
                item->setForeground(QColor(180, 0, 0));
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
}

void CheckWindow::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

bool CheckWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Refresh();
    return QWidget::event(event);
}

} // namespace drive::ui
