#include "dcdrive/calc/generatormotor.h"

#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/real.h"
#include "dcdrive/calc/comparison.h"
#include "dcdrive/data/windowtexts.h"

namespace dcdrive {
namespace {

using drive::Real;

// Field and mechanical time constants closer than this ratio are taken as equal (m = 1), where the
// speed share takes its limit instead of the 0/0 the general form meets.
constexpr double kEqualTimeConstants = 1e-6;

class GeneratorMotor : public DutyCycleSystem {
public:
    explicit GeneratorMotor(const DcWorkingData& data)
        : data_(data)
    {
    }

    std::optional<StretchOutcome> StretchResults(const DutyStretch& stretch) override
    {
        return GeneratorMotorStretch(data_, stretch);
    }

private:
    const DcWorkingData& data_;
};

// Reads the inputs and computes the constants of the walk; false when an input is 0.
bool PrepareGeneratorMotor(const GeneratorMotorForm& form, DcWorkingData& data, drive::Prompter& prompter)
{
    using drive::FieldPlace;
    data.generatorResistance = drive::ParseNumber(form.edit1, FieldPlace(kGeneratorResistanceLabel));
    data.generatorFieldResistance
        = drive::ParseNumber(form.edit2, FieldPlace(kGeneratorFieldResistanceLabel));
    data.generatorFieldInductance
        = drive::ParseNumber(form.edit3, FieldPlace(kGeneratorFieldInductanceLabel));
    if (data.generatorResistance == 0 || data.generatorFieldResistance == 0
        || data.generatorFieldInductance == 0) {
        prompter.ShowNotice("Вы ввели не все значения");
        return false;
    }
    const Real c = data.emfCoefficient;
    // The method's circuit resistance 1,1·(Rя + Rгс), the windings at working temperature.
    const Real r = 1.1 * (Real(data.armatureResistance) + data.generatorResistance);
    data.circuitResistance = r.value();
    data.fieldTimeConstant = (Real(data.generatorFieldInductance) / data.generatorFieldResistance).value();
    data.mechTimeConstant = (Real(data.totalInertia) * r / drive::Sqr(c)).value();
    data.motorStiffness = (drive::Sqr(c) / r).value();
    // The motor's field power and its constant losses at rated load, as the converter system takes them.
    data.fieldPower = (Real(data.fieldVoltage) * data.fieldCurrent).value();
    data.nominalConstantLosses = (Real(data.nominalVoltage) * data.nominalCurrent - data.nominalPower
        - drive::Sqr(data.nominalCurrent) * data.armatureResistance)
                                     .value();
    return true;
}

} // namespace

StretchOutcome GeneratorMotorStretch(const DcWorkingData& data, const DutyStretch& s)
{
    const Real j = data.totalInertia;
    const Real w0 = data.idealNoLoadSpeed;
    const Real mc = data.staticLoadTorque;
    const Real beta = data.motorStiffness;
    const Real tv = data.fieldTimeConstant;
    const Real k = s.k;

    // The recorder is a handle on the trail: a copy records into the same trail.
    drive::TrailRecorder trail = data.trail;
    StretchOutcome r;
    if (s.steady) {
        // A steady run loses the static current's armature copper loss over its own duration:
        // Aст = Мс²·Δt/β, all of it static.
        if (mc != 0)
            r.staticLoss = (drive::Sqr(mc) * s.duration / beta).value();
        // The motor's constant losses, its field and the speed-dependent rest: (ΔPк·ν² + Pв)·Δt.
        r.loss = (r.staticLoss + (Real(data.nominalConstantLosses) * s.nu2 + data.fieldPower) * s.duration)
                     .value();
        if (trail.recording())
            trail.Record("ΔPк·ν²", (Real(data.nominalConstantLosses) * s.nu2).value(), "Вт");
        r.current = data.staticCurrent;
        r.time = s.duration;
        return r;
    }
    const Real m = (tv / data.mechTimeConstant).value();
    // The method's dynamic loss with the generator field lagging (m = Tв/Tм): k²·J·W0²·ν²/(2(m+1)).
    r.loss = (drive::Sqr(k) * j * drive::Sqr(w0) * s.nu2 / (2 * (m + 1))).value();
    trail.Record("m", m.value());
    trail.Record("Aдин", r.loss.value(), "Дж");
    if (mc != 0) {
        const Real f = GeneratorSpeedShare(s.tau, m);
        trail.Record("f", f.value());
        r.staticLoss = (drive::Sqr(mc) * s.duration / beta).value();
        r.crossLoss = CrossLoss(data, s, f).value();
        r.loss = (r.loss + r.staticLoss + r.crossLoss).value();
    }
    // The method's estimate of a transient's current, K·Iн/9.
    r.current = (Real(data.overloadFactor) * data.nominalCurrent / 9).value();
    r.time = TransientTime(data, s).value();
    return r;
}

Real GeneratorSpeedShare(Real tau, Real m)
{
    // At Tв = Tм the share (1 − e^(−τ/m))·m − (1 − e^(−τ)) over m − 1 is 0/0; its limit there.
    if (drive::Abs(m - 1) < kEqualTimeConstants)
        return (1 - drive::Exp(-tau) * (1 + tau)).value();
    // The share of the speed change a motor behind the lagging generator field reaches within Δt.
    const Real q = ((1 - drive::Exp(-tau / m)) * m - (1 - drive::Exp(-tau))).value();
    return (q / (m - 1)).value();
}

CalculationEnd CalculateGeneratorMotor(const GeneratorMotorForm& form, DcWorkingData& data,
    drive::Prompter& prompter, drive::LineSink& memo, DcWindows& windows)
{
    while (true) {
        if (!PrepareGeneratorMotor(form, data, prompter))
            return CalculationEnd::Refused;
        GeneratorMotor system(data);
        const TrailScope trail(
            data, static_cast<int>(DcSystem::GeneratorMotor), SystemCaption(DcSystem::GeneratorMotor));
        RecordSystemConstants(data);
        data.trail.Record("Tв", data.fieldTimeConstant, "с");
        switch (RunDutyCycle(data, system, form.sourceData, prompter, memo)) {
        case DutyCycleEnd::Completed:
            if (form.sourceData) {
                memo.AppendLine("Rвг=" + FormatSourceValue(data.generatorFieldResistance)
                    + " Ом Lвг=" + FormatSourceValue(data.generatorFieldInductance) + " Гн");
                memo.AppendLine("Rгс=" + FormatSourceValue(data.generatorResistance) + " Ом");
            }
            RecordCompletedRun(data, DcSystem::GeneratorMotor);
            return CalculationEnd::Completed;
        case DutyCycleEnd::AccelerationYes:
            windows.ShowTachoEditor();
            break;
        case DutyCycleEnd::AccelerationNo:
            memo.Clear();
            return CalculationEnd::Ended;
        case DutyCycleEnd::Ended:
            return CalculationEnd::Ended;
        }
    }
}

} // namespace dcdrive
