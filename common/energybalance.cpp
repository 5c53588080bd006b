/*
 * Holds the shared evaluation and report text of the energy-balance checks. NotBelow compares with
 * rounding slack, and the text functions list or summarise the broken checks of each stretch.
 */
#include "common/energybalance.h"

#include "common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace drive {

bool StretchBalance::Held() const
{
    // A stretch with no checks counts as held.
    return std::all_of(checks.begin(), checks.end(), [](const InvariantCheck& c) { return c.held; });
}

bool NotBelow(double value, double bound)
{
    if (!std::isfinite(value) || !std::isfinite(bound))
        return false;
    // For example, value 999.9999995 against bound 1000 has a slack of 1e-6 and holds; near zero
    // the slack falls to 1e-9 absolute.
    const double slack = 1e-9 * std::max({ std::fabs(value), std::fabs(bound), 1.0 });
    return value >= bound - slack;
}

std::string BalanceNoticeLine(int number, const InvariantCheck& check)
{
    // Number 0 stands for the whole cycle.
    const std::string where = number == 0 ? "Цикл" : "Участок №" + std::to_string(number);
    return where + ": " + check.detail;
}

std::vector<std::string> BalanceNoticeLines(const std::vector<StretchBalance>& stretches)
{
    std::vector<std::string> lines;
    for (const StretchBalance& s : stretches) {
        for (const InvariantCheck& c : s.checks) {
            if (!c.held)
                lines.push_back(BalanceNoticeLine(s.number, c));
        }
    }
    return lines;
}

std::string BalanceFigure(double value, int decimals)
{
    if (!std::isfinite(value))
        return "не число";
    return FormatFixed(value, 15, decimals);
}

std::string InvariantsCell(const StretchBalance& stretch)
{
    std::string broken;
    for (const InvariantCheck& c : stretch.checks) {
        // Builds "нарушено: a; b" in the order of the checks.
        if (!c.held)
            broken += (broken.empty() ? "нарушено: " : "; ") + c.name;
    }
    return broken.empty() ? "выполнены" : broken;
}

} // namespace drive
