#include "acdrive/calc/circuitcheck.h"

#include "acdrive/calc/motorcheck.h"
#include "acdrive/calc/stretchwalk.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace acdrive {
namespace {

using Complex = std::complex<double>;

// Speeds across a stretch at which the circuit is solved, as the methods average.
constexpr int kSteps = 100;

// One solved point: power drawn, reactive power, copper losses (stator and whole rotor circuit).
struct Point {
    double active = 0; // W
    double reactive = 0; // var
    double copper = 0; // W
};

// The T-circuit (CircuitAtSlip) at phase voltage u, mains frequency and slip s with the rotor
// branch r = (R2' + Ra) / s.
Point Solve(const MotorParameters& m, double u, double r, double slip)
{
    MotorParameters fed = m;
    fed.ratedPhaseVoltage = u;
    fed.rotorResistance = r * slip;
    const CircuitPoint at = CircuitAtSlip(fed, slip);
    const double reactive = at.powerDrawn * std::sqrt(1 / (at.powerFactor * at.powerFactor) - 1);
    return { at.powerDrawn, reactive,
        3 * at.statorCurrent * at.statorCurrent * m.statorResistance
            + 3 * at.rotorCurrent * at.rotorCurrent * fed.rotorResistance };
}

// The rotor branch r = (R2' + Ra) / s on the stable side of the breakdown at which the circuit at
// rated voltage develops `torque` (Thevenin: M·ω0·((Rth + r)² + X²) = 3·Vth²·r); none above the
// breakdown torque.
std::optional<double> RotorBranchAtTorque(const MotorParameters& m, double torque)
{
    const Complex z1(m.statorResistance, m.statorReactance);
    const Complex withMagnetizing(m.statorResistance, m.statorReactance + m.magnetizingReactance);
    const Complex zth = Complex(0, m.magnetizingReactance) * z1 / withMagnetizing;
    const double vth = m.ratedPhaseVoltage * m.magnetizingReactance / std::abs(withMagnetizing);
    const double x = zth.imag() + m.rotorReactance;
    const double a = torque * m.synchronousSpeed;
    const double b = 2 * a * zth.real() - 3 * vth * vth;
    const double c = a * (zth.real() * zth.real() + x * x);
    const double d = b * b - 4 * a * c;
    if (!(a > 0) || d < 0)
        return std::nullopt;
    return (-b + std::sqrt(d)) / (2 * a);
}

// The frequency converter's point at shaft speed w and torque: the air-gap emf E1 = E1n·f/fn
// (rated flux) with the rotor slip speed Δ from M = 3·E1n²·R2'·Δ / (R2'²·ω0² + X2'²·Δ²).
std::optional<Point> ConverterPoint(const MotorParameters& m, double airGapEmf, double w, double torque)
{
    const double r2 = m.rotorResistance;
    const double x2 = m.rotorReactance;
    const double w0 = m.synchronousSpeed;
    const double e2 = 3 * airGapEmf * airGapEmf * r2;
    double slipSpeed = 0;
    if (x2 == 0) {
        slipSpeed = torque * r2 * r2 * w0 * w0 / e2;
    } else {
        const double d = e2 * e2 - 4 * x2 * x2 * torque * torque * r2 * r2 * w0 * w0;
        if (d < 0)
            return std::nullopt;
        slipSpeed = (e2 - std::sqrt(d)) / (2 * x2 * x2 * torque);
    }
    const double k = (w + slipSpeed) / w0; // supply frequency over the rated one
    const double slip = slipSpeed / (w + slipSpeed);
    const Complex e1(airGapEmf * k, 0);
    const Complex z2(r2 / slip, k * x2);
    const Complex i2 = e1 / z2;
    const Complex i1 = i2 + e1 / Complex(0, k * m.magnetizingReactance);
    const Complex u = e1 + i1 * Complex(m.statorResistance, k * m.statorReactance);
    const Complex s = 3.0 * u * std::conj(i1);
    return Point { s.real(), s.imag(), 3 * std::norm(i1) * m.statorResistance + 3 * std::norm(i2) * r2 };
}

// The rated air-gap emf |U1 − I1·Z1| of the circuit at the rated slip.
double RatedAirGapEmf(const MotorParameters& m)
{
    const Complex zm(0, m.magnetizingReactance);
    const Complex z2(m.rotorResistance / m.ratedSlip, m.rotorReactance);
    const Complex z1(m.statorResistance, m.statorReactance);
    const Complex i1 = m.ratedPhaseVoltage / (z1 + zm * z2 / (zm + z2));
    return std::abs(m.ratedPhaseVoltage - i1 * z1);
}

// The constant losses the nameplate leaves over the rated copper losses, W; 0 when not above 0.
double ConstantLosses(const MotorParameters& m)
{
    const double s = m.ratedSlip;
    const double p0 = ((1 - m.ratedEfficiency) / m.ratedEfficiency
                          - s / (1 - s) * (m.statorResistance / m.rotorResistance + 1))
        * m.ratedPower * 1000;
    return std::isfinite(p0) && p0 > 0 ? p0 : 0.0;
}

// The motor of a stretch whose top speed is `top`: a multi-speed motor's slowest speed whose
// synchronous speed is not below it (the fastest when none).
const MotorParameters& MotorFor(const DriveDescription& drive, double top)
{
    if (!drive.multiSpeed || drive.speeds.empty())
        return drive.motor;
    const MotorParameters* best = nullptr;
    const MotorParameters* fastest = &drive.speeds.front();
    for (const MotorParameters& m : drive.speeds) {
        if (m.synchronousSpeed > fastest->synchronousSpeed)
            fastest = &m;
        if (m.synchronousSpeed >= top && (!best || m.synchronousSpeed < best->synchronousSpeed))
            best = &m;
    }
    return best ? *best : *fastest;
}

std::optional<double> DeviationOf(double method, double circuit)
{
    if (circuit == 0 || !std::isfinite(circuit) || !std::isfinite(method))
        return std::nullopt;
    const double d = (method - circuit) / std::fabs(circuit) * 100;
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

} // namespace

std::string MethodCircuitCheck::SummaryLine() const
{
    if (!largestDeviation)
        return "расхождение со схемой замещения: ни один участок не сравнивался";
    return "расхождение со схемой замещения: до " + drive::FormatFixed(*largestDeviation, 15, 0) + " %";
}

MethodCircuitCheck CheckAgainstCircuit(int method, const CompletedRun& run, const DriveDescription& drive)
{
    MethodCircuitCheck check;
    check.method = method;
    for (std::size_t k = 0; k < run.stretches.size(); ++k) {
        if (k + 1 >= drive.points.size() || k >= drive.loads.size())
            break;
        const StretchRecord& r = run.stretches[k];
        StretchCircuitCheck s;
        s.number = static_cast<int>(k) + 1;
        s.label = r.label;
        s.method = { r.efficiency, r.powerFactor, r.activePower, r.reactivePower, r.losses };

        const int kind = ClassifyStretch(drive.points[k].speed, drive.points[k + 1].speed);
        const double wa = std::fabs(drive.points[k].speed);
        const double wb = std::fabs(drive.points[k + 1].speed);
        const double t = r.duration;
        const double mc = std::fabs(drive.loads[k].staticTorque);
        const double torque = t > 0 ? mc + drive.loads[k].inertia * (wb - wa) / t : 0.0;
        const MotorParameters& m = MotorFor(drive, std::max(wa, wb));
        if (kind == kReversal)
            s.note = "реверс не сравнивается";
        else if (std::max(wa, wb) == 0 || (mc == 0 && kind == kSteady))
            s.note = "пауза не сравнивается";
        else if (!(torque > 0))
            s.note = "торможение не сравнивается";
        else if (!(m.synchronousSpeed > 0 && m.rotorResistance > 0 && m.ratedSlip > 0
                     && m.ratedEfficiency > 0))
            s.note = "схема замещения не задана";

        if (s.note.empty()) {
            Point sum;
            double cosSum = 0;
            bool solved = true;
            const std::optional<double> steadyBranch = RotorBranchAtTorque(m, torque);
            const double emf = method == 2 ? RatedAirGapEmf(m) : 0.0;
            for (int n = 1; n <= kSteps && solved; ++n) {
                const double w = wa + (n - 0.5) * (wb - wa) / kSteps;
                const double slip = 1 - w / m.synchronousSpeed;
                std::optional<Point> p;
                switch (method) {
                case 2:
                    p = ConverterPoint(m, emf, w, torque);
                    break;
                case 3:
                    if (slip > 0) {
                        // The torque goes with the square of the voltage at a given slip.
                        const double u
                            = m.ratedPhaseVoltage * std::sqrt(torque / CircuitAtSlip(m, slip).torque);
                        p = Solve(m, u, m.rotorResistance / slip, slip);
                    }
                    break;
                case 4:
                case 5:
                    if (slip > 0 && steadyBranch) {
                        // A resistance below none would be the natural characteristic.
                        const double branch = std::max(*steadyBranch, m.rotorResistance / slip);
                        p = Solve(m, m.ratedPhaseVoltage, branch, slip);
                    }
                    break;
                default:
                    if (kind == kSteady && steadyBranch) {
                        const double natural = m.rotorResistance / *steadyBranch;
                        p = Solve(m, m.ratedPhaseVoltage, *steadyBranch, natural);
                    } else if (kind != kSteady && slip > 0) {
                        p = Solve(m, m.ratedPhaseVoltage, m.rotorResistance / slip, slip);
                    }
                    break;
                }
                if (!p || !std::isfinite(p->active) || !std::isfinite(p->reactive)) {
                    solved = false;
                    break;
                }
                sum.active += p->active;
                sum.reactive += p->reactive;
                sum.copper += p->copper;
                cosSum += p->active / std::hypot(p->active, p->reactive);
            }
            if (!solved) {
                s.note = "схема не дает этой скорости при этом моменте";
            } else {
                const double p0 = ConstantLosses(m);
                CircuitFigures c;
                c.activePower = sum.active / kSteps + p0;
                c.reactivePower = sum.reactive / kSteps;
                c.powerFactor = cosSum / kSteps;
                c.losses = (sum.copper / kSteps + p0) * t;
                c.efficiency = mc * (wa + wb) / 2 / c.activePower;
                s.circuit = c;
                const double methodFigures[]
                    = { r.efficiency, r.powerFactor, r.activePower, r.reactivePower, r.losses };
                const double circuitFigures[]
                    = { c.efficiency, c.powerFactor, c.activePower, c.reactivePower, c.losses };
                for (int f = 0; f < 5; ++f) {
                    s.deviation[f] = DeviationOf(methodFigures[f], circuitFigures[f]);
                    if (s.deviation[f])
                        check.largestDeviation
                            = std::max(check.largestDeviation.value_or(0), std::fabs(*s.deviation[f]));
                }
            }
        }
        check.stretches.push_back(std::move(s));
    }
    return check;
}

} // namespace acdrive
