/*
 * Holds the key and paste rules of number fields. PastedNumber trims the blanks around a pasted
 * text and sends each byte through NumericKeyFilter, the same rule as typed keys, turning each
 * point into a comma. For example, "  1.5\n" gives "1,5", while "-3" is refused at the minus sign.
 */
#include "common/keyfilter.h"

#include <algorithm>

namespace drive {

KeyVerdict NumericKeyFilter(char32_t key)
{
    if (key == U'.')
        return KeyVerdict::Comma;
    const bool passes = (key >= U'0' && key <= U'9') || key == U',' || key == kBackspaceKey;
    return passes ? KeyVerdict::Accept : KeyVerdict::Beep;
}

KeyVerdict DecimalCommaKeyFilter(char32_t key)
{
    return key == U'.' ? KeyVerdict::Comma : KeyVerdict::Accept;
}

std::optional<std::string> PastedNumber(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // An all-blank or empty text leaves `first` at the end and `last` at the start.
    if (first >= last)
        return std::nullopt;
    std::string number(first, last);
    for (char& c : number) {
        // Every byte of a character beyond ASCII is at least 0x80, which the rule discards.
        switch (NumericKeyFilter(static_cast<unsigned char>(c))) {
        case KeyVerdict::Accept:
            break;
        case KeyVerdict::Comma:
            c = ',';
            break;
        case KeyVerdict::Beep:
            return std::nullopt;
        }
    }
    // Backspace passes NumericKeyFilter as a typed key, but as a pasted byte it would put a
    // control character in the field, so it is refused here.
    if (number.find('\b') != std::string::npos)
        return std::nullopt;
    return number;
}

std::string PastedDecimalText(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace drive
