#pragma once

// Tables written for a Russian spreadsheet: UTF-8 text with a byte-order mark, ";" between
// fields, the comma as decimal separator, CR LF at the end of each row. A spreadsheet set to
// Russian opens such a file straight into columns.

#include <optional>
#include <string>
#include <vector>

namespace drive {

// A CSV text built row by row; a field holding ";", a quote or a line break is quoted. Fields
// are written as ExportText makes them, so a filter for a Russian word finds every row.
class CsvText {
public:
    CsvText();

    void AddRow(const std::vector<std::string>& fields);

    // The whole text, byte-order mark first.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A number as a CSV field: FormatNumber (the comma, up to 15 significant digits).
std::string CsvNumber(double value);
// The same, or "—" when the figure is not defined (or not finite).
std::string CsvNumber(const std::optional<double>& value);

// The name a CSV file is written under: the chosen name, with ".csv" appended unless it already
// ends in it (in any letter case, WithExtension).
std::string CsvFileName(const std::string& chosen);

// The filter of the CSV save dialogs.
inline constexpr char kCsvFilter[] = "Таблицы CSV|*.csv";

} // namespace drive
