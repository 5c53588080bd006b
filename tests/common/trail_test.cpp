/*
 * Tests how a calculation trail filled through a TrailRecorder is rendered as indented text lines,
 * as semicolon-separated CSV and as the joined text of several runs. The recorder writes into the
 * trail it is given under a method title. BeginStretch opens a stretch that the following entries
 * belong to, and Stop ends the trail with a stop line. Entries before the first stretch fall under
 * "Перед участками" in the text and under stretch 0 in the CSV.
 */
#include "common/trail.h"

#include <gtest/gtest.h>

namespace {

// A trail of two stretches of which the second stopped, written as text and as CSV.
drive::CalculationTrail StoppedTrail()
{
    drive::CalculationTrail trail;
    // The title "Способ" fills the first CSV column of every row and heads this run in TrailsText.
    drive::TrailRecorder r(&trail, "Способ");
    r.Record("P0", 1139.4876, "Вт");
    r.BeginStretch(1);
    // The "\r" inside the question becomes a space in both the text and the CSV.
    r.Answer("Участок №1\rВремя торможения :", 0.25);
    // The label marks the current stretch: it appears in parentheses after the stretch heading and
    // in the Режим column of that stretch's CSV rows.
    r.Label("пуск");
    r.Record("sa", 1);
    r.Choice("Торможение: участок №1", false, "Противовключением ");
    r.BeginStretch(2);
    r.Record("E", 1.0 / 3, "Дж");
    r.Stop("Деление на ноль, участок №2");
    return trail;
}

TEST(Trail, TextShowsEachStretchAndTheStop)
{
    // The text rounds to six significant digits with a decimal comma: 1139,4876 gives 1139,49 and
    // 1/3 gives 0,333333.
    const std::vector<std::string> expected = { "Перед участками", "  P0 = 1139,49 Вт", "Участок №1 (пуск)",
        "  Участок №1 Время торможения: 0,25", "  sa = 1", "  Торможение: участок №1: Противовключением",
        "Участок №2", "  E = 0,333333 Дж", "Расчет остановлен: Деление на ноль, участок №2" };
    EXPECT_EQ(drive::TrailLines(StoppedTrail()), expected);
}

TEST(Trail, CsvHasARowPerEntryAndEndsWithTheStop)
{
    const std::string csv = drive::TrailCsv({ StoppedTrail() });
    // The CSV starts with a UTF-8 byte order mark, ends each row with CRLF and keeps more digits
    // than the text (0,333333333333333). The stop row leaves the stretch column empty.
    const std::string expected = "\xEF\xBB\xBF"
                                 "Способ;Участок;Режим;Величина;Значение;Единица\r\n"
                                 "Способ;0;;P0;1139,4876;Вт\r\n"
                                 "Способ;1;пуск;Участок №1 Время торможения;0,25;\r\n"
                                 "Способ;1;пуск;sa;1;\r\n"
                                 "Способ;1;пуск;Торможение: участок №1;Противовключением;\r\n"
                                 "Способ;2;;E;0,333333333333333;Дж\r\n"
                                 "Способ;;;Расчет остановлен: Деление на ноль, участок №2;;\r\n";
    EXPECT_EQ(csv, expected);
}

// Several runs as one text: each under its title on one line, an empty line between runs.
TEST(Trail, TextOfSeveralRunsTitlesEachRun)
{
    drive::CalculationTrail first;
    // The "\r" in the title becomes a space, so the title stays on one line.
    drive::TrailRecorder r(&first, "Регулирование переменного напряжения\rв цепи статора");
    r.BeginStretch(1);
    r.Record("T", 0.5, "с");
    const std::string expected = "Регулирование переменного напряжения в цепи статора\n"
                                 "Участок №1\n"
                                 "  T = 0,5 с\n"
                                 "\n"
                                 "Способ\n"
                                 "Перед участками\n"
                                 "  P0 = 1139,49 Вт\n"
                                 "Участок №1 (пуск)\n"
                                 "  Участок №1 Время торможения: 0,25\n"
                                 "  sa = 1\n"
                                 "  Торможение: участок №1: Противовключением\n"
                                 "Участок №2\n"
                                 "  E = 0,333333 Дж\n"
                                 "Расчет остановлен: Деление на ноль, участок №2\n";
    EXPECT_EQ(drive::TrailsText({ first, StoppedTrail() }), expected);
    // No runs give an empty string, not a lone newline.
    EXPECT_EQ(drive::TrailsText({}), "");
}

TEST(Trail, RecorderWithoutTrailRecordsNothing)
{
    drive::TrailRecorder r;
    r.BeginStretch(1);
    r.Record("sa", 1);
    r.Stop("x");
    // A default recorder has no trail to write to, so recording() stays false after every call.
    EXPECT_FALSE(r.recording());
}

} // namespace
