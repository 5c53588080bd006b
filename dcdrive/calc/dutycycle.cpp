#include "dcdrive/calc/dutycycle.h"

#include "common/errors.h"
#include "common/numbertext.h"
#include "dcdrive/calc/energybalance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace dcdrive {
namespace {

using drive::FormatWhole;
using drive::Real;

// A duty factor that deviates from the rated one by more than this many percent fails.
constexpr double kMaxDutyDeviation = 10;

void ClearResults(DcWorkingData& d)
{
    for (DcArray* a : { &d.stretchLoss, &d.stretchStaticLoss, &d.stretchCrossLoss, &d.stretchCurrent,
             &d.stretchI2t, &d.stretchTorque, &d.stretchPower, &d.stretchTime })
        a->fill(0.0);
    d.totalLoss = 0;
    d.sumI2t = 0;
    d.sumBetaT = 0;
    d.totalEnergy = 0;
    d.usefulEnergy = 0;
    d.cycleWorkTime = 0;
    d.pauseTime = 0;
}

// The symbols of stretch i, up to the demanded acceleration; each is evaluated as it is
// written, so a fault stops the walk at the step that meets it.
DutyStretch MakeStretch(const DcWorkingData& d, int i)
{
    const std::size_t start = static_cast<std::size_t>(i - 1);
    const std::size_t end = static_cast<std::size_t>(i);
    DutyStretch s;
    s.index = i;
    s.duration = drive::Abs(Real(d.tachoTime[end]) - d.tachoTime[start]).value();
    s.startSpeed = drive::Abs(d.tachoSpeed[start]).value();
    s.endSpeed = drive::Abs(d.tachoSpeed[end]).value();
    s.speedChange = drive::Abs(s.endSpeed - s.startSpeed).value();
    // The method takes the speed itself as the change of a steady run and of a reversal.
    if (s.speedChange == 0)
        s.speedChange = s.startSpeed;
    s.tau = (s.duration / d.mechTimeConstant).value();
    s.nu2 = drive::Sqr(s.speedChange / d.nominalSpeed).value();
    s.a = d.tachoSpeed[start];
    s.b = d.tachoSpeed[end];
    s.k = s.startSpeed < s.endSpeed ? 1 : s.startSpeed > s.endSpeed ? -1 : -2;
    s.steady = s.a == s.b && s.a != 0;
    return s;
}

void AppendSourceData(const DcWorkingData& d, drive::LineSink& memo)
{
    memo.AppendLine(" Исходные данные ");
    memo.AppendLine(
        "Uн=" + FormatSourceValue(d.nominalVoltage) + " B  Iн=" + FormatSourceValue(d.nominalCurrent) + " A");
    memo.AppendLine("Wн=" + FormatSourceValue(d.nominalSpeed) + " 1/c");
    memo.AppendLine("Ra=" + FormatSourceValue(d.circuitResistance)
        + " Ом  Рн=" + FormatSourceValue(d.nominalPower) + " Вт");
    memo.AppendLine("Jc=" + FormatSourceValue(d.totalInertia) + " кг*м*м");
    memo.AppendLine(
        "Iт=" + FormatSourceValue(d.staticCurrent) + " A  K=" + FormatSourceValue(d.overloadFactor));
    memo.AppendLine("Mн=" + FormatSourceValue(d.nominalTorque) + " H*м");
    memo.AppendLine("Uвн=" + FormatSourceValue(d.fieldVoltage) + " В");
    memo.AppendLine("Iвн=" + FormatSourceValue(d.fieldCurrent) + " A");
    memo.AppendLine("B=" + FormatSourceValue(d.heatTransferFactor));
    if (d.staticLoadTorque == 0)
        memo.AppendLine("Ixx=" + FormatSourceValue(d.staticCurrent) + " A");
}

// The value rounded to `digits` significant decimal digits: its correctly rounded exponent form
// read back, both without regard to the locale, so 25,4777 gives exactly the double nearest 25,48.
double RoundToSignificant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    char printed[64];
    const std::to_chars_result printedEnd
        = std::to_chars(printed, printed + sizeof printed, value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(printed, printedEnd.ptr, rounded);
    return rounded;
}

// The load's shaft work in a stretch that is not a standstill: Мс·w·Δt in a steady run, Мс at the
// mean speed (w1 + w2)/2 over the transient's duration t in a change, Мс·w1/2·t in a reversal
// between equal speeds.
Real ShaftWork(const DcWorkingData& d, const DutyStretch& s, const StretchOutcome& r)
{
    const Real mc = d.staticLoadTorque;
    if (s.steady)
        return (mc * s.startSpeed * s.duration).value();
    // A reversal: the load helps the braking half and takes work in the acceleration half.
    if (s.startSpeed == s.endSpeed)
        return (mc * s.startSpeed / 2 * r.time).value();
    return (mc * (s.startSpeed + s.endSpeed) / 2 * r.time).value();
}

// Stretch i of the walk: its results stored and its five lines appended; nullopt when the walk
// goes on, else how it ended.
std::optional<DutyCycleEnd> WalkStretch(
    DcWorkingData& data, DutyCycleSystem& system, int i, drive::Prompter& prompter, drive::LineSink& memo)
{
    const Real c = data.emfCoefficient;
    const Real b = data.heatTransferFactor;
    data.trail.BeginStretch(i);
    const DutyStretch s = MakeStretch(data, i);
    if (data.trail.recording()) {
        data.trail.Record("Δt", s.duration.value(), "с");
        data.trail.Record("w1", s.startSpeed.value(), "рад/с");
        data.trail.Record("w2", s.endSpeed.value(), "рад/с");
        data.trail.Record("Δw", s.speedChange.value(), "рад/с");
        data.trail.Record("τ", s.tau.value());
        data.trail.Record("ν", std::sqrt(s.nu2.value()));
    }
    if (!system.CheckStretch(s))
        return DutyCycleEnd::Ended;
    Real demanded = (s.speedChange / s.duration).value();
    // A run at one speed demands no acceleration: ε = 0 when a = b (the division above
    // still stops a stretch of zero duration).
    if (s.a == s.b)
        demanded = 0;
    data.trail.Record("ε", demanded.value(), "рад/с²");
    if (demanded > data.allowedAcceleration)
        return prompter.AskYesNo(kAccelerationQuestion) ? DutyCycleEnd::AccelerationYes
                                                        : DutyCycleEnd::AccelerationNo;

    StretchOutcome r;
    if (s.a == 0 && s.b == 0) {
        // Every standstill of the cycle is pause.
        data.pauseTime = (Real(data.pauseTime) + s.duration).value();
        data.trail.Label("пауза");
    } else {
        const std::optional<StretchOutcome> got = system.StretchResults(s);
        if (!got)
            return DutyCycleEnd::Ended;
        r = *got;
    }
    const double i2t = (drive::Sqr(r.current) * r.time).value();
    const double torque = (c * r.current).value();
    // The method's stretch power is the torque times the speed change Δw, not the speed.
    const double power = (Real(torque) * s.speedChange).value();
    const double totalLoss = (Real(data.totalLoss) + r.loss).value();
    const double sumI2t = (Real(data.sumI2t) + i2t).value();
    const double sumBetaT = (Real(data.sumBetaT) + r.time * b).value();
    const double totalEnergy = (Real(data.totalEnergy) + Real(power) * r.time).value();
    const double cycleWorkTime = (Real(data.cycleWorkTime) + r.time).value();
    const double usefulEnergy = (Real(data.usefulEnergy) + ShaftWork(data, s, r)).value();
    if (data.trail.recording()) {
        data.trail.Record("Ту", r.time.value(), "с");
        data.trail.Record("I", r.current.value(), "А");
        data.trail.Record("Aст", r.staticLoss.value(), "Дж");
        data.trail.Record("Aх", r.crossLoss.value(), "Дж");
        data.trail.Record("Ап", r.loss.value(), "Дж");
        data.trail.Record("I²t", i2t, "А²·с");
        data.trail.Record("M", torque, "Н·м");
        data.trail.Record("Рэ", power, "Вт");
        data.trail.Record("Wп", ShaftWork(data, s, r).value(), "Дж");
    }

    const std::size_t at = static_cast<std::size_t>(i - 1);
    data.stretchLoss[at] = r.loss.value();
    data.stretchStaticLoss[at] = r.staticLoss.value();
    data.stretchCrossLoss[at] = r.crossLoss.value();
    data.stretchCurrent[at] = r.current.value();
    data.stretchI2t[at] = i2t;
    data.stretchTorque[at] = torque;
    data.stretchPower[at] = power;
    data.stretchTime[at] = r.time.value();
    data.totalLoss = totalLoss;
    data.sumI2t = sumI2t;
    data.sumBetaT = sumBetaT;
    data.totalEnergy = totalEnergy;
    data.cycleWorkTime = cycleWorkTime;
    data.usefulEnergy = usefulEnergy;

    const std::string number = std::to_string(i);
    memo.AppendLine("Ап" + number + "=" + FormatWhole(r.loss.value()) + " Дж");
    memo.AppendLine("Рэ" + number + "=" + FormatWhole(power) + " Вт");
    memo.AppendLine("Iэ" + number + "=" + FormatWhole(r.current.value()) + " А");
    memo.AppendLine("Ту" + number + "=" + FormatWhole(r.time.value()) + " c");
    memo.AppendLine("Wт" + number + "=" + FormatWhole(s.a) + " рад/с");
    return std::nullopt;
}

} // namespace

