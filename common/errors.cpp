/*
 * Error classes build their messages from the shared texts. As the exception travels outward, a
 * place or stretch can be attached; the first one named wins, since the caller nearest the fault
 * knows it best.
 */
#include "common/errors.h"

#include "common/errortexts.h"

namespace drive {
namespace {

std::string ConversionMessage(std::string_view text, ConversionError::Expected expected)
{
    return expected == ConversionError::Expected::WholeNumber ? NotAWholeNumberMessage(text)
                                                              : NotANumberMessage(text);
}

} // namespace

ConversionError::ConversionError(std::string_view text, Expected expected)
    : PlatformError(ConversionMessage(text, expected))
    , text_(text)
    , expected_(expected)
{
}

void ConversionError::AttachPlace(std::string_view place)
{
    // The message is rebuilt from the stored text rather than appended to what(), so it carries
    // exactly one place.
    if (!place_.empty() || place.empty())
        return;
    place_ = place;
    Reword(WithPlace(ConversionMessage(text_, expected_), place_));
}

const char* ArithmeticMessage(ArithmeticError::Kind kind)
{
    switch (kind) {
    case ArithmeticError::Kind::DivisionByZero:
        return kDivisionByZeroText;
    case ArithmeticError::Kind::InvalidOperation:
        return kInvalidOperationText;
    case ArithmeticError::Kind::Overflow:
        return kOverflowText;
    }
    // Reached only for a value outside the enumerators.
    return kInvalidOperationText;
}

ArithmeticError::ArithmeticError(Kind kind)
    : PlatformError(ArithmeticMessage(kind))
    , kind_(kind)
{
}

void ArithmeticError::AttachStretch(int stretch)
{
    // Stretch numbers of 0 or below are ignored, and a stretch that is already named stays.
    if (stretch_ != 0 || stretch <= 0)
        return;
    stretch_ = stretch;
    Reword(WithStretch(ArithmeticMessage(kind_), stretch));
}

} // namespace drive
