/*
 * Turns a shown table, the core's comparison rows and a written CSV file into lists of texts, so a
 * test can compare them as plain strings.
 */
#include "tests/support/ui/comparisonrows.h"

#include <QFile>
#include <QTableWidget>

namespace uitest {

QList<QStringList> TableRows(const QTableWidget& table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts.append(table.item(r, c)->text());
        rows.append(texts);
    }
    return rows;
}

QList<QStringList> ComparisonTexts(
    const std::vector<drive::ComparisonRow>& rows, std::span<const drive::ComparisonColumn> columns)
{
    QList<QStringList> texts;
    for (const drive::ComparisonRow& row : rows) {
        QStringList cells;
        // Cells follow the order of `columns`, so a row matches the table only when the same
        // column order is passed.
        for (drive::ComparisonColumn column : columns)
            cells.append(QString::fromStdString(drive::ComparisonCellText(row, column)));
        texts.append(cells);
    }
    return texts;
}

QStringList CsvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("<cannot open %1>").arg(path) };
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return { QStringLiteral("<no byte-order mark>") };
    // The three-byte mark is cut off before decoding, and lines split only at CRLF.
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // A file ending in CRLF leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "",
    // and the "" is dropped.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace uitest