void RecordSystemConstants(DcWorkingData& data)
{
    drive::TrailRecorder& trail = data.trail;
    if (!trail.recording())
        return;
    trail.Record("c", data.emfCoefficient, "В·с");
    trail.Record("W0", data.idealNoLoadSpeed, "рад/с");
    trail.Record("Mн", data.nominalTorque, "Н·м");
    trail.Record("Iн", data.nominalCurrent, "А");
    trail.Record("R", data.circuitResistance, "Ом");
    trail.Record("Tм", data.mechTimeConstant, "с");
    trail.Record("β", data.motorStiffness, "Н·м·с");
    trail.Record("Pв", data.fieldPower, "Вт");
    trail.Record("ΔPк", data.nominalConstantLosses, "Вт");
}

DutyCycleEnd RunDutyCycle(DcWorkingData& data, DutyCycleSystem& system, bool sourceData,
    drive::Prompter& prompter, drive::LineSink& memo)
{
    ClearResults(data);
    try {
        for (int i = 1; i <= data.tachoPointCount - 1; ++i) {
            const std::optional<DutyCycleEnd> ended
                = drive::InStretch(i, [&] { return WalkStretch(data, system, i, prompter, memo); });
            if (ended) {
                data.trail.Stop(*ended == DutyCycleEnd::Ended ? "" : kAccelerationQuestion);
                return *ended;
            }
        }
        if (!FinishDutyCycle(data, sourceData, prompter, memo)) {
            data.trail.Stop("");
            return DutyCycleEnd::Ended;
        }
    } catch (const drive::PromptCancelled&) {
        data.trail.Stop(kCancelledTrailText);
        throw;
    } catch (const std::exception& e) {
        data.trail.Stop(e.what());
        throw;
    }
    return DutyCycleEnd::Completed;
}

