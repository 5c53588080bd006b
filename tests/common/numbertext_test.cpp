/*
 * These tests pin the conversions between numbers and text that uses the comma as the decimal
 * separator. ParseNumber and ParseWhole read such text and throw ConversionError with a fixed
 * message that quotes the input. FormatNumber, FormatFixed and FormatWhole write numbers back with
 * the comma. The last test parses what FormatNumber wrote and formats it again, and expects the
 * same text.
 */
#include "common/errors.h"
#include "common/numbertext.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using drive::ConversionError;

// Rows for rejected text reuse this struct with a value of 0 that is never read.
struct ParseCase {
    const char* name;
    const char* text;
    double value;
};

class ParseNumberAccepts : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseNumberAccepts, GivesTheValue)
{
    // The comparison is exact, so "0,576" must parse to the same double as the literal 0.576.
    EXPECT_EQ(drive::ParseNumber(GetParam().text), GetParam().value);
}

// The exponent letter may be either case and may carry a sign. A comma needs digits on only one
// side of it. An exponent too small for a double gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumberAccepts,
    ::testing::Values(ParseCase { "whole", "98", 98 }, ParseCase { "comma_fraction", "0,576", 0.576 },
        ParseCase { "negative", "-100", -100 }, ParseCase { "plus_sign", "+5", 5 },
        ParseCase { "digits_before_comma_only", "5,", 5 }, ParseCase { "digits_after_comma_only", ",5", 0.5 },
        ParseCase { "blanks_around", "  12,5 ", 12.5 }, ParseCase { "exponent", "1,5E3", 1500 },
        ParseCase { "small_exponent_negative", "2e-3", 0.002 }, ParseCase { "exponent_plus", "1E+2", 100 },
        ParseCase { "underflow_is_zero", "1E-400", 0 }),
    drivetest::CaseName());

class ParseNumberRejects : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseNumberRejects, SayingTheTextIsNotANumber)
{
    // The text is copied to a std::string so that it can be joined into the expected message.
    const std::string text = GetParam().text;
    try {
        drive::ParseNumber(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "«" + text + "» — не число");
    }
}

// Only blanks are trimmed, so a leading tab is rejected. Overflow ("1E400") is rejected even
// though underflow is accepted, and the point is never a decimal separator here.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumberRejects,
    ::testing::Values(ParseCase { "empty", "", 0 }, ParseCase { "blanks_only", "   ", 0 },
        ParseCase { "point_as_decimal_separator", "1.5", 0 }, ParseCase { "two_commas", "1,2,3", 0 },
        ParseCase { "comma_alone", ",", 0 }, ParseCase { "sign_alone", "-", 0 },
        ParseCase { "exponent_without_digits", "1E", 0 }, ParseCase { "letters", "abc", 0 },
        ParseCase { "tab_is_not_a_blank", "\t5", 0 }, ParseCase { "out_of_double_range", "1E400", 0 },
        ParseCase { "inner_blank", "1 000", 0 }, ParseCase { "infinity_text", "INF", 0 }),
    drivetest::CaseName());

