/*
 * Turns the typed catalogue figures into numbers and fits a single-cage T-circuit to them.
 * ReadCatalogueFigures parses the texts. FitCatalogue checks the figures and derives the rated
 * point, then takes R1 straight from the power balance. It brackets the leakage reactance by
 * bisecting on the breakdown torque and refines all four unknowns with a damped Newton iteration
 * in logarithms. FillFromCatalogue passes the result's fit.motor on to the motor window, and
 * CatalogueFitLines turns it into report text. Any figure that yields no circuit ends the fit with
 * CatalogueError.
 */
#include "acdrive/calc/catalogue.h"

#include "common/errortexts.h"
#include "common/numbertext.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

namespace acdrive {

namespace {

using Complex = std::complex<double>;

// The relative residual a fit must reach on every equation.
constexpr double kTolerance = 1e-9;
// Cap on Newton steps; the loop also stops once every residual is below a tenth of kTolerance, or
// when a step cannot lower the residual norm.
constexpr int kMaxIterations = 60;

// The text of a field with a point taken as the decimal comma.
std::string WithComma(std::string text)
{
    // Every point becomes a comma, so "0.5" and "0,5" parse alike.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

double Required(const std::string& text, std::size_t field)
{
    // The field index is the text's place in CatalogueFields, so a parse failure names the
    // matching label.
    return drive::ParseNumber(WithComma(text), drive::FieldPlace(kCatalogueLabels[field]));
}

std::optional<double> Optional(const std::string& text, std::size_t field)
{
    // A text that is empty or holds only spaces counts as not given; anything else must parse, so
    // a stray letter still throws.
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    return Required(text, field);
}

// The rated point of the figures: what the four equations aim at.
struct RatedPoint {
    double slip = 0, synchronousSpeed = 0, phaseVoltage = 0;
    double airGapTorque = 0; // (Pn + Pmech) / wn, N*m
    double powerDrawn = 0; // P1n - Pfe - Padd, W
    double powerFactor = 0;
    double breakdownTorque = 0; // (Mmax/Mn) Mn, N*m
};

// The circuit of unknowns x = (R1, R2', Xm, X1 = X2') as motor parameters at the rated point.
MotorParameters Circuit(const RatedPoint& r, const Eigen::Vector4d& x)
{
    MotorParameters m;
    m.ratedPhaseVoltage = r.phaseVoltage;
    m.synchronousSpeed = r.synchronousSpeed;
    m.ratedSlip = r.slip;
    m.statorResistance = x(0);
    m.rotorResistance = x(1);
    m.magnetizingReactance = x(2);
    m.statorReactance = x(3);
    // Both leakage reactances take x(3), which is the X1 = X2' assumption; the nameplate values
    // are set later, in FitCatalogue.
    m.rotorReactance = x(3);
    return m;
}

// The greatest torque of the circuit over 0 < s <= 1, and its slip.
CircuitBreakdown GreatestTorque(const MotorParameters& m)
{
    // A large R2' can put the peak beyond s = 1, where torque still rises over the whole of 0 < s
    // <= 1; the standstill torque is then the greatest reachable.
    const CircuitBreakdown breakdown = BreakdownOf(m);
    if (breakdown.slip <= 1)
        return breakdown;
    return { 1, CircuitAtSlip(m, 1).torque };
}

// The relative residuals of the four equations.
Eigen::Vector4d Residuals(const RatedPoint& r, const Eigen::Vector4d& x)
{
    const MotorParameters m = Circuit(r, x);
    const CircuitPoint at = CircuitAtSlip(m, r.slip);
    // Each entry is circuit over target minus 1, so 1e-3 means 0.1 % off, in the order (1) torque,
    // (2) cos phi, (3) power drawn, (4) breakdown torque.
    return { at.torque / r.airGapTorque - 1, at.powerFactor / r.powerFactor - 1,
        at.powerDrawn / r.powerDrawn - 1, GreatestTorque(m).torque / r.breakdownTorque - 1 };
}

// R2' and Xm that put the circuit's impedance at the rated slip on its target for a leakage
// reactance X1 = X2' = x: Xm || (R2'/s + jX) = Z - R1 - jX. Empty when no positive pair exists.
std::optional<std::pair<double, double>> RotorAndMagnetizing(
    const RatedPoint& r, Complex z, double r1, double x)
{
    // y is the admittance left for Xm in parallel with the rotor branch; Xm is purely reactive, so
    // all of its conductance g belongs to the rotor branch.
    const Complex y = 1.0 / (z - Complex(r1, x));
    const double g = y.real();
    const double b = -y.imag();
    // The rotor branch R + jX has conductance R/(R²+X²) = g and susceptance X/(R²+X²) = rotorB, so
    // X·rotorB² - rotorB + X·g² = 0, and d is that quadratic's discriminant.
    const double d = 1 - 4 * x * x * g * g;
    if (!(g > 0) || d < 0)
        return std::nullopt;
    // The susceptance left for the rotor branch: the smaller root, the rotor's own reactance.
    const double rotorB = (1 - std::sqrt(d)) / (2 * x);
    // What is left, b - rotorB, is 1/Xm and must be positive.
    if (!(b > rotorB))
        return std::nullopt;
    // g/(g²+rotorB²) is the branch resistance R2'/s, so scaling it by the slip gives R2'.
    return std::pair { r.slip * g / (g * g + rotorB * rotorB), 1 / (b - rotorB) };
}

// Gives text such as "(1) 1,23e-08, (2) …": absolute values to two decimals in exponent form with
// a decimal comma, appended to kNoSolution.
std::string ResidualsText(const Eigen::Vector4d& f)
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2e", std::abs(f(i)));
        std::string number = buffer;
        std::replace(number.begin(), number.end(), '.', ',');
        text += (i == 0 ? "" : ", ") + std::string("(") + std::to_string(i + 1) + ") " + number;
    }
    return text;
}

// Every validation in FitCatalogue goes through here, so the first failed check ends the fit with
// its own message.
void Require(bool holds, const char* message)
{
    if (!holds)
        throw CatalogueError(message);
}

std::string Figure(double value, int decimals)
{
    return MotorCheckFigure(value, decimals);
}

} // namespace

