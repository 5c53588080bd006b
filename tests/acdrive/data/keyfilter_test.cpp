/*
 * Checks the verdict each key filter gives for single keys: the numeric filter accepts only
 * digits, the comma and backspace, turns the point into a comma and beeps at everything else,
 * while the cell filter turns the point into a comma and accepts every other key.
 */
#include "acdrive/data/keyfilter.h"

#include <gtest/gtest.h>

namespace {

using acdrive::KeyVerdict;

TEST(NumericKeyFilter, DigitsCommaAndBackspacePassThePointIsACommaEverythingElseBeeps)
{
    for (char32_t key : { U'0', U'5', U'9', U',', U'\b' })
        EXPECT_EQ(acdrive::NumericKeyFilter(key), KeyVerdict::Accept) << static_cast<int>(key);
    EXPECT_EQ(acdrive::NumericKeyFilter(U'.'), KeyVerdict::Comma);
    // Signs, exponent letters and control keys beep, and so do digits and stops from other
    // scripts, so the numeric filter passes the ASCII digits listed above and nothing that only
    // looks like a digit.
    for (char32_t key : { U'-', U'+', U'E', U'e', U' ', U'a', U'б', U'\r', U'\x7f', U'٣', U'。' })
        EXPECT_EQ(acdrive::NumericKeyFilter(key), KeyVerdict::Beep) << static_cast<int>(key);
}

TEST(GridCellKeyFilter, OnlyThePointBecomesACommaEveryOtherKeyPasses)
{
    EXPECT_EQ(acdrive::GridCellKeyFilter(U'.'), KeyVerdict::Comma);
    for (char32_t key : { U'0', U',', U'-', U'E', U'a', U' ', U'\b' })
        EXPECT_EQ(acdrive::GridCellKeyFilter(key), KeyVerdict::Accept) << static_cast<int>(key);
}

} // namespace