TEST(ParseWhole, AcceptsSignAndDigitsWithin32Bits)
{
    EXPECT_EQ(drive::ParseWhole("12"), 12);
    EXPECT_EQ(drive::ParseWhole("-3"), -3);
    EXPECT_EQ(drive::ParseWhole("2147483647"), 2147483647);
    EXPECT_EQ(drive::ParseWhole("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // ADD_FAILURE is used instead of FAIL, so the loop goes on to check the remaining inputs after
    // an accepted one. The message for whole numbers differs from ParseNumber's.
    for (const char* bad : { "", "0,5", "2147483648", "1E2", "x" }) {
        try {
            drive::ParseWhole(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "«" + std::string(bad) + "» — не целое число");
        }
    }
}

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class FormatNumberWrites : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatNumberWrites, TheShortestGeneralForm)
{
    EXPECT_EQ(drive::FormatNumber(GetParam().value), GetParam().text);
}

// Up to 15 significant digits are kept, so 0.1 + 0.2 writes "0,3". A 16-digit integer switches to
// exponent form rounded to 15 digits. Fixed form reaches down to 0,00001, and 0.000001 already
// writes "1E-6". The exponent is a capital E with no plus sign or leading zeros, and negative zero
// writes "0".
INSTANTIATE_TEST_SUITE_P(Table, FormatNumberWrites,
    ::testing::Values(FormatCase { "fraction", 0.576, "0,576" }, FormatCase { "whole", 98, "98" },
        FormatCase { "negative", -100, "-100" }, FormatCase { "zero", 0, "0" },
        FormatCase { "negative_zero", -0.0, "0" }, FormatCase { "fifteen_digits", 0.1 + 0.2, "0,3" },
        FormatCase { "smallest_fixed", 0.00001, "0,00001" },
        FormatCase { "small_exponent", 0.000001, "1E-6" }, FormatCase { "large_exponent", 1.5e20, "1,5E20" },
        FormatCase { "fifteen_integer_digits", 123456789012345.0, "123456789012345" },
        FormatCase { "sixteen_integer_digits", 1234567890123456.0, "1,23456789012346E15" },
        FormatCase { "rounds_half_away", 104.7, "104,7" }),
    drivetest::CaseName());

// precision is a count of significant digits and decimals a count of places after the comma.
struct FixedCase {
    const char* name;
    double value;
    int precision;
    int decimals;
    const char* text;
};

class FormatFixedWrites : public ::testing::TestWithParam<FixedCase> { };

TEST_P(FormatFixedWrites, RoundedOnceWithExactDecimals)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(drive::FormatFixed(c.value, c.precision, c.decimals), c.text);
}

// The value is rounded once, at whichever limit is coarser, and then padded. 12345.678 at 6
// significant digits leaves one decimal, so it rounds to 12345,7 and is padded to "12345,70". For
// 0.12499999999999999 the two decimals are coarser, so it rounds straight to "0,12" and is not
// rounded first to 0,125. Ties round away from zero. When the integer part has more digits than
// precision, even after rounding (999999.7 becomes 1000000), the exponent form is written instead.
INSTANTIATE_TEST_SUITE_P(Table, FormatFixedWrites,
    ::testing::Values(FixedCase { "padded_decimals", 13, 6, 3, "13,000" },
        FixedCase { "power_factor", 0.81, 4, 3, "0,810" }, FixedCase { "efficiency", 0.8523, 6, 2, "0,85" },
        FixedCase { "six_significant_then_two_decimals", 12345.678, 6, 2, "12345,70" },
        FixedCase { "half_away_from_zero", 0.125, 6, 2, "0,13" },
        FixedCase { "negative_half_away", -0.125, 6, 2, "-0,13" },
        FixedCase { "rounds_to_zero_without_sign", -0.001, 6, 2, "0,00" },
        FixedCase { "no_decimals", 220, 6, 0, "220" },
        FixedCase { "exact_tie_without_decimals", 2.5, 6, 0, "3" },
        FixedCase { "just_below_a_tie", 0.12499999999999999, 6, 2, "0,12" },
        FixedCase { "percent", 6.4, 4, 1, "6,4" }, FixedCase { "carry_into_new_digit", 9.999, 6, 2, "10,00" },
        FixedCase { "integer_part_too_long", 1234567, 6, 2, "1,23457E6" },
        FixedCase { "rounding_makes_it_too_long", 999999.7, 6, 2, "1E6" }),
    drivetest::CaseName());

// A result of zero is written without a sign, as -0.5 shows.
TEST(FormatWhole, TruncatesTowardZero)
{
    EXPECT_EQ(drive::FormatWhole(12.7), "12");
    EXPECT_EQ(drive::FormatWhole(-3.9), "-3");
    EXPECT_EQ(drive::FormatWhole(-0.5), "0");
    EXPECT_EQ(drive::FormatWhole(75000), "75000");
}

TEST(NumberTexts, RoundTripKeepsFifteenDigits)
{
    // The 15-digit text is a fixed point: reading it and writing it again gives the same text,
    // even for 1/3 and 6.02e23.
    for (double v : { 0.576, 104.7, -30.0, 1e-7, 6.02e23, 1.0 / 3.0 })
        EXPECT_EQ(drive::FormatNumber(drive::ParseNumber(drive::FormatNumber(v))), drive::FormatNumber(v));
}

} // namespace
