#pragma once

// The key filters of the AC program's number entry: every numeric text field (the motor
// window's fields and the number dialog) and the cells of the tachogram editor's grid.

namespace acdrive {

// The character a backspace key press types.
constexpr char32_t kBackspaceKey = U'\b';

// What becomes of a key press.
enum class KeyVerdict {
    Accept, // the key reaches the field
    Comma, // a point typed as the decimal separator: the field gets the comma instead
    Beep, // the key is discarded and the system's default beep sounds
};

// The digits 0 .. 9, the comma and backspace pass; the point is typed as the comma; every other
// character is discarded with a beep. `key` is the character the key press types; keys that
// type nothing (arrows, Delete) do not pass through the filter.
KeyVerdict NumericKeyFilter(char32_t key);

// A cell of the editor's grid takes any text; only the point is typed as the comma, the
// decimal separator the grid's numbers use.
KeyVerdict GridCellKeyFilter(char32_t key);

} // namespace acdrive
