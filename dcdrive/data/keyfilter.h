#pragma once

// The key filter of the DC program's numeric edits (the motor window and the two system input
// windows), and the decimal point of every field where a number is typed.

namespace dcdrive {

// What becomes of a key press.
enum class KeyVerdict {
    Accept, // the key reaches the edit
    Comma, // the edit receives the decimal comma instead of the key
    Beep, // the key is discarded and the system's default beep sounds
};

// A full stop typed where a number is typed is entered as the decimal comma, the separator the
// numbers are read with (the coefficient tables print "1.1", and typing what is shown works).
constexpr bool TypedAsDecimalComma(char32_t key)
{
    return key == U'.';
}

// The digits 0 .. 9, the comma and backspace pass; a full stop becomes the comma; every other
// character, minus sign included, is discarded with a beep. `key` is the character the key
// press types; keys that type nothing (arrows, Delete) do not pass through the filter.
constexpr KeyVerdict DcKeyFilter(char32_t key)
{
    if ((key >= U'0' && key <= U'9') || key == U',' || key == U'\b')
        return KeyVerdict::Accept;
    return TypedAsDecimalComma(key) ? KeyVerdict::Comma : KeyVerdict::Beep;
}

} // namespace dcdrive
