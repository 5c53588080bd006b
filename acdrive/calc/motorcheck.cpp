/*
 * Compares a motor's equivalent circuit with its nameplate figures. CheckMotor, or
 * CheckMotorFields starting from the window's texts, begins with a fixed list of named empty rows
 * and fills them by index. The rows are: torque, stator current, power factor and power drawn at
 * the rated slip from CircuitAtSlip; breakdown torque and slip from BreakdownOf; the methods'
 * constant losses P0; and the slip the slip rule gives at the rated torque. Compared rounds each
 * deviation and marks rows beyond kMotorCheckLimitPercent. MotorCheckWarning joins the marked rows
 * into one message, and MotorCheckLines writes every row, both formatting through MotorCheckFigure
 * and MotorCheckDeviation.
 */
#include "acdrive/calc/motorcheck.h"

#include "acdrive/calc/sliprule.h"
#include "common/errors.h"
#include "common/numbertext.h"

#include <cmath>
#include <complex>

namespace acdrive {

namespace {

using Complex = std::complex<double>;

// Infinity or NaN, for example from a zero divisor, becomes an absent figure, which is shown as a
// dash.
std::optional<double> Finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The row comparing `circuit` with `nameplate`, its deviation rounded to 0.1 % and marked beyond
// the limit.
MotorCheckRow Compared(MotorCheckRow row, double circuit, double nameplate)
{
    row.circuit = Finite(circuit);
    row.nameplate = Finite(nameplate);
    // No deviation is given without both figures, or when the nameplate figure is zero and would
    // be the divisor.
    if (row.circuit && row.nameplate && *row.nameplate != 0) {
        const double deviation = (*row.circuit - *row.nameplate) / *row.nameplate * 100;
        if (std::isfinite(deviation)) {
            // The deviation is rounded to one decimal: 12.345 % becomes 123.45, is rounded to 123,
            // and gives 12.3 %.
            row.deviationPercent = std::round(deviation * 10) / 10 + 0.0; // no "-0,0"
            row.marked = std::abs(*row.deviationPercent) > kMotorCheckLimitPercent;
        }
    }
    return row;
}

// The rows with their names and no figures, in order.
std::vector<MotorCheckRow> EmptyRows()
{
    // CheckMotor fills these rows by index 0 .. 7, so their order here must match the indices it
    // uses.
    return {
        { "Момент при sн, Н·м", "момент при sн", 1, {}, {}, {}, {}, false },
        { "Ток статора при sн, А", "ток статора", 1, {}, {}, {}, {}, false },
        { "cos φ при sн", "cos φ", 3, {}, {}, {}, {}, false },
        { "Потребляемая мощность при sн, Вт", "потребляемая мощность", 0, {}, {}, {}, {}, false },
        { "Критический момент, Н·м", "критический момент", 1, {}, {}, {}, {}, false },
        { "Критическое скольжение", "критическое скольжение", 3, {}, {}, {}, {}, false },
        { "Постоянные потери P0 в методах, Вт", "постоянные потери P0", 0, {}, {}, {}, {}, false },
        { "Скольжение при Mн в методах", "скольжение при Mн в методах", 4, {}, {}, {}, {}, false },
    };
}

// "1234567" -> "1 234 567": the integer digits of a fixed-form text split into thousands.
std::string GroupThousands(const std::string& text)
{
    // A leading sign is copied as it is and kept out of the grouping.
    const std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // The integer part ends at the decimal comma, or at the end of the text when there is none.
    std::size_t end = text.find(',');
    if (end == std::string::npos)
        end = text.size();
    // Text in exponent form is returned unchanged.
    if (text.find('E') != std::string::npos)
        return text;
    std::string grouped = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        grouped += text[i];
        // left counts the integer digits still to come, and a space follows a digit when a nonzero
        // multiple of three remain. For example, "-1234,5" becomes "-1 234,5".
        const std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0)
            grouped += ' ';
    }
    return grouped + text.substr(end);
}

} // namespace

