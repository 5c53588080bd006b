/*
 * Maps a typed character to its fate: numeric fields pass digits, comma and backspace, while grid
 * cells pass everything.
 */
#include "acdrive/data/keyfilter.h"

namespace acdrive {

KeyVerdict NumericKeyFilter(char32_t key)
{
    if (key == U'.')
        return KeyVerdict::Comma;
    const bool passes = (key >= U'0' && key <= U'9') || key == U',' || key == kBackspaceKey;
    return passes ? KeyVerdict::Accept : KeyVerdict::Beep;
}

KeyVerdict GridCellKeyFilter(char32_t key)
{
    return key == U'.' ? KeyVerdict::Comma : KeyVerdict::Accept;
}

} // namespace acdrive
