/*
 * Checks each stretch of a completed run against energy bounds taken from the drive's speed points
 * and loads. Stretch k pairs the run's record k with points k and k+1 and load k. The torque
 * needed to follow the speed change decides whether the stretch is motoring, and the method number
 * decides which lower bound the drawn energy must reach. Every stretch gets the losses check and
 * the returned-energy check, while motoring stretches get the rest. A check keeps its detail text
 * only when it fails.
 */
#include "acdrive/calc/energybalance.h"

#include "acdrive/calc/stretchwalk.h"

#include <algorithm>
#include <cmath>

namespace acdrive {
namespace {

using drive::BalanceFigure;
using drive::InvariantCheck;
using drive::NotBelow;

// Methods whose motor runs at the mains frequency, so that its air-gap power is M·ω0.
bool FedAtMainsFrequency(int method)
{
    return method == 1 || method == 3 || method == 4 || method == 5;
}

// Methods that shape the speed by resistance in the rotor circuit.
bool RotorResistanceControl(int method)
{
    return method == 4 || method == 5;
}

InvariantCheck Check(const char* id, const char* name, bool held, std::string detail)
{
    // A check that holds carries an empty detail, so only failed checks report a text.
    return InvariantCheck { id, name, held, held ? std::string() : std::move(detail) };
}

} // namespace

std::vector<drive::StretchBalance> CheckEnergyBalance(
    int method, const CompletedRun& run, const DriveDescription& drive)
{
    std::vector<drive::StretchBalance> result;
    const double omega0 = drive.motor.synchronousSpeed;
    for (std::size_t k = 0; k < run.stretches.size(); ++k) {
        // A run with more stretches than the drive has points or loads stops at the last stretch
        // both of them describe, so no index passes their ends.
        if (k + 1 >= drive.points.size() || k >= drive.loads.size())
            break;
        const StretchRecord& r = run.stretches[k];
        const TachoPoint& a = drive.points[k];
        const TachoPoint& b = drive.points[k + 1];
        const int kind = ClassifyStretch(a.speed, b.speed);
        // Only speed magnitudes are used, so a run in reverse is bounded the same way as a forward
        // one.
        const double wa = std::fabs(a.speed);
        const double wb = std::fabs(b.speed);
        const double t = r.duration;
        const double j = drive.loads[k].inertia;
        const double mc = std::fabs(drive.loads[k].staticTorque);
        // E is the mains energy of the stretch, which is negative when energy went back to the
        // mains.
        const double e = r.activePower * t;

        drive::StretchBalance s;
        s.number = static_cast<int>(k) + 1;
        s.label = r.label;
        s.checks.push_back(Check("losses", "потери ≥ 0", NotBelow(r.losses, 0),
            "потери ΔA = " + BalanceFigure(r.losses, 1) + " Дж меньше нуля"));

        // For example, Mc = 10 N·m, J = 2 kg·m², ωa = 0, ωb = 50 1/s and T = 5 s give M = 10 +
        // 2·50/5 = 30 N·m. A zero-length stretch gets M = 0 and is never motoring.
        const double torque = t > 0 ? mc + j * (wb - wa) / t : 0.0;
        const bool motoring = kind != kReversal && t > 0 && std::max(wa, wb) > 0 && torque > 0;
        if (motoring) {
            if (FedAtMainsFrequency(method)) {
                // With M = 30 N·m, ω0 = 157 1/s and T = 5 s, E must reach 30·157·5 = 23 550 J.
                const double airGap = torque * omega0 * t;
                s.checks.push_back(Check("airGap", "E ≥ энергии в воздушном зазоре", NotBelow(e, airGap),
                    "энергия из сети E = " + BalanceFigure(e, 1)
                        + " Дж меньше энергии в воздушном зазоре M·ω0·T = " + BalanceFigure(airGap, 1)
                        + " Дж"));
            } else {
                // The mean of the end speeds stands in for ω. With the numbers above this gives
                // 30·25·5 = 3 750 J.
                const double mechanical = torque * (wa + wb) / 2 * t;
                s.checks.push_back(Check("airGap", "E ≥ механической энергии", NotBelow(e, mechanical),
                    "энергия из сети E = " + BalanceFigure(e, 1)
                        + " Дж меньше механической энергии M·ω·T = " + BalanceFigure(mechanical, 1) + " Дж"));
            }
            s.checks.push_back(
                Check("efficiency", "0 ≤ η ≤ 1", NotBelow(r.efficiency, 0) && NotBelow(1, r.efficiency),
                    "КПД η = " + BalanceFigure(r.efficiency, 3)
                        + " вне пределов от 0 до 1 в двигательном режиме"));
            s.checks.push_back(Check("p1p2", "P1 ≥ P2", NotBelow(r.activePower, r.shaftPower),
                "P1 = " + BalanceFigure(r.activePower, 1)
                    + " Вт меньше мощности на валу P2 = " + BalanceFigure(r.shaftPower, 1) + " Вт"));
            // Only starts and steady runs of methods 4 and 5 get the slip bound, and only with a
            // positive ω0, since the bound divides by it.
            if (RotorResistanceControl(method) && (kind == kSteady || kind == kAcceleration) && omega0 > 0) {
                // The larger end speed gives the least slip and so the loosest bound. For example,
                // ωmax = 150 with ω0 = 157 gives 1 − s ≈ 0.955.
                const double bound = std::max(wa, wb) / omega0; // 1 − s at the least slip
                s.checks.push_back(Check("slip", "η ≤ 1 − s", NotBelow(bound, r.efficiency),
                    "КПД η = " + BalanceFigure(r.efficiency, 3) + " больше 1 − s = " + BalanceFigure(bound, 3)
                        + " при реостатном регулировании"));
            }
        }

        // A reversal gives up its whole starting kinetic energy. Otherwise only a slow-down
        // releases energy, and a speed-up is clamped to 0.
        const double released
            = kind == kReversal ? j * wa * wa / 2 : std::max(0.0, j * (wa * wa - wb * wb) / 2);
        // The returned energy −E must not exceed the released energy. A stretch that draws energy
        // has −E ≤ 0, which passes whenever the released energy is not negative.
        s.checks.push_back(Check("returned", "возврат ≤ запаса кинетической энергии", NotBelow(released, -e),
            "в сеть возвращено " + BalanceFigure(-e, 1) + " Дж, больше отданной кинетической энергии "
                + BalanceFigure(released, 1) + " Дж"));
        result.push_back(std::move(s));
    }
    return result;
}

} // namespace acdrive
