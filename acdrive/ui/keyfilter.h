#pragma once

#include "common/ui/keypressfilter.h"

class QKeyEvent;

namespace acdrive::ui {

// The key filter of the numeric fields: every character a key press types goes through the
// core's NumericKeyFilter (digits, the comma and backspace are typed; a point is typed as the
// comma; a minus sign, a letter is discarded with the system's beep); a paste is discarded too.
// Keys that type nothing (arrows, Delete, Enter, Tab, Escape) keep their usual meaning.
class NumericFieldFilter : public drive::ui::KeyPressFilter {
    Q_OBJECT
public:
    explicit NumericFieldFilter(QObject* parent = nullptr);

    // Filters the key presses of `field` (a QLineEdit), which keeps the filter as a child.
    static NumericFieldFilter* Install(QObject* field);

    // Whether the key press reaches the field.
    static bool Accepts(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The key filter of a cell editor of the tachogram editor's grid: a point is typed as the
// comma (GridCellKeyFilter); every other key reaches the editor.
class GridCellFilter : public QObject {
    Q_OBJECT
public:
    explicit GridCellFilter(QObject* parent = nullptr);

    // Filters the key presses of `editor`, which keeps the filter as a child.
    static GridCellFilter* Install(QObject* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace acdrive::ui
