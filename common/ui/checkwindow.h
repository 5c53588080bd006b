#pragma once

#include "common/energybalance.h"

#include <QWidget>
#include <functional>

class QLabel;
class QTableWidget;

namespace drive::ui {

// "Проверка": the program's check view (drive::CheckTable) in a table, headings in bold and the
// rows of a broken invariant flagged in red, under a line that says what the check means.
// Non-modal; it asks the program for the table again whenever it is shown or becomes active.
class CheckWindow : public QWidget {
    Q_OBJECT
public:
    // `table` is the program's core operation; `explanation` the line above the table.
    CheckWindow(std::function<CheckTable()> table, const std::string& explanation, QWidget* parent = nullptr);

    // Asks the program for the table again and shows it.
    void Refresh();

    QTableWidget& table() { return *table_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::function<CheckTable()> source_;
    QTableWidget* table_ = nullptr;
};

} // namespace drive::ui