CircuitPoint CircuitAtSlip(const MotorParameters& m, double slip)
{
    // Per phase, the stator impedance R1 + jX1 is in series with the magnetizing reactance jXm,
    // which is in parallel with the rotor branch R2/s + jX2.
    const Complex zm(0, m.magnetizingReactance);
    const Complex z2(m.rotorResistance / slip, m.rotorReactance);
    const Complex z = Complex(m.statorResistance, m.statorReactance) + zm * z2 / (zm + z2);
    const Complex i1 = m.ratedPhaseVoltage / z;
    // The rotor current comes from the current divider of the two parallel branches.
    const Complex i2 = i1 * zm / (zm + z2);
    CircuitPoint point;
    point.statorCurrent = std::abs(i1);
    point.rotorCurrent = std::abs(i2);
    // The power factor is the input resistance over the magnitude of the input impedance.
    point.powerFactor = z.real() / std::abs(z);
    point.powerDrawn = 3 * m.ratedPhaseVoltage * point.statorCurrent * point.powerFactor;
    // The torque is the air-gap power 3·I2²·R2/s divided by the synchronous speed.
    point.torque = 3 * std::norm(i2) * m.rotorResistance / (slip * m.synchronousSpeed);
    return point;
}

CircuitBreakdown BreakdownOf(const MotorParameters& m)
{
    // This is the Thevenin equivalent of the supply and stator as seen from the rotor: Zth =
    // jXm·Z1/(Z1 + jXm) and Vth = U·Xm/|Z1 + jXm|.
    const Complex stator(m.statorResistance, m.statorReactance);
    const Complex withMagnetizing(m.statorResistance, m.statorReactance + m.magnetizingReactance);
    const Complex zth = Complex(0, m.magnetizingReactance) * stator / withMagnetizing;
    const double vth = m.ratedPhaseVoltage * m.magnetizingReactance / std::abs(withMagnetizing);
    const double root = std::hypot(zth.real(), zth.imag() + m.rotorReactance);
    // The breakdown slip is R2/√(Rth² + (Xth + X2)²), and the maximum torque is 3·Vth²/(2·ω0·(Rth
    // + that root)).
    return { m.rotorResistance / root, 3 * vth * vth / (2 * m.synchronousSpeed * (zth.real() + root)) };
}

MotorCheck CheckMotor(const MotorParameters& m)
{
    MotorCheck check;
    check.rows = EmptyRows();
    // Unless these five figures are positive, the circuit formulas would divide by zero, so the
    // rows stay empty and computed stays false.
    if (!(m.ratedPhaseVoltage > 0 && m.synchronousSpeed > 0 && m.ratedSlip > 0 && m.rotorResistance > 0
            && m.magnetizingReactance > 0))
        return check;
    check.computed = true;
    std::vector<MotorCheckRow>& rows = check.rows;
    const double s = m.ratedSlip;
    // The rated torque is power over rated speed. For example, Pн = 15 kW, ω0 = 157 and s = 0.03
    // give 15000/(157·0.97) ≈ 98.5 N·m.
    const double ratedTorque = 1000 * m.ratedPower / (m.synchronousSpeed * (1 - s));
    const CircuitPoint at = CircuitAtSlip(m, s);
    rows[0] = Compared(rows[0], at.torque, ratedTorque);
    // The nameplate stator current comes from the input power: 1000·Pн/(3·U·η·cos φ).
    rows[1] = Compared(rows[1], at.statorCurrent,
        1000 * m.ratedPower / (3 * m.ratedPhaseVoltage * m.ratedEfficiency * m.ratedPowerFactor));
    rows[2] = Compared(rows[2], at.powerFactor, m.ratedPowerFactor);
    rows[3] = Compared(rows[3], at.powerDrawn, 1000 * m.ratedPower / m.ratedEfficiency);

    const CircuitBreakdown breakdown = BreakdownOf(m);
    // A breakdown slip above 1 lies beyond standstill, so the torque has no peak while motoring.
    // Both rows are then marked with a note instead of a deviation, and they show only their
    // nameplate figures.
    if (breakdown.slip > 1) {
        for (MotorCheckRow* row : { &rows[4], &rows[5] }) {
            row->note = "нет максимума в двигательном режиме";
            row->marked = true;
        }
        rows[4].nameplate = Finite(m.criticalTorque);
        rows[5].nameplate = Finite(m.criticalSlip);
    } else {
        rows[4] = Compared(rows[4], breakdown.torque, m.criticalTorque);
        rows[5] = Compared(rows[5], breakdown.slip, m.criticalSlip);
    }

    // The constant losses P0 the mains and rheostat methods derive: the rated total losses less
    // the rated copper losses of stator and rotor; negative P0 is subtracted in every stretch.
    const double p0 = ((1 - m.ratedEfficiency) / m.ratedEfficiency
                          - s / (1 - s) * (m.statorResistance / m.rotorResistance + 1))
        * m.ratedPower * 1000;
    // For example, η = 0.9, s = 0.03, R1/R2 = 1 and Pн = 15 give (0.1111 − 0.0309·2)·15000 ≈ 739
    // W. This row has no nameplate figure and is marked only when P0 is not positive.
    rows[6].circuit = Finite(p0);
    rows[6].marked = rows[6].circuit && *rows[6].circuit <= 0;

    // The slip the frequency and pulse methods take at the rated torque, from the stored breakdown.
    // Their slip rule reads the stored breakdown point, not the circuit, so this row tells how
    // those methods will load the motor and is never marked: the warning is about the circuit.
    try {
        const drive::Real slip = SlipFromTorque(m, ratedTorque);
        rows[7] = Compared(rows[7], slip.value(), s);
        rows[7].marked = false;
    } catch (const drive::PlatformError&) {
        // When the slip rule fails with a platform error, only the nameplate slip is shown.
        rows[7].nameplate = s;
    }
    return check;
}

