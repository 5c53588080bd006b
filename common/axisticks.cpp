#include "common/axisticks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace drive {
namespace {

constexpr double kFactors[] = { 1.0, 2.0, 2.5, 5.0, 10.0 };

// The smallest round step not below `raw` (> 0); the largest finite double when none is.
double RoundStepAtLeast(double raw)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : kFactors) {
        const double step = factor * magnitude;
        if (step >= raw && std::isfinite(step))
            return step;
    }
    return std::numeric_limits<double>::max();
}

// The round step just above `step`.
double NextRoundStep(double step)
{
    return RoundStepAtLeast(std::nextafter(step, std::numeric_limits<double>::infinity()));
}

// Digits after the comma that the marks k * step need; -1 when a fixed form would be too long.
int DecimalsOf(double step, double minimum, double maximum)
{
    const double largest = std::max(std::abs(minimum), std::abs(maximum));
    if (largest >= 1e9 || step < 1e-6)
        return -1;
    int decimals = 0;
    while (decimals < 6) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled)
            break;
        ++decimals;
    }
    return decimals;
}

} // namespace

AxisTicks ChooseAxisTicks(double low, double high, int maxCount, double emptyPad)
{
    maxCount = std::max(maxCount, 2);
    if (!std::isfinite(low))
        low = 0;
    if (!std::isfinite(high))
        high = 0;
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        const double pad = emptyPad > 0 ? emptyPad : (low == 0 ? 1.0 : std::abs(low) * 0.1);
        low = std::max(low - pad, -std::numeric_limits<double>::max());
        high = std::min(high + pad, std::numeric_limits<double>::max());
        if (low == high) { // a pad lost beside a much larger value
            low = std::nextafter(low, -std::numeric_limits<double>::infinity());
            high = std::nextafter(high, std::numeric_limits<double>::infinity());
        }
    }
    // Halves first: the span of two values of opposite sign near the largest double overflows.
    const double halfSpan = high / 2 - low / 2;
    const double raw = halfSpan / (maxCount - 1) * 2;
    double step = std::isnormal(raw) ? RoundStepAtLeast(raw) : 0;
    AxisTicks ticks;
    for (int tries = 0; tries < 64 && step > 0; ++tries) {
        const double first = std::floor(low / step);
        const double last = std::ceil(high / step);
        const double marks = last - first + 1;
        ticks.minimum = first * step;
        ticks.maximum = last * step;
        if (!std::isfinite(ticks.minimum) || !std::isfinite(ticks.maximum))
            break; // near the largest double a round end does not exist
        if (marks <= maxCount) {
            ticks.step = step;
            ticks.count = std::max(2, static_cast<int>(marks));
            if (ticks.count == 2 && ticks.minimum == ticks.maximum)
                ticks.maximum = ticks.minimum + step;
            ticks.decimals = DecimalsOf(step, ticks.minimum, ticks.maximum);
            return ticks;
        }
        step = NextRoundStep(step);
    }
    // The ends are the values themselves, with no mark between them.
    ticks.minimum = low;
    ticks.maximum = high;
    ticks.count = 2;
    ticks.step = std::isfinite(high - low) ? high - low : std::numeric_limits<double>::max();
    ticks.decimals = -1;
    return ticks;
}

} // namespace drive