bool FinishDutyCycle(DcWorkingData& data, bool sourceData, drive::Prompter& prompter, drive::LineSink& memo)
{
    // The cycle's efficiency: the load's shaft work Wп over the energy drawn Wп + Асум.
    const Real useful = data.usefulEnergy;
    const Real drawn = useful + data.totalLoss;
    const Real eta = drawn == 0 ? Real(0) : Real(useful / drawn);
    data.efficiency = eta.value();
    memo.AppendLine("Асум=" + FormatWhole(data.totalLoss) + " Дж");
    memo.AppendLine("Рэ.сум=" + FormatWhole(data.totalEnergy) + " Вт");

    // The pause does not cool the motor in this heating model: only the working time, weighted
    // by B, divides Σ I²t.
    const Real heating = drive::Sqrt(Real(data.sumI2t) / data.sumBetaT);
    data.heatingCurrent = heating.value();
    const Real workTime = data.cycleWorkTime;
    const Real actualDuty = workTime / (workTime + data.pauseTime) * 100;
    data.actualDutyFactor = actualDuty.value();
    const Real ratedDuty = data.ratedDutyFactor;
    const Real correction = drive::Sqrt(actualDuty / ratedDuty);
    data.dutyCorrection = correction.value();
    const Real current = heating * correction;
    data.equivalentCurrent = current.value();

    const Real deviation = drive::Abs(actualDuty - ratedDuty);
    data.dutyDeviation = deviation.value();
    if (deviation > kMaxDutyDeviation) {
        // The message rounds by adding 0,5 and then prints the sum in full, as the method does.
        const std::string text
            = "ЭД не проходит по ПВ,% ! ПВр=" + drive::FormatNumber((actualDuty + 0.5).value()) + "%"
            + "ПВд=" + drive::FormatNumber((ratedDuty + 0.5).value()) + "%";
        prompter.ShowNotice(text);
        memo.AppendLine(text);
        return false;
    }

    memo.AppendLine("Эквивалентный ток Iэ=" + FormatWhole(current.value()) + " A");
    if (current > data.nominalCurrent) {
        prompter.ShowNotice("ЭД не проходит по тепловому режиму");
        memo.AppendLine("ЭД не проходит по тепловому режиму" + FormatWhole(data.totalEnergy) + " Вт");
        memo.AppendLine("Iэ=" + FormatWhole(current.value())
            + " А > Iн=" + drive::FormatNumber(data.nominalCurrent) + " A");
    }
    memo.AppendLine("К.П.Д.=" + FormatWhole((100 * eta).value()) + " %");
    // A figure that breaks the energy balance is named under the efficiency.
    for (const std::string& line : drive::BalanceNoticeLines(CheckEnergyBalance(data, true)))
        memo.AppendLine(line);
    if (sourceData)
        AppendSourceData(data, memo);
    return true;
}

