#pragma once

// The key rule of every field where a number is typed, in both programs: the numeric fields
// (motor data, the number question, the systems' inputs) and the fields that take any text but
// hold a number (the grids' cells, the coefficients, the yearly settings).

#include <optional>
#include <string>

namespace drive {

// The character a backspace key press types.
constexpr char32_t kBackspaceKey = U'\b';

// What becomes of a key press.
enum class KeyVerdict {
    Accept, // the key reaches the field
    Comma, // a point typed as the decimal separator: the field gets the comma instead
    Beep, // the key is discarded and the system's default beep sounds
};

// A numeric field: the digits 0 .. 9, the comma and backspace pass; the point is typed as the
// comma; every other character (minus sign, exponent, blank, letter) is discarded with a beep.
// `key` is the character the key press types; keys that type nothing (arrows, Delete) do not
// pass through the rule.
KeyVerdict NumericKeyFilter(char32_t key);

// A field that takes any text but holds a number: only the point is typed as the comma, the
// decimal separator the numbers are read with.
KeyVerdict DecimalCommaKeyFilter(char32_t key);

// What a numeric field takes of a pasted text (UTF-8): the text without the blanks around it
// and with each point as the comma, when every character then passes NumericKeyFilter;
// nullopt (discarded with a beep) otherwise, the empty text included.
std::optional<std::string> PastedNumber(const std::string& text);

// What a field that holds a number takes of a pasted text: the text with each point as the
// comma.
std::string PastedDecimalText(std::string text);

} // namespace drive
