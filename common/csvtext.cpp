/*
 * Builds semicolon-separated text row by row. The text starts with a byte order mark, and each row
 * ends with CRLF. Each field goes through ExportText and then quoting. CsvNumber writes a missing
 * or non-finite number as kUndefinedFigure.
 */
#include "common/csvtext.h"

#include "common/cycletotals.h"
#include "common/exporttext.h"
#include "common/filenames.h"
#include "common/numbertext.h"

#include <cmath>

namespace drive {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string Field(const std::string& text)
{
    // A field with no semicolon, quote or line break is written as it is.
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Quotes are doubled inside the quoted field, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

CsvText::CsvText()
    : text_(kByteOrderMark)
{
}

void CsvText::AddRow(const std::vector<std::string>& fields)
{
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            text_ += ';';
        // ExportText runs before quoting, so the quote check sees the converted text.
        text_ += Field(ExportText(fields[k]));
    }
    text_ += "\r\n";
}

std::string CsvNumber(double value)
{
    // NaN and the infinities are written as kUndefinedFigure rather than as a formatted number.
    if (!std::isfinite(value))
        return kUndefinedFigure;
    return FormatNumber(value);
}

std::string CsvNumber(const std::optional<double>& value)
{
    return value ? CsvNumber(*value) : std::string(kUndefinedFigure);
}

std::string CsvFileName(const std::string& chosen)
{
    return WithExtension(chosen, ".csv");
}

} // namespace drive
