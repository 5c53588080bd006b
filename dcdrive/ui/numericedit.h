#pragma once

#include "common/ui/keypressfilter.h"

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace dcdrive::ui {

// The key filter of the DC program's numeric edits: every typed character goes through
// DcKeyFilter; a full stop is entered as the comma, a refused character is discarded and the
// system's default beep sounds. Backspace, Delete, keys that move between controls (Tab, Enter,
// Escape) or type nothing (arrows) and the shortcuts with Ctrl pass.
class DcKeyFilterObject : public drive::ui::KeyPressFilter {
    Q_OBJECT
public:
    explicit DcKeyFilterObject(QObject* parent = nullptr)
        : KeyPressFilter(&DcKeyFilterObject::Accepts, parent)
    {
    }

    // Puts the filter on an edit (the edit owns it).
    static void Install(QLineEdit* edit);

    // Whether the key press reaches the edit as it was typed.
    static bool Accepts(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The filter of a field that takes any text but holds a number (a cell of the load diagram
// grid, a coefficient): a typed full stop is entered as the decimal comma; every other key
// passes.
class DecimalCommaFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Puts the filter on a field (the field owns it).
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace dcdrive::ui