// The order matches the indices that Required and Optional receive, 0 power to 14 rotorCurrent;
// the pointers stay valid only while t lives.
std::array<std::string*, 15> CatalogueFields(CatalogueTexts& t)
{
    return { &t.power, &t.voltage, &t.frequency, &t.speed, &t.efficiency, &t.powerFactor, &t.breakdownRatio,
        &t.poles, &t.startTorqueRatio, &t.startCurrentRatio, &t.mechanicalShare, &t.additionalShare,
        &t.ironShare, &t.rotorVoltage, &t.rotorCurrent };
}

CatalogueFigures ReadCatalogueFigures(const CatalogueTexts& t)
{
    CatalogueFigures f;
    f.power = Required(t.power, 0);
    f.voltage = Required(t.voltage, 1);
    f.frequency = Required(t.frequency, 2);
    f.speed = Required(t.speed, 3);
    f.efficiency = Required(t.efficiency, 4);
    f.powerFactor = Required(t.powerFactor, 5);
    f.breakdownRatio = Required(t.breakdownRatio, 6);
    // 2p is parsed as a whole number and only when given, so a blank leaves f.poles empty and
    // FitCatalogue derives the pole pairs from the speed.
    if (t.poles.find_first_not_of(' ') != std::string::npos)
        f.poles = drive::ParseWhole(t.poles, drive::FieldPlace(kCatalogueLabels[7]));
    f.startTorqueRatio = Optional(t.startTorqueRatio, 8);
    f.startCurrentRatio = Optional(t.startCurrentRatio, 9);
    f.mechanicalShare = Required(t.mechanicalShare, 10);
    f.additionalShare = Required(t.additionalShare, 11);
    f.ironShare = Required(t.ironShare, 12);
    f.rotorVoltage = Optional(t.rotorVoltage, 13);
    f.rotorCurrent = Optional(t.rotorCurrent, 14);
    return f;
}

