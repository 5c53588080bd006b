/*
 * Builds the quoted texts, places and suffixes of error messages. QuotedPart bounds and sanitises
 * typed text, the place functions name where it was typed, and WithPlace and WithStretch append
 * those places to a message.
 */
#include "common/errortexts.h"

#include <algorithm>

namespace drive {
namespace {

std::string_view TrimBlanks(std::string_view text)
{
    // Only spaces and tabs are trimmed.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

} // namespace

std::string QuotedPart(std::string_view text)
{
    // A character starts at every byte that does not continue a UTF-8 sequence (10xxxxxx). A NUL
    // byte is written as "\0": a message is also passed on as a C string, which it would end.
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Counting only lead bytes means "Время" counts as 5 characters, not 10 bytes; the text is
        // cut when the 201st character would start, so it is never cut inside a character.
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 && ++characters > kQuotedCharacters)
            return quoted + "…";
        if (text[k] == '\0')
            quoted += "\\0";
        else
            quoted.push_back(text[k]);
    }
    return quoted;
}

std::string NotANumberMessage(std::string_view text)
{
    return Quoted(QuotedPart(text)) + kNotANumber;
}

std::string NotAWholeNumberMessage(std::string_view text)
{
    return Quoted(QuotedPart(text)) + kNotAWholeNumber;
}

std::string CellPlace(int row, std::string_view header)
{
    return "строка " + std::to_string(row) + ", столбец " + Quoted(TrimBlanks(header));
}

std::string FieldPlace(std::string_view caption)
{
    return "поле " + Quoted(TrimBlanks(caption));
}

std::string AnswerPlace(std::string_view question)
{
    std::string_view line;
    while (line.empty() && !question.empty()) {
        // find_first_of returns npos on the last line, so lineEnd is clamped to the size.
        const std::size_t lineEnd = std::min(question.find_first_of("\r\n"), question.size());
        line = TrimBlanks(question.substr(0, lineEnd));
        // Blank lines such as a leading "\r\n" are skipped; if every line is blank, the quoted
        // line stays empty.
        question.remove_prefix(std::min(lineEnd + 1, question.size()));
    }
    return "ответ на вопрос " + Quoted(line);
}

std::string WithPlace(std::string message, std::string_view place)
{
    // The message is returned unchanged when there is no place, with no empty parentheses.
    if (place.empty())
        return message;
    return message + " (" + std::string(place) + ")";
}

std::string WithStretch(std::string message, int stretch)
{
    return message + kStretchSuffix + std::to_string(stretch);
}

} // namespace drive
