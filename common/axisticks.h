#pragma once

namespace drive {

// The labelled marks of a chart axis: a range that starts and ends on a mark and the round step
// between marks (1, 2, 2.5 or 5 times a power of ten).
struct AxisTicks {
    double minimum = 0; // first mark, the axis' lower end
    double maximum = 1; // last mark, the axis' upper end
    double step = 0.25; // distance between marks
    int count = 5; // marks, both ends included; never more than the count asked for
    int decimals = 2; // digits after the comma a mark's label needs; -1 for a power-of-ten form
};

// Marks for an axis that must show `low` .. `high`: at most `maxCount` (at least 2) marks at
// round values, whatever the range, so that a chart of any values is drawn at once. A range of
// no width is widened by `emptyPad` on either side (by a tenth of its value when `emptyPad` is
// 0, by 1 for zero); a value that is not finite is taken as 0.
AxisTicks ChooseAxisTicks(double low, double high, int maxCount = 6, double emptyPad = 0);

} // namespace drive
