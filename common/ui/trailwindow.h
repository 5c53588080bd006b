#pragma once

#include "common/trail.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace drive::ui {

// What a program gives its trail window.
struct TrailSource {
    // The trails of the last run of each method (or system), in menu order (the program's core
    // operation).
    std::function<std::vector<CalculationTrail>()> trails;
    // The text save and the CSV export: the trails saved with the program's save dialog and
    // messages.
    std::function<void(const std::vector<CalculationTrail>&)> saveText;
    std::function<void(const std::vector<CalculationTrail>&)> exportCsv;
};

// "Ход расчета": the last run of each method (or system) as a tree, run → stretch → its
// quantities and answers with value and unit in the order computed; a stopped run ends with its
// stop text. Buttons copy the whole trail to the clipboard as text (TrailsText), save it as text
// or export it as CSV. Non-modal; the program calls Refresh when a run ends, and the window
// refreshes itself whenever it becomes active.
class TrailWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrailWindow(TrailSource source, QWidget* parent = nullptr);
    ~TrailWindow() override;

    // Asks the program for the trails again and shows them; stretches the user folded stay folded.
    void Refresh();

    const std::vector<CalculationTrail>& trails() const { return trails_; }
    QTreeWidget& tree() { return *tree_; }

    // The buttons.
    void CopyToClipboard();
    void SaveText();
    void ExportCsv();

protected:
    bool event(QEvent* event) override;

private:
    void FillTree();

    TrailSource source_;
    std::vector<CalculationTrail> trails_;
    QLabel* noTrail_;
    QTreeWidget* tree_;
    QPushButton* copyButton_;
    QPushButton* saveTextButton_;
    QPushButton* exportButton_;
    bool placed_ = false;
};

} // namespace drive::ui
