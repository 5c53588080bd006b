#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

// An error that ends the current command and is reported in the program's error box with its
// message (common/errortexts.h holds the texts); the program then goes on running.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

protected:
    // Replaces the message, once a caller knows more about where the error happened.
    void Reword(const std::string& message) { std::runtime_error::operator=(std::runtime_error(message)); }
};

// A text that is not a number: "«TEXT» — не число", or "«TEXT» — не целое число" where a whole
// number was expected, followed by the place in parentheses once a caller names it.
class ConversionError : public PlatformError {
public:
    enum class Expected { Number, WholeNumber };

    explicit ConversionError(std::string_view text, Expected expected = Expected::Number);

    // The text as it was typed.
    const std::string& text() const { return text_; }
    Expected expected() const { return expected_; }
    // Where the text was typed (CellPlace, FieldPlace, AnswerPlace); empty until named.
    const std::string& place() const { return place_; }

    // Names where the text was typed, unless a caller nearer the text has named it already.
    void AttachPlace(std::string_view place);

private:
    std::string text_;
    Expected expected_;
    std::string place_;
};

// A failure to create, write or read a file that no operation reports in its own words.
class FileIoError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// An arithmetic fault of a calculation: division by zero, an invalid operation or an overflow,
// followed by ", участок №i" once the stretch walk that met it names the stretch.
class ArithmeticError : public PlatformError {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit ArithmeticError(Kind kind);

    Kind kind() const { return kind_; }
    // The stretch the fault was met in, 1 ..; 0 when it was met outside any stretch.
    int stretch() const { return stretch_; }

    // Names the stretch the fault was met in, unless one is named already.
    void AttachStretch(int stretch);

private:
    Kind kind_;
    int stretch_ = 0;
};

// The message of an arithmetic fault of the given kind, without a stretch.
const char* ArithmeticMessage(ArithmeticError::Kind kind);

// Runs `walk` for stretch `stretch` and returns what it returns: an ArithmeticError it throws
// names that stretch.
template <typename Walk> decltype(auto) InStretch(int stretch, Walk&& walk)
{
    try {
        return walk();
    } catch (ArithmeticError& error) {
        error.AttachStretch(stretch);
        throw;
    }
}

} // namespace drive
