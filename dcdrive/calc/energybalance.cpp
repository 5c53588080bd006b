/*
 * Builds the energy-balance checks of a DC duty-cycle calculation from the per-stretch arrays and
 * cycle totals left in the data set. Each stretch that is not a standstill gets three
 * not-below-zero checks: losses, static losses and process time. With cycleDone, a final entry
 * labelled "цикл" checks the load's work and the efficiency. Check wraps each result so that only
 * a failed check carries its detail text.
 */
#include "dcdrive/calc/energybalance.h"

#include <algorithm>

namespace dcdrive {
namespace {

using drive::BalanceFigure;
using drive::InvariantCheck;
using drive::NotBelow;

InvariantCheck Check(const char* id, const char* name, bool held, std::string detail)
{
    // A held check gets an empty detail, so the text built by the caller is kept only on failure.
    return InvariantCheck { id, name, held, held ? std::string() : std::move(detail) };
}

} // namespace

std::vector<drive::StretchBalance> CheckEnergyBalance(const DcWorkingData& data, bool cycleDone)
{
    std::vector<drive::StretchBalance> result;
    // Clamping to kDcArraySize keeps at + 1 at most kDcArraySize - 1 when tachoPointCount exceeds
    // the arrays.
    const int last = std::min(data.tachoPointCount, kDcArraySize) - 1;
    for (int i = 1; i <= last; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // A standstill is pause time in the walk and stores zeros, so it has nothing to check.
        if (data.tachoSpeed[at] == 0 && data.tachoSpeed[at + 1] == 0)
            continue;
        drive::StretchBalance s;
        s.number = i;
        const double loss = data.stretchLoss[at];
        const double staticLoss = data.stretchStaticLoss[at];
        const double time = data.stretchTime[at];
        s.checks.push_back(Check("losses", "Ап ≥ 0", NotBelow(loss, 0),
            "потери Ап = " + BalanceFigure(loss, 1) + " Дж меньше нуля"));
        s.checks.push_back(Check("staticLoss", "Aст ≥ 0", NotBelow(staticLoss, 0),
            "потери от статического момента Aст = " + BalanceFigure(staticLoss, 1) + " Дж меньше нуля"));
        s.checks.push_back(Check("time", "Ту ≥ 0", NotBelow(time, 0),
            "время процесса Ту = " + BalanceFigure(time, 3) + " с меньше нуля"));
        result.push_back(std::move(s));
    }
    if (cycleDone) {
        drive::StretchBalance cycle;
        cycle.label = "цикл";
        cycle.checks.push_back(Check("usefulEnergy", "Wп ≥ 0", NotBelow(data.usefulEnergy, 0),
            "работа нагрузки Wп = " + BalanceFigure(data.usefulEnergy, 1) + " Дж меньше нуля"));
        cycle.checks.push_back(
            Check("efficiency", "0 ≤ η ≤ 1", NotBelow(data.efficiency, 0) && NotBelow(1, data.efficiency),
                "КПД η = " + BalanceFigure(data.efficiency, 3) + " вне пределов от 0 до 1"));
        result.push_back(std::move(cycle));
    }
    return result;
}

} // namespace dcdrive
