#include "common/ui/axisticks.h"

#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace drive::ui {

QString AxisLabelFormat(const drive::AxisTicks& ticks)
{
    if (ticks.decimals < 0)
        return QStringLiteral("%.6g");
    return QStringLiteral("%.%1f").arg(ticks.decimals);
}

drive::AxisTicks FitAxisToTicks(QValueAxis* axis, double low, double high, int maxCount, double emptyPad)
{
    const drive::AxisTicks ticks = drive::ChooseAxisTicks(low, high, maxCount, emptyPad);
    // Qt lays the marks out at each change: the fixed count goes first, so that a step meant for
    // the old range never meets the new one.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(ticks.count);
    axis->setRange(ticks.minimum, ticks.maximum);
    return ticks;
}

drive::AxisTicks SetAxisRangeWithTicks(QValueAxis* axis, double low, double high, int maxCount)
{
    drive::AxisTicks ticks = drive::ChooseAxisTicks(low, high, maxCount);
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) {
        low = ticks.minimum;
        high = ticks.maximum;
    }
    // Qt lays the marks out at each change: a fixed count first, so that the old interval never
    // meets the new range, and the new interval once the range is set.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(2);
    axis->setRange(low, high);
    // Qt steps from the first mark by adding the interval: the first mark is the first round
    // value of the range, and a step below a few units in the last place of the values would
    // never get past them, so such a range shows only its ends.
    const double first = std::ceil(low / ticks.step) * ticks.step;
    const double largest = std::max(std::abs(low), std::abs(high));
    const double unit = std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
    if (std::isfinite(first) && first <= high && ticks.step > 4 * unit) {
        axis->setTickAnchor(first);
        axis->setTickInterval(ticks.step);
        axis->setTickType(QValueAxis::TicksDynamic);
    } else {
        ticks.count = 2;
        ticks.decimals = -1;
    }
    return ticks;
}

int AxisTickCount(const QValueAxis& axis)
{
    if (axis.tickType() == QValueAxis::TicksFixed)
        return axis.tickCount();
    // The same walk Qt makes from the anchor, bounded in case the axis was set elsewhere.
    const double interval = axis.tickInterval();
    if (!(interval > 0))
        return 0;
    const double first
        = axis.tickAnchor() - std::floor((axis.tickAnchor() - axis.min()) / interval) * interval;
    int count = 0;
    for (double value = first; value <= axis.max() && count <= 1000; value += interval)
        ++count;
    return count;
}

} // namespace drive::ui
