#pragma once

// The self-check of motor data against its own nameplate: the T-circuit of the stored resistances
// and reactances evaluated at the rated slip, its breakdown by the exact Thevenin formulas, and
// how the methods will read the data (the constant losses P0 and the slip the methods take at the
// rated torque), each beside the nameplate figure it should reproduce. Nothing is refused: the
// methods run on any data; the check only shows how far the circuit is from the nameplate.

#include "acdrive/data/motorwindow.h"
#include "acdrive/data/workingdata.h"

#include <optional>
#include <string>
#include <vector>

namespace acdrive {

// A deviation beyond this, in percent (as rounded to 0.1 %), is marked.
inline constexpr double kMotorCheckLimitPercent = 10.0;

// One row of the self-check. A figure that cannot be computed is empty (shown "—").
struct MotorCheckRow {
    std::string quantity; // what the row compares, with its unit
    std::string name; // the quantity in the one-line warning
    int decimals = 1; // decimals the row shows
    std::optional<double> circuit; // from the stored circuit (or as the methods take it)
    std::optional<double> nameplate; // from the stored nameplate figures
    std::optional<double> deviationPercent; // (circuit - nameplate) / nameplate * 100, rounded to 0.1
    std::string note; // shown instead of an empty circuit figure, when there is a reason
    // |deviation| > 10 % (the slip rule's row only informs), P0 <= 0, or no breakdown in motoring
    bool marked = false;
};

// The self-check of one motor: always the same rows, in order: torque, stator current, power
// factor, power drawn, breakdown torque, critical slip, constant losses P0, slip at rated torque.
struct MotorCheck {
    bool computed = false; // false: a field did not parse, or U1, w0, sn, R2' or Xm <= 0
    std::vector<MotorCheckRow> rows;
};

// The T-circuit (R1 + jX1 in series with jXm parallel to R2'/s + jX2') at phase voltage U1 and
// slip s, without any offset of the slip.
struct CircuitPoint {
    double statorCurrent = 0; // |I1|, A
    double rotorCurrent = 0; // |I2'|, A
    double powerFactor = 0; // Re Z / |Z|
    double powerDrawn = 0; // 3 U1 |I1| cos phi, W
    double torque = 0; // electromagnetic torque 3 |I2'|^2 R2' / (s w0), N*m
};
CircuitPoint CircuitAtSlip(const MotorParameters& motor, double slip);

// The breakdown of the circuit by the Thevenin formulas: Zth = jXm (R1 + jX1) / (R1 + j(X1 + Xm)),
// Vth = U1 Xm / |R1 + j(X1 + Xm)|, scr = R2' / sqrt(Rth^2 + (Xth + X2')^2),
// Mcr = 3 Vth^2 / (2 w0 (Rth + sqrt(Rth^2 + (Xth + X2')^2))).
struct CircuitBreakdown {
    double slip = 0; // critical slip, fraction
    double torque = 0; // breakdown torque, N*m
};
CircuitBreakdown BreakdownOf(const MotorParameters& motor);

// The self-check of the stored thirteen values (slips and efficiency as fractions). Throws
// nothing.
MotorCheck CheckMotor(const MotorParameters& motor);

// The self-check of what the motor window's fields hold (unedited fields at their exact value);
// not computed when a field does not parse.
MotorCheck CheckMotorFields(const MotorWindowTexts& window);

// The one-line warning naming every marked row; empty when none is marked.
std::string MotorCheckWarning(const MotorCheck& check);

// A figure of a row as shown: decimal comma, thousands split by a blank, "—" when empty.
std::string MotorCheckFigure(const std::optional<double>& value, int decimals);
// The deviation as shown: a sign, one decimal and " %"; "—" when empty.
std::string MotorCheckDeviation(const std::optional<double>& percent);

// The table as text lines: a heading and one line per row (quantity, circuit, nameplate,
// deviation, "!" for a marked row).
std::vector<std::string> MotorCheckLines(const MotorCheck& check);

} // namespace acdrive
