#include "dcdrive/calc/convertermotor.h"

#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/real.h"
#include "dcdrive/calc/comparison.h"
#include "dcdrive/data/windowtexts.h"

#include <algorithm>

namespace dcdrive {
namespace {

using drive::Real;

// Above this τ the transient factor F leaves out e^(−τ); up to it, τ = 5 included, F keeps it.
constexpr double kRampTauLimit = 5;

// The converter-motor results of a steady stretch.
StretchOutcome SteadyStretch(const DcWorkingData& d, const DutyStretch& s)
{
    StretchOutcome r;
    // The method's steady loss: the constant losses P0 + Pв and the motor's own ΔPк scaled by ν².
    r.loss = ((Real(d.converterLosses) + d.fieldPower + Real(d.nominalConstantLosses) * s.nu2) * s.duration)
                 .value();
    // The recorder is a handle on the trail: a copy records into the same trail.
    drive::TrailRecorder trail = d.trail;
    if (trail.recording())
        trail.Record("ΔPк·ν²", (Real(d.nominalConstantLosses) * s.nu2).value(), "Вт");
    r.time = s.duration;
    r.current = d.staticCurrent;
    return r;
}

// The converter-motor results of a changing stretch; nullopt when the transient does not fit.
std::optional<StretchOutcome> ChangingStretch(
    DcWorkingData& d, const DutyStretch& s, drive::Prompter& prompter, DcWindows& windows)
{
    const Real j = d.totalInertia;
    const Real w0 = d.idealNoLoadSpeed;
    const Real mc = d.staticLoadTorque;
    const Real mn = d.nominalTorque;
    const Real in = d.nominalCurrent;
    const Real k = d.overloadFactor;
    const Real beta = d.motorStiffness;
    const bool ramp = d.rampGenerator != 0;

    const Real a = (2 / drive::Sqr(s.tau)).value();
    const Real b = (s.tau - 1).value();
    // The ramp transient's factor F, taken anew on every stretch (τ = 5 with the e^(−τ) form).
    if (s.tau > kRampTauLimit)
        d.rampFactor = (a * b).value();
    else
        d.rampFactor = ((drive::Exp(-s.tau) + b) * a).value();
    const Real f = d.rampFactor;
    const bool reversal = s.startSpeed == s.endSpeed;

    StretchOutcome r;
    // The dynamic loss of a ramp transient: (J/2)·F·Δw², from J·Δw²/τ (slow) to J·Δw²/2 (fast).
    r.loss = (j / 2 * f * drive::Sqr(s.speedChange)).value();
    // A reversal between equal speeds is one transient of 2·w1: four times the loss of w1.
    if (reversal)
        r.loss = (4 * r.loss).value();
    // The dynamic loss, where the stretch's loss is built on it (not at the current limit).
    if (d.trail.recording() && (mc == 0 || ramp)) {
        d.trail.Record("F", f.value());
        d.trail.Record("Aдин", r.loss.value(), "Дж");
    }
    if (mc != 0) {
        if (!ramp) {
            // The transient at the current limit K·Mн (the rise term clamped at ≥ 0), plus 3·Tм to settle.
            const Real rise = (w0 * s.nu2 - k * mn / beta) * j / (k * mn - mc);
            const Real tp = std::max(rise.value(), 0.0) + 3 * Real(d.mechTimeConstant);
            d.transientTime = tp.value();
            d.trail.Record("Tп", tp.value(), "с");
            if (tp - s.duration > 0) {
                prompter.ShowNotice("Уточните время цикла тахогрммы");
                windows.ShowTachoEditor();
                return std::nullopt;
            }
            // Copper loss at the current limit over the transient: A = |Tп|·4·Mн·ν²·Iн·R/c.
            r.loss = (drive::Abs(tp) * 4 * mn * s.nu2 * in * d.circuitResistance / d.emfCoefficient).value();
        } else {
            r.staticLoss = (drive::Sqr(mc) * s.duration / beta).value();
            const Real share = RampSpeedShare(s.tau);
            r.crossLoss = CrossLoss(d, s, share).value();
            d.trail.Record("f", share.value());
            r.loss = (r.loss + r.staticLoss + r.crossLoss).value();
        }
    }
    // The method's estimate of a transient's current, K·Iн/√3.
    r.current = (k * in / drive::Sqrt(3)).value();
    // The transient lasts Tп where the current-limit transient was timed, else the shared duration.
    if (!ramp && mc != 0 && !reversal)
        r.time = drive::Abs(d.transientTime);
    else
        r.time = TransientTime(d, s).value();
    return r;
}

class ConverterMotor : public DutyCycleSystem {
public:
    ConverterMotor(DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows)
        : d_(data)
        , prompter_(prompter)
        , windows_(windows)
    {
    }

    bool CheckStretch(const DutyStretch& s) override
    {
        if (s.duration != 0)
            return true;
        prompter_.ShowNotice("В введенных данных тахограммы время " + std::to_string(s.index) + " участка и "
            + std::to_string(s.index + 1) + " участка cовпадают");
        return false;
    }