std::string FormatSourceValue(double value)
{
    // The source data show the inputs as typed: only a whole value keeps the report's integer form.
    constexpr int kSourceDigits = 4;
    if (value == std::trunc(value))
        return FormatWhole(value);
    return drive::FormatNumber(RoundToSignificant(value, kSourceDigits));
}

drive::RealExpr MaxDynamicTorque(const DcWorkingData& data)
{
    // The torque at the current limit, Mmax = K·Mн, whatever the size of the speed change.
    return Real(data.overloadFactor) * data.nominalTorque;
}

Real SpeedingUpTime(const DcWorkingData& data, const DutyStretch& stretch)
{
    return Real(data.totalInertia) * stretch.speedChange / (MaxDynamicTorque(data) - data.staticLoadTorque);
}

Real SlowingDownTime(const DcWorkingData& data, const DutyStretch& stretch)
{
    return Real(data.totalInertia) * stretch.speedChange / (MaxDynamicTorque(data) + data.staticLoadTorque);
}

Real EqualMagnitudesTime(const DcWorkingData& data, const DutyStretch& stretch)
{
    const Real mmax = MaxDynamicTorque(data);
    const Real mc = data.staticLoadTorque;
    // Braking to standstill and accelerating back at Mmax: 2·J·Δw·Mmax / ((K·Mн)² − Мс²).
    return 2 * Real(data.totalInertia) * stretch.speedChange * mmax
        / (drive::Sqr(Real(data.overloadFactor) * data.nominalTorque) - drive::Sqr(mc));
}

Real CrossLoss(const DcWorkingData& data, const DutyStretch& stretch, Real share)
{
    const Real j = data.totalInertia;
    const Real load = Real(data.staticLoadTorque) / data.motorStiffness;
    // Reversal: the static current changes sign at standstill, so the load's part of the copper
    // loss is lowered on the braking half and raised on the acceleration half.
    if (stretch.k == -2 && stretch.startSpeed == stretch.endSpeed) {
        const Real smaller = std::min(share.value(), (1 - share).value());
        return -4 * j * stretch.startSpeed * load * smaller;
    }
    // Static current times the dynamic current's charge J·Δw/c, over the share reached within Δt.
    return 2 * Real(stretch.k) * j * stretch.speedChange * load * share;
}

Real TransientTime(const DcWorkingData& data, const DutyStretch& stretch)
{
    if (stretch.startSpeed < stretch.endSpeed)
        return SpeedingUpTime(data, stretch);
    if (stretch.startSpeed > stretch.endSpeed)
        return SlowingDownTime(data, stretch);
    return EqualMagnitudesTime(data, stretch);
}

} // namespace dcdrive
