#include "common/csvtext.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// What a Russian spreadsheet opens as columns: the byte-order mark, ";" between fields, CR LF
// after each row, and a field holding a separator, a quote or a line break quoted.
TEST(CsvText, RowsForARussianSpreadsheet)
{
    drive::CsvText csv;
    csv.AddRow({ "Способ", "P1, Вт" });
    csv.AddRow({ "Регулирование; ТРН", "1,5" });
    csv.AddRow({ "два\rряда", "\"кавычки\"" });
    EXPECT_EQ(csv.text(),
        "\xEF\xBB\xBF"
        "Способ;P1, Вт\r\n"
        "\"Регулирование; ТРН\";1,5\r\n"
        "\"два\rряда\";\"\"\"кавычки\"\"\"\r\n");
}

TEST(CsvText, NumbersWithTheCommaAndADashForNone)
{
    EXPECT_EQ(drive::CsvNumber(-8217.456975266537), "-8217,45697526654");
    EXPECT_EQ(drive::CsvNumber(0.576), "0,576");
    EXPECT_EQ(drive::CsvNumber(std::optional<double>()), "—");
    EXPECT_EQ(drive::CsvNumber(std::nan("")), "—");
}

TEST(CsvText, SuffixAddedOnlyWhenMissing)
{
    EXPECT_EQ(drive::CsvFileName("/tmp/итоги"), "/tmp/итоги.csv");
    EXPECT_EQ(drive::CsvFileName("/tmp/итоги.csv"), "/tmp/итоги.csv");
    EXPECT_EQ(drive::CsvFileName("/tmp/ИТОГИ.CSV"), "/tmp/ИТОГИ.CSV");
    EXPECT_EQ(drive::CsvFileName("/tmp/итоги.csv.bak"), "/tmp/итоги.csv.bak.csv");
}

} // namespace
