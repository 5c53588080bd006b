#pragma once

// The rows of the comparison window both programs share, as texts to hold against the core's.

#include "common/cycletotals.h"

#include <QList>
#include <QStringList>
#include <span>
#include <vector>

class QTableWidget;

namespace uitest {

// The texts of every row of a table, row by row.
QList<QStringList> TableRows(const QTableWidget& table);

// The core's comparison rows, each as the window shows it in `columns`.
QList<QStringList> ComparisonTexts(
    const std::vector<drive::ComparisonRow>& rows, std::span<const drive::ComparisonColumn> columns);

// The lines of a CSV file the comparison writes (UTF-8 behind a byte-order mark, CRLF line
// ends); a single line in angle brackets when the file does not open or has no mark.
QStringList CsvLines(const QString& path);

} // namespace uitest
