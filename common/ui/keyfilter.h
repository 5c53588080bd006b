#pragma once

// The two key filters of the fields where a number is typed, over the core's key rule
// (common/keyfilter.h), for both programs and the comparison window.

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace drive::ui {

// The filter of a numeric field (a QLineEdit): each character a key press types goes through
// NumericKeyFilter (digits, the comma and backspace are typed; a point, the keypad's too, is
// typed as the comma; a minus sign, a letter is discarded with the system's beep). A paste
// (Ctrl+V, Shift+Insert) of a number is typed as PastedNumber makes it; any other paste is
// discarded with the beep. Keys that type nothing (arrows, Delete, Enter, Tab, Escape) and the
// other shortcuts with Ctrl keep their usual meaning.
class NumericFieldFilter : public QObject {
    Q_OBJECT
public:
    // Filters the key presses of `field`, which keeps the filter as a child.
    static NumericFieldFilter* Install(QLineEdit* field);

    // Whether a key press that is not a paste reaches the field as it was typed.
    static bool Accepts(const QKeyEvent& event);

signals:
    // A key press or paste was discarded (after the beep).
    void keyRejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

// The filter of a field that takes any text but holds a number (a grid's cell, a coefficient,
// a yearly setting): a typed point, the keypad's too, is typed as the comma, and a pasted text
// comes with its points as commas; every other key reaches the field.
class DecimalCommaFilter : public QObject {
    Q_OBJECT
public:
    // Filters the key presses of `field`, which keeps the filter as a child.
    static DecimalCommaFilter* Install(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace drive::ui