std::vector<std::string> CatalogueAssumptions(const CatalogueFigures& f)
{
    return {
        "X1 = X2′ (разделение индуктивного сопротивления рассеяния не влияет на токи и момент)",
        "механические потери kмех = " + drive::FormatNumber(f.mechanicalShare) + " % от Pн",
        "добавочные потери kдоб = " + drive::FormatNumber(f.additionalShare) + " % от P1н",
        "потери в стали kс = " + drive::FormatNumber(f.ironShare) + " % от суммарных потерь",
    };
}

CatalogueFit FitCatalogue(const CatalogueFigures& f)
{
    Require(f.power > 0, "Номинальная мощность Pн должна быть больше 0");
    Require(f.voltage > 0, "Напряжение U1л должно быть больше 0");
    Require(f.frequency == 50 || f.frequency == 60, "Частота сети f должна быть 50 или 60 Гц");
    Require(f.speed > 0, "Частота вращения nн должна быть больше 0");
    Require(f.efficiency > 0 && f.efficiency < 100, "КПД ηн должен быть больше 0 и меньше 100 %");
    // Together with the check above, this rejects 0 < ηn <= 1, so 0.9 fails with the reminder that
    // percent is expected.
    Require(f.efficiency > 1, "КПД вводится в процентах");
    Require(f.powerFactor > 0 && f.powerFactor < 1, "cos φн должен быть больше 0 и меньше 1");
    Require(f.breakdownRatio > 1, "Mmax/Mн должна быть больше 1");
    Require(f.mechanicalShare >= 0, "Доля потерь kмех не может быть отрицательной");
    Require(f.additionalShare >= 0, "Доля потерь kдоб не может быть отрицательной");
    Require(f.ironShare >= 0, "Доля потерь kс не может быть отрицательной");
    if (f.poles)
        Require(*f.poles >= 2 && *f.poles % 2 == 0, "Число полюсов 2p должно быть четным и не меньше 2");
    Require(!f.rotorVoltage || *f.rotorVoltage > 0, "ЭДС ротора E2н должна быть больше 0");

    CatalogueFit fit;
    // With 50 Hz and 1450 1/min, floor(3000/1450) = 2 pole pairs, a synchronous speed of 1500
    // 1/min.
    fit.polePairs = f.poles ? *f.poles / 2 : static_cast<int>(std::floor(60 * f.frequency / f.speed));
    // At 50 Hz a speed of 3000 gives p = 1 and fails the strict test, and a speed above 3000 gives
    // p = 0.
    Require(fit.polePairs >= 1 && f.speed < 60 * f.frequency / fit.polePairs,
        "Частота вращения nн должна быть меньше синхронной");

    const double pn = f.power * 1000;
    fit.synchronousSpeed = 2 * std::numbers::pi * f.frequency / fit.polePairs;
    fit.ratedSpeed = 2 * std::numbers::pi * f.speed / 60;
    // With 1450 against 1500 1/min the slip is 1/30, about 0.0333.
    fit.ratedSlip = 1 - fit.ratedSpeed / fit.synchronousSpeed;
    fit.phaseVoltage = f.voltage / std::sqrt(3.0);
    // For 11 kW at 88 %, P1n = 12500 W and the total losses are 1500 W.
    fit.ratedInput = pn / (f.efficiency / 100);
    const double totalLosses = fit.ratedInput - pn;
    fit.ratedCurrent = fit.ratedInput / (3 * fit.phaseVoltage * f.powerFactor);
    fit.ratedTorque = pn / fit.ratedSpeed;
    // With the default shares and the figures above: 110 W mechanical, 62.5 W additional, 300 W
    // iron.
    fit.mechanicalLosses = f.mechanicalShare / 100 * pn;
    fit.additionalLosses = f.additionalShare / 100 * fit.ratedInput;
    fit.ironLosses = f.ironShare / 100 * totalLosses;

    RatedPoint r;
    r.slip = fit.ratedSlip;
    r.synchronousSpeed = fit.synchronousSpeed;
    r.phaseVoltage = fit.phaseVoltage;
    // The electromagnetic torque must also cover the mechanical losses, which the circuit does not
    // hold.
    r.airGapTorque = (pn + fit.mechanicalLosses) / fit.ratedSpeed;
    // With the figures above: 12500 - 300 - 62.5 = 12137.5 W for the circuit to draw.
    r.powerDrawn = fit.ratedInput - fit.ironLosses - fit.additionalLosses;
    r.powerFactor = f.powerFactor;
    r.breakdownTorque = f.breakdownRatio * fit.ratedTorque;

    // The circuit holds no iron, mechanical or stray loss, so the input less the air-gap power is
    // the stator copper loss, at the current that draws the input at cos phin: R1 follows.
    const double current = r.powerDrawn / (3 * r.phaseVoltage * r.powerFactor);
    const double airGapPower = r.airGapTorque * r.synchronousSpeed;
    const double r1 = (r.powerDrawn - airGapPower) / (3 * current * current);
    // A drawn power no greater than the air-gap power leaves nothing for stator copper, so no
    // positive R1 exists.
    Require(r1 > 0, kNoStatorLosses);
    // The rated phase impedance has magnitude U1/I1 and an angle of acos(cos phin), with a
    // positive imaginary part for the lagging, inductive current.
    const Complex z = std::polar(r.phaseVoltage / current, std::acos(r.powerFactor));

    // For each leakage reactance the rated point fixes R2' and Xm; the breakdown torque falls as
    // the reactance grows. The reactances that leave Xm > 0 run from 0 up to a bound.
    auto greatest = [&](double x) -> std::optional<double> {
        const auto rm = RotorAndMagnetizing(r, z, r1, x);
        if (!rm)
            return std::nullopt;
        return GreatestTorque(Circuit(r, { r1, rm->first, rm->second, x })).torque;
    };
    // The search is scaled by |z|; near X = 0 the breakdown torque is at its greatest, so if even
    // that is not above the target, no reactance reaches it.
    const double scale = std::abs(z);
    double low = scale * 1e-9;
    Require(greatest(low).has_value(), kPowerFactorTooHigh);
    Require(*greatest(low) > r.breakdownTorque, kBreakdownUnreachable);
    // If a pair exists at X = |z|, its breakdown torque must already be below the target so that
    // the root lies inside [low, high].
    double high = scale;
    if (greatest(high)) {
        Require(*greatest(high) < r.breakdownTorque, kNoSolution);
    } else {
        // The bound of the reactances that leave Xm > 0.
        double feasible = low;
        double infeasible = high;
        // Geometric bisection keeps feasible below the bound and infeasible above it, until they
        // differ by a ratio of 1e-12 or after 200 halvings.
        for (int i = 0; i < 200 && infeasible / feasible > 1 + 1e-12; ++i) {
            const double mid = std::sqrt(feasible * infeasible);
            (greatest(mid) ? feasible : infeasible) = mid;
        }
        // If the breakdown torque is still above the target at the edge of the feasible
        // reactances, no feasible reactance meets equation (4).
        Require(*greatest(feasible) < r.breakdownTorque, kPowerFactorTooHigh);
        high = feasible;
    }
    // Forty halvings of the logarithm shrink a bracket of up to nine decades, 1e-9 to 1, to a
    // ratio within about 1 + 2e-11.
    for (int i = 0; i < 40; ++i) {
        const double mid = std::sqrt(low * high);
        (*greatest(mid) > r.breakdownTorque ? low : high) = mid;
    }
    // x0 with its R2' and Xm puts the circuit's rated impedance on z, so the Newton iteration
    // starts next to the root.
    const double x0 = std::sqrt(low * high);
    const auto rm0 = RotorAndMagnetizing(r, z, r1, x0);
    Require(rm0.has_value(), kNoSolution);

    // Damped Newton iteration on the four equations, in the logarithms of the unknowns so that
    // every step keeps them positive.
    Eigen::Vector4d y(std::log(r1), std::log(rm0->first), std::log(rm0->second), std::log(x0));
    // The residuals are taken at exp of the logs, so the iteration moves in relative changes of
    // R1, R2', Xm and X.
    auto residuals = [&r](const Eigen::Vector4d& logs) { return Residuals(r, logs.array().exp().matrix()); };
    Eigen::Vector4d fy = residuals(y);
    int iterations = 0;
    // The stop at a tenth of kTolerance leaves headroom below the acceptance test after the loop.
    while (fy.cwiseAbs().maxCoeff() > kTolerance / 10 && iterations < kMaxIterations) {
        ++iterations;
        Eigen::Matrix4d jacobian;
        for (int j = 0; j < 4; ++j) {
            // Central differences with step h in log space perturb each unknown by about 1e-7 of
            // itself.
            constexpr double h = 1e-7;
            Eigen::Vector4d up = y;
            Eigen::Vector4d down = y;
            up(j) += h;
            down(j) -= h;
            jacobian.col(j) = (residuals(up) - residuals(down)) / (2 * h);
        }
        // A non-finite step, as from a singular Jacobian, ends the loop with the last accepted
        // point.
        const Eigen::Vector4d step = jacobian.partialPivLu().solve(-fy);
        if (!step.allFinite())
            break;
        double damping = 1;
        Eigen::Vector4d next = y + step;
        Eigen::Vector4d fnext = residuals(next);
        // The step is halved until the residual norm drops, at most 20 times, since 2^-20 is about
        // 9.5e-7.
        while (!(fnext.allFinite() && fnext.norm() < fy.norm()) && damping > 1e-6) {
            damping /= 2;
            next = y + damping * step;
            fnext = residuals(next);
        }
        // With no reduction even at the smallest damping, y stays at the last accepted point and
        // the acceptance test decides.
        if (!(fnext.allFinite() && fnext.norm() < fy.norm()))
            break;
        y = next;
        fy = fnext;
    }
    const Eigen::Vector4d x = y.array().exp().matrix();
    const MotorParameters circuit = Circuit(r, x);
    const CircuitBreakdown breakdown = BreakdownOf(circuit);
    for (int i = 0; i < 4; ++i)
        fit.residuals[static_cast<std::size_t>(i)] = fy(i);
    fit.iterations = iterations;
    // Acceptance needs every residual within kTolerance and a critical slip above the rated slip
    // and no greater than 1.
    if (!(fy.cwiseAbs().maxCoeff() <= kTolerance && breakdown.slip > r.slip && breakdown.slip <= 1))
        throw CatalogueError(std::string(kNoSolution) + " (невязки: " + ResidualsText(fy) + ")");

    fit.statorResistance = x(0);
    fit.rotorResistance = x(1);
    fit.magnetizingReactance = x(2);
    fit.leakageReactance = x(3);
    fit.criticalSlip = breakdown.slip;
    fit.criticalTorque = breakdown.torque;
    if (f.rotorVoltage)
        fit.transformationRatio = f.voltage / *f.rotorVoltage;

    // fit.motor adds the nameplate to the circuit: power stays in kW and efficiency becomes a
    // fraction.
    MotorParameters& m = fit.motor;
    m = circuit;
    m.ratedPower = f.power;
    m.criticalSlip = breakdown.slip;
    m.criticalTorque = breakdown.torque;
    m.ratedEfficiency = f.efficiency / 100;
    m.ratedPowerFactor = f.powerFactor;

    const CircuitPoint rated = CircuitAtSlip(circuit, r.slip);
    const CircuitPoint start = CircuitAtSlip(circuit, 1);
    // At no load the rotor branch is open, so the current is U1 / |R1 + j(X1 + Xm)|.
    const double noLoad = r.phaseVoltage
        / std::abs(Complex(fit.statorResistance, fit.leakageReactance + fit.magnetizingReactance));
    // The catalogue side of the rated current is the In derived from P1n and cos phin, not a typed
    // figure.
    fit.reported = {
        { "Номинальный ток Iн, А", rated.statorCurrent, fit.ratedCurrent },
        { "Кратность пускового момента Mп/Mн", start.torque / fit.ratedTorque, f.startTorqueRatio },
        { "Кратность пускового тока Iп/Iн", start.statorCurrent / fit.ratedCurrent, f.startCurrentRatio },
        { "Ток холостого хода I0/Iн", noLoad / fit.ratedCurrent, std::nullopt },
    };
    // Only with E2n given: the referred rotor current is scaled by k to compare with the typed
    // I2n.
    if (fit.transformationRatio)
        fit.reported.push_back(
            { "Ток ротора I2н, А", rated.rotorCurrent * *fit.transformationRatio, f.rotorCurrent });
    return fit;
}

