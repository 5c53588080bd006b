#pragma once

// Equivalent-circuit parameters of a single-cage induction motor from its catalogue figures.
//
// A single-cage T-circuit has five values, but only four combinations of them show at the
// terminals: how the leakage reactance splits between X1 and X2' changes no torque or current.
// So X1 = X2' is assumed, and R1, R2', Xm and X1 = X2' are fitted to four equations at the rated
// slip: (1) the electromagnetic torque equals (Pn + Pmech) / wn; (2) cos phi equals cos phin;
// (3) the power drawn 3 U1 I1 cos phi equals P1n - Pfe - Padd; (4) the greatest torque over
// 0 < s <= 1 equals (Mmax/Mn) Mn at a critical slip above the rated one. The efficiency fixes R1
// only once the losses are split, so the mechanical, additional and iron losses are assumed
// shares. The other catalogue figures (rated current, starting torque and current) are
// reported beside what the circuit gives, not fitted: a single cage has no current displacement.

#include "acdrive/calc/motorcheck.h"
#include "acdrive/data/motorwindow.h"
#include "acdrive/data/workingdata.h"
#include "common/errors.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace acdrive {

// The catalogue figures as typed (a point is taken as the decimal comma). Optional figures are
// empty texts.
struct CatalogueTexts {
    std::string power; // Pn, kW
    std::string voltage; // line voltage at which the figures hold, V
    std::string frequency = "50"; // Hz, 50 or 60
    std::string speed; // nn, 1/min
    std::string efficiency; // etan, %
    std::string powerFactor; // cos phin
    std::string breakdownRatio; // Mmax/Mn
    std::string poles; // 2p, optional: else p = floor(60 f / nn)
    std::string startTorqueRatio; // Mst/Mn, optional, reported only
    std::string startCurrentRatio; // Ist/In, optional, reported only
    std::string mechanicalShare = "1"; // kmech, % of Pn
    std::string additionalShare = "0,5"; // kadd, % of P1n
    std::string ironShare = "20"; // kfe, % of the rated total losses
    std::string rotorVoltage; // E2n of a wound rotor, V, optional
    std::string rotorCurrent; // I2n of a wound rotor, A, optional
};

// The texts of CatalogueTexts in label order, for windows that show them as a list.
std::array<std::string*, 15> CatalogueFields(CatalogueTexts& texts);

// The catalogue figures as numbers.
struct CatalogueFigures {
    double power = 0; // Pn, kW
    double voltage = 0; // U1l, V
    double frequency = 50; // Hz
    double speed = 0; // nn, 1/min
    double efficiency = 0; // etan, %
    double powerFactor = 0; // cos phin
    double breakdownRatio = 0; // Mmax/Mn
    std::optional<int> poles; // 2p
    std::optional<double> startTorqueRatio; // Mst/Mn
    std::optional<double> startCurrentRatio; // Ist/In
    double mechanicalShare = 1; // % of Pn
    double additionalShare = 0.5; // % of P1n
    double ironShare = 20; // % of the rated total losses
    std::optional<double> rotorVoltage; // E2n, V
    std::optional<double> rotorCurrent; // I2n, A
};

// The figures of the texts. A text that is not a number (or, for 2p, not a whole number) throws
// drive::ConversionError naming its field.
CatalogueFigures ReadCatalogueFigures(const CatalogueTexts& texts);

// Catalogue figures that give no circuit; the message names the figure or the reason.
class CatalogueError : public drive::PlatformError {
public:
    using PlatformError::PlatformError;
};

// The messages of the three ways the equations have no solution, and of a solver that stops.
inline constexpr char kNoStatorLosses[] = "При таких ηн и nн не остаются потери в статоре: проверьте ηн и nн";
inline constexpr char kPowerFactorTooHigh[] = "cos φн слишком велик для такой Mmax/Mн";
inline constexpr char kBreakdownUnreachable[] = "Mmax/Mн недостижима при таком КПД";
inline constexpr char kNoSolution[] = "Решение не найдено";

// The assumptions of the fit, one text each.
std::vector<std::string> CatalogueAssumptions(const CatalogueFigures& figures);

// A catalogue figure the circuit does not fit, beside what the circuit gives.
struct ReportedFigure {
    std::string quantity;
    double circuit = 0;
    std::optional<double> catalogue;
};

// What a fit gives.
struct CatalogueFit {
    // derived from the figures
    int polePairs = 0; // p
    double synchronousSpeed = 0; // w0 = 2 pi f / p, 1/s
    double ratedSpeed = 0; // wn = 2 pi nn / 60, 1/s
    double ratedSlip = 0; // sn, fraction
    double phaseVoltage = 0; // U1 = U1l / sqrt 3, V
    double ratedInput = 0; // P1n = Pn / etan, W
    double ratedCurrent = 0; // In = P1n / (3 U1 cos phin), A
    double ratedTorque = 0; // Mn = Pn / wn, N*m
    double mechanicalLosses = 0; // W
    double additionalLosses = 0; // W
    double ironLosses = 0; // W
    // the circuit
    double statorResistance = 0; // R1, Ohm
    double rotorResistance = 0; // R2', Ohm
    double magnetizingReactance = 0; // Xm, Ohm
    double leakageReactance = 0; // X1 = X2', Ohm
    double criticalSlip = 0; // of the circuit, fraction
    double criticalTorque = 0; // of the circuit, N*m
    std::optional<double> transformationRatio; // k = U1l / E2n of a wound rotor
    std::array<double, 4> residuals {}; // relative, of equations (1) .. (4)
    int iterations = 0; // Newton steps taken
    MotorParameters motor; // the thirteen values the motor window is filled with
    std::vector<ReportedFigure> reported; // rated current, Mst/Mn, Ist/In, I0/In
};

// Fits the circuit to the figures. Figures outside sense, and figures that give no circuit,
// throw CatalogueError with the message naming them (kNoStatorLosses, kPowerFactorTooHigh,
// kBreakdownUnreachable; kNoSolution followed by the residuals when the solver stops short).
CatalogueFit FitCatalogue(const CatalogueFigures& figures);

// The motor window's fields filled from a fit (FillMotorFields of fit.motor).
void FillFromCatalogue(const CatalogueFit& fit, MotorWindowTexts& window);

// The fit as text lines: the derived figures, the circuit, the assumptions and the reported
// figures (the self-check of the motor follows them where it is shown: MotorCheckLines).
std::vector<std::string> CatalogueFitLines(const CatalogueFigures& figures, const CatalogueFit& fit);

} // namespace acdrive
