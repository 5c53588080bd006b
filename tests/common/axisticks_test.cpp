#include "common/axisticks.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct RoundCase {
    std::string name;
    double low;
    double high;
    double minimum;
    double maximum;
    double step;
    int count;
    int decimals;
};

class AxisTicksRound : public testing::TestWithParam<RoundCase> { };

TEST_P(AxisTicksRound, EndsOnRoundMarks)
{
    const RoundCase& c = GetParam();
    const drive::AxisTicks ticks = drive::ChooseAxisTicks(c.low, c.high);
    EXPECT_DOUBLE_EQ(ticks.minimum, c.minimum);
    EXPECT_DOUBLE_EQ(ticks.maximum, c.maximum);
    EXPECT_DOUBLE_EQ(ticks.step, c.step);
    EXPECT_EQ(ticks.count, c.count);
    EXPECT_EQ(ticks.decimals, c.decimals);
}

// Six marks at most: the span over five gives the least step, the next round step is taken
// until the rounded ends hold no more than six marks.
INSTANTIATE_TEST_SUITE_P(Ranges, AxisTicksRound,
    testing::Values(RoundCase { "zero_to_ten_in_twos", 0, 10, 0, 10, 2, 6, 0 },
        RoundCase { "ends_move_out_to_marks", 1.5, 9.5, 0, 10, 2, 6, 0 },
        // 0,2 steps would need seven marks (-0,4 .. 0,8): 0,25 steps need six.
        RoundCase { "too_many_marks_take_the_next_step", -0.3, 0.7, -0.5, 0.75, 0.25, 6, 2 },
        // One value: a tenth of it either side, 4,5 .. 5,5 in quarters.
        RoundCase { "one_value_is_widened", 5, 5, 4.5, 5.5, 0.25, 5, 2 },
        RoundCase { "zero_alone_is_widened_by_one", 0, 0, -1, 1, 0.5, 5, 1 },
        RoundCase { "a_billion_in_fifths_written_with_a_power", 0, 1e9, 0, 1e9, 2e8, 6, -1 },
        RoundCase { "reversed_ends_are_swapped", 10, 0, 0, 10, 2, 6, 0 }),
    [](const auto& test) { return test.param.name; });

struct ExtremeCase {
    std::string name;
    double low;
    double high;
};

class AxisTicksExtreme : public testing::TestWithParam<ExtremeCase> { };

// Whatever the values, a few finite marks that take in every finite value given.
TEST_P(AxisTicksExtreme, FewFiniteMarksAroundTheValues)
{
    const ExtremeCase& c = GetParam();
    const drive::AxisTicks ticks = drive::ChooseAxisTicks(c.low, c.high);
    EXPECT_GE(ticks.count, 2);
    EXPECT_LE(ticks.count, 6);
    EXPECT_TRUE(std::isfinite(ticks.minimum) && std::isfinite(ticks.maximum) && std::isfinite(ticks.step));
    EXPECT_LT(ticks.minimum, ticks.maximum);
    EXPECT_GT(ticks.step, 0);
    const double a = std::isfinite(c.low) ? c.low : 0; // a value that is not finite counts as 0
    const double b = std::isfinite(c.high) ? c.high : 0;
    EXPECT_LE(ticks.minimum, std::min(a, b));
    EXPECT_GE(ticks.maximum, std::max(a, b));
}

constexpr double kLargest = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(Values, AxisTicksExtreme,
    testing::Values(ExtremeCase { "speed_of_1e9", 0, 1e9 }, ExtremeCase { "speed_of_1e300", 0, 1e300 },
        ExtremeCase { "both_signs_of_1e300", -1e300, 1e300 },
        ExtremeCase { "largest_doubles_of_both_signs", -kLargest, kLargest },
        ExtremeCase { "largest_double_alone", kLargest, kLargest },
        ExtremeCase { "narrow_range_of_huge_values", 1e17, 1e17 + 16 },
        ExtremeCase { "smallest_positive_double", 0, std::numeric_limits<double>::denorm_min() },
        ExtremeCase { "not_a_number", std::nan(""), 1 },
        ExtremeCase { "infinity", 0, std::numeric_limits<double>::infinity() }),
    [](const auto& test) { return test.param.name; });

} // namespace