void FillFromCatalogue(const CatalogueFit& fit, MotorWindowTexts& window)
{
    FillMotorFields(fit.motor, window);
}

std::vector<std::string> CatalogueFitLines(const CatalogueFigures& f, const CatalogueFit& fit)
{
    std::vector<std::string> lines;
    lines.push_back("Расчетные величины:");
    lines.push_back("  p = " + std::to_string(fit.polePairs) + ", ω0 = " + Figure(fit.synchronousSpeed, 3)
        + " 1/с, ωн = " + Figure(fit.ratedSpeed, 3) + " 1/с, sн = " + Figure(fit.ratedSlip, 5));
    lines.push_back("  U1 = " + Figure(fit.phaseVoltage, 2) + " В, P1н = " + Figure(fit.ratedInput, 1)
        + " Вт, Iн = " + Figure(fit.ratedCurrent, 3) + " А, Mн = " + Figure(fit.ratedTorque, 3) + " Н·м");
    lines.push_back("  Pмех = " + Figure(fit.mechanicalLosses, 1) + " Вт, Pдоб = "
        + Figure(fit.additionalLosses, 1) + " Вт, Pс = " + Figure(fit.ironLosses, 1) + " Вт");
    lines.push_back("Схема замещения:");
    lines.push_back("  R1 = " + drive::FormatNumber(fit.statorResistance) + " Ом");
    lines.push_back("  R2′ = " + drive::FormatNumber(fit.rotorResistance) + " Ом");
    lines.push_back("  Xm = " + drive::FormatNumber(fit.magnetizingReactance) + " Ом");
    lines.push_back("  X1 = X2′ = " + drive::FormatNumber(fit.leakageReactance) + " Ом");
    lines.push_back(
        "  sкр = " + Figure(fit.criticalSlip, 5) + ", Mкр = " + Figure(fit.criticalTorque, 3) + " Н·м");
    if (fit.transformationRatio)
        lines.push_back("  k = U1л/E2н = " + Figure(*fit.transformationRatio, 4));
    lines.push_back("Допущения:");
    for (const std::string& assumption : CatalogueAssumptions(f))
        lines.push_back("  " + assumption);
    lines.push_back("Не подбираются (схема / каталог):");
    for (const ReportedFigure& figure : fit.reported) {
        std::string line = "  " + figure.quantity + ": " + Figure(figure.circuit, 2) + " / "
            + (figure.catalogue ? Figure(*figure.catalogue, 2) : std::string("—"));
        // A circuit value of 1.1 against a catalogue 1.0 gives round(100)/10 = 10.0 %; it is
        // skipped when the catalogue value is absent or zero.
        if (figure.catalogue && *figure.catalogue != 0)
            line += " / "
                + MotorCheckDeviation(std::round((figure.circuit / *figure.catalogue - 1) * 1000) / 10);
        lines.push_back(line);
    }
    return lines;
}

} // namespace acdrive
