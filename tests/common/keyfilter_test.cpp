/*
 * These tests pin how typed keys and pasted text are filtered for two kinds of field: a numeric
 * field and a field that takes any text but holds a number. Each KeyCase row checks one key
 * against both NumericKeyFilter and DecimalCommaKeyFilter at once. Each PasteCase row gives
 * clipboard text and what a numeric field ends up with. PastedDecimalText, the paste rule for the
 * other kind of field, only swaps points for commas.
 */
#include "common/keyfilter.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using drive::KeyVerdict;

// The two verdicts of a row differ only where the numeric field beeps and the other field accepts;
// the point gets Comma in both.
struct KeyCase {
    const char* name;
    char32_t key;
    KeyVerdict numeric; // in a numeric field
    KeyVerdict decimal; // in a field that takes any text but holds a number
};

class KeyRule : public testing::TestWithParam<KeyCase> { };

// Both filters see the same key, so one row covers both kinds of field.
TEST_P(KeyRule, NumericFieldsTakeDigitsCommaAndBackspaceOtherFieldsAnyKeyBothTypeThePointAsTheComma)
{
    EXPECT_EQ(drive::NumericKeyFilter(GetParam().key), GetParam().numeric);
    EXPECT_EQ(drive::DecimalCommaKeyFilter(GetParam().key), GetParam().decimal);
}

// Only ASCII digits, the comma and the backspace key pass the numeric filter. Digits from other
// scripts, the minus and plus signs, the exponent letter, CR and DEL all beep there.
INSTANTIATE_TEST_SUITE_P(Table, KeyRule,
    testing::Values(KeyCase { "digit_0", U'0', KeyVerdict::Accept, KeyVerdict::Accept },
        KeyCase { "digit_9", U'9', KeyVerdict::Accept, KeyVerdict::Accept },
        KeyCase { "comma", U',', KeyVerdict::Accept, KeyVerdict::Accept },
        KeyCase { "backspace", drive::kBackspaceKey, KeyVerdict::Accept, KeyVerdict::Accept },
        KeyCase { "point_is_the_comma", U'.', KeyVerdict::Comma, KeyVerdict::Comma },
        KeyCase { "minus_sign", U'-', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "plus_sign", U'+', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "exponent", U'E', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "blank", U' ', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "latin_letter", U'a', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "cyrillic_letter", U'б', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "slash", U'/', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "carriage_return", U'\r', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "delete_character", U'\x7f', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "arabic_indic_digit", U'٣', KeyVerdict::Beep, KeyVerdict::Accept },
        KeyCase { "ideographic_full_stop", U'。', KeyVerdict::Beep, KeyVerdict::Accept }),
    drivetest::CaseName());

struct PasteCase {
    const char* name;
    const char* pasted;
    std::optional<std::string> typed; // what a numeric field takes; nullopt: discarded
};

class PastedNumber : public testing::TestWithParam<PasteCase> { };

// The whole pasted text is judged at once: one bad character anywhere discards all of it.
TEST_P(PastedNumber, ANumberIsTypedWithTheCommaAnythingElseIsDiscarded)
{
    EXPECT_EQ(drive::PastedNumber(GetParam().pasted), GetParam().typed);
}

// Blanks and line ends are trimmed only from the ends ("  380\r\n" gives "380"). A blank inside, a
// sign, an exponent or a control character refuses the paste. Text that is empty, or empty after
// trimming, is refused too.
INSTANTIATE_TEST_SUITE_P(Table, PastedNumber,
    testing::Values(PasteCase { "number_with_the_comma", "12,5", "12,5" },
        PasteCase { "point_becomes_the_comma", "0.87", "0,87" },
        PasteCase { "blanks_and_line_end_around_it_are_dropped", " 380\r\n", "380" },
        PasteCase { "minus_sign_is_refused", "-5", std::nullopt },
        PasteCase { "exponent_is_refused", "1E3", std::nullopt },
        PasteCase { "blank_inside_is_refused", "1 000", std::nullopt },
        PasteCase { "letters_are_refused", "abc", std::nullopt },
        PasteCase { "cyrillic_text_is_refused", "пять", std::nullopt },
        PasteCase { "backspace_is_refused", "1\b2", std::nullopt },
        PasteCase { "empty_text_is_refused", "", std::nullopt },
        PasteCase { "blanks_alone_are_refused", "  ", std::nullopt }),
    drivetest::CaseName());

// The point is replaced even where it is not part of a number, and the blank and the letter stay
// as they are.
TEST(PastedDecimalText, EveryPointBecomesTheCommaTheRestStays)
{
    EXPECT_EQ(drive::PastedDecimalText("1.5 x.2"), "1,5 x,2");
}

} // namespace
