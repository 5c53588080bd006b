/*
 * Checks that JsonQuote escapes quotes, backslashes and control characters, and turns bytes that
 * are not valid UTF-8 into U+FFFD replacement characters. A table of cases compares each quoted
 * result with the expected text. A whole --json run then checks the same rule end to end: an
 * answer carrying a stray byte must appear in the JSON with the replacement, and the raw byte must
 * appear nowhere.
 */
#include "drivecalc/exitstatus.h"
#include "drivecalc/json.h"
#include "drivecalc/program.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD"; // U+FFFD

struct QuoteCase {
    const char* name;
    std::string text;
    // The test itself wraps this in double quotes before comparing, so each case lists only the
    // body.
    std::string quoted; // without the quotes
};

class JsonQuoteTable : public ::testing::TestWithParam<QuoteCase> { };

TEST_P(JsonQuoteTable, WritesValidUtf8WhateverTheBytes)
{
    EXPECT_EQ(drivecalc::JsonQuote(GetParam().text), "\"" + GetParam().quoted + "\"");
}

// Each R stands for one replacement. A three-byte sequence cut after two bytes gives a single R,
// while an overlong or surrogate form gives one R per byte.
const std::string R = kReplacement;

INSTANTIATE_TEST_SUITE_P(Table, JsonQuoteTable,
    ::testing::Values(QuoteCase { "escapes", "a\"b\\c\n\r\t\x01", "a\\\"b\\\\c\\n\\r\\t\\u0001" },
        QuoteCase { "cyrillic_and_four_byte_characters_pass", "Участок №1 \xF0\x9F\x94\x8C",
            "Участок №1 \xF0\x9F\x94\x8C" },
        QuoteCase { "a_windows_1251_name_becomes_replacement_characters", "\xD3\xF7\xE0\xF1\xF2\xEE\xEA.tah",
            R + R + R + R + R + R + R + ".tah" },
        QuoteCase { "a_lone_continuation_byte", "a\x80z", "a" + R + "z" },
        QuoteCase { "a_sequence_cut_short_is_one_replacement", "\xE2\x82z", R + "z" },
        QuoteCase { "a_sequence_cut_short_at_the_end", "ok\xF0\x9F\x94", "ok" + R },
        QuoteCase { "overlong_forms_are_not_characters", "\xC0\xAF\xE0\x80\xAF", R + R + R + R + R },
        QuoteCase { "surrogates_are_not_characters", "\xED\xA0\x80", R + R + R },
        QuoteCase { "nothing_beyond_u10ffff", "\xF4\x90\x80\x80", R + R + R + R }),
    drivetest::CaseName());

// An answer in another encoding (a file saved in Windows-1251) still gives valid JSON.
TEST(Json, AnswersInAnotherEncodingGiveValidJson)
{
    // The second answer ends in a byte that never occurs in UTF-8, and the run ends in
    // kExitRunError with that answer quoted in its JSON report.
    std::istringstream in("2\n0,95\xFF\n");
    std::ostringstream out, err;
    EXPECT_EQ(drivecalc::RunProgram({ "ac", "--sample", "--method", "tvr", "--answers", "-", "--json" },
                  drivecalc::Console { in, out, err }),
        drivecalc::kExitRunError);
    EXPECT_NE(out.str().find("\"answer\":\"0,95" + R + "\""), std::string::npos) << out.str();
    // The raw byte must be absent from the whole output, not only from the answer field.
    EXPECT_EQ(out.str().find('\xFF'), std::string::npos);
}

} // namespace