MotorCheck CheckMotorFields(const MotorWindowTexts& window)
{
    const std::optional<MotorParameters> motor = MotorFromFields(window);
    // Fields that do not form a motor give the empty, uncomputed rows.
    if (!motor) {
        MotorCheck check;
        check.rows = EmptyRows();
        return check;
    }
    return CheckMotor(*motor);
}

std::string MotorCheckFigure(const std::optional<double>& value, int decimals)
{
    if (!value)
        return "—";
    return GroupThousands(drive::FormatFixed(*value, 15, decimals));
}

std::string MotorCheckDeviation(const std::optional<double>& percent)
{
    if (!percent)
        return "—";
    const std::string text = drive::FormatFixed(*percent, 15, 1);
    // Only a positive deviation gets an added "+"; zero is shown unsigned.
    return (*percent > 0 ? "+" : "") + text + " %";
}

std::string MotorCheckWarning(const MotorCheck& check)
{
    std::string named;
    for (const MotorCheckRow& row : check.rows) {
        if (!row.marked)
            continue;
        // Marked rows are joined by "; ". Each gives its note, otherwise its deviation, and
        // otherwise its value as not positive; the last case is the P0 row, which has neither a
        // note nor a deviation.
        named += named.empty() ? "" : "; ";
        named += row.name;
        if (!row.note.empty())
            named += ": " + row.note;
        else if (row.deviationPercent)
            named += " " + MotorCheckDeviation(row.deviationPercent);
        else
            named += " = " + MotorCheckFigure(row.circuit, row.decimals) + " Вт, не больше 0";
    }
    // With no marked row there is no warning, only an empty string.
    if (named.empty())
        return {};
    return "Схема замещения расходится с паспортными данными двигателя более чем на 10 %: " + named;
}

std::vector<std::string> MotorCheckLines(const MotorCheck& check)
{
    std::vector<std::string> lines { "Проверка по паспортным данным (схема / паспорт / отклонение):" };
    for (const MotorCheckRow& row : check.rows) {
        const std::string circuit
            = !row.circuit && !row.note.empty() ? row.note : MotorCheckFigure(row.circuit, row.decimals);
        std::string line = row.quantity + ": " + circuit + " / "
            + MotorCheckFigure(row.nameplate, row.decimals) + " / "
            + MotorCheckDeviation(row.deviationPercent);
        if (row.marked)
            line += "  (!)";
        lines.push_back(line);
    }
    return lines;
}

} // namespace acdrive