    std::optional<StretchOutcome> StretchResults(const DutyStretch& s) override
    {
        return ConverterMotorStretch(d_, s, prompter_, windows_);
    }

private:
    DcWorkingData& d_;
    drive::Prompter& prompter_;
    DcWindows& windows_;
};

} // namespace

Real RampSpeedShare(Real tau)
{
    // The share of a speed change a motor with time constant Tм reaches behind a ramp lasting Δt.
    return (1 - (1 - drive::Exp(-tau)) / tau).value();
}

std::optional<StretchOutcome> ConverterMotorStretch(
    DcWorkingData& data, const DutyStretch& stretch, drive::Prompter& prompter, DcWindows& windows)
{
    if (stretch.steady)
        return SteadyStretch(data, stretch);
    return ChangingStretch(data, stretch, prompter, windows);
}

bool AcceptConverterInputs(const ConverterMotorForm& form, DcWorkingData& data, drive::Prompter& prompter)
{
    data.rampGenerator = form.rampGenerator ? 1 : 0;
    data.converterEmf = drive::ParseNumber(form.edit16, drive::FieldPlace(kConverterEmfLabel));
    const bool emfTooLow = data.converterEmf < data.nominalVoltage;
    if (emfTooLow)
        prompter.ShowNotice(
            "Введите другое значение Э.Д.С. ТП Еп, В . У вас получается Еп<Uн (Э.Д.С. ТП<Номинального "
            "напряжения) ");
    data.converterResistance = drive::ParseNumber(form.edit17, drive::FieldPlace(kConverterResistanceLabel));
    // The method's circuit resistance 1,1·(Rя + Rп), the windings at working temperature.
    data.circuitResistance = (1.1 * (Real(data.armatureResistance) + data.converterResistance)).value();
    data.transformerNoLoadLoss = drive::ParseNumber(form.edit18, drive::FieldPlace(kTransformerLossLabel));
    return !emfTooLow;
}

CalculationEnd CalculateConverterMotor(const CoefficientForm& form, bool sourceData, DcWorkingData& data,
    drive::Prompter& prompter, drive::LineSink& memo, DcWindows& windows)
{
    data.variableLossFactor = drive::ParseNumber(form.edit1, drive::FieldPlace(kKiLabel));
    data.currentFormFactor = drive::ParseNumber(form.edit2, drive::FieldPlace(kKfLabel));

    const Real un = data.nominalVoltage;
    const Real in = data.nominalCurrent;
    const Real x2 = drive::Sqr(data.staticCurrentRatio);
    const Real r = data.circuitResistance;
    const Real c = data.emfCoefficient;
    const Real kf = data.currentFormFactor;
    // P0: the converter's EMF reserve, the form-factor loss Ki·R·x²·Iн²·(Kф² − 1) in watts, the
    // transformer at no load and the motor's static-load losses.
    data.converterLosses = ((Real(data.converterEmf) - un) * in * x2
        + Real(data.variableLossFactor) * r * x2 * drive::Sqr(in) * (drive::Sqr(kf) - 1)
        + data.transformerNoLoadLoss + data.staticLoadLosses)
                               .value();
    data.mechTimeConstant = (Real(data.totalInertia) * r / drive::Sqr(c)).value();
    data.fieldPower = (Real(data.fieldVoltage) * data.fieldCurrent).value();
    data.nominalConstantLosses
        = (un * in - data.nominalPower - drive::Sqr(in) * data.armatureResistance).value();
    data.motorStiffness = (drive::Sqr(c) / r).value();

    memo.AppendLine("     Cистема ТП-Д  Мс = " + drive::FormatNumber(data.staticLoadTorque));
    memo.AppendLine("       Расчетные данные");
    data.transientTime = 0;
    ConverterMotor system(data, prompter, windows);
    const TrailScope trail(
        data, static_cast<int>(DcSystem::ConverterMotor), SystemCaption(DcSystem::ConverterMotor));
    RecordSystemConstants(data);
    data.trail.Record("P0", data.converterLosses, "Вт");
    switch (RunDutyCycle(data, system, sourceData, prompter, memo)) {
    case DutyCycleEnd::Completed:
        break;
    case DutyCycleEnd::AccelerationYes:
        windows.ShowTachoEditor();
        return CalculationEnd::Ended;
    case DutyCycleEnd::AccelerationNo:
    case DutyCycleEnd::Ended:
        return CalculationEnd::Ended;
    }
    if (sourceData) {
        memo.AppendLine("Px=" + FormatSourceValue(data.transformerNoLoadLoss) + " Вт");
        memo.AppendLine("Еп=" + FormatSourceValue(data.converterEmf) + " B");
        memo.AppendLine("Rп=" + FormatSourceValue(data.converterResistance) + " Oм");
        memo.AppendLine("Кi=" + FormatSourceValue(data.variableLossFactor));
        memo.AppendLine("Кф=" + FormatSourceValue(data.currentFormFactor));
    }
    RecordCompletedRun(data, DcSystem::ConverterMotor);
    return CalculationEnd::Completed;
}

} // namespace dcdrive
