#include "acdrive/calc/multispeed.h"

#include "acdrive/calc/stretchwalk.h"
#include "common/errortexts.h"
#include "common/real.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace acdrive::multispeed {
namespace {

using drive::Real;
using drive::RealExpr;

// Label of a standstill stretch under no load.
const char* const kPauseLabel = "ожидание";

// 1 / sqrt((Qe / E)^2 + 1): the power factor of a stretch from its energies.
RealExpr PowerFactorOfEnergies(RealExpr e, RealExpr qe)
{
    return 1 / drive::Sqrt(drive::Sqr(qe / e) + 1);
}

// Start or acceleration on one step from omegaA to omegaB.
struct MotoringStage {
    Real torque; // M, N*m
    Real slipA, slipB;
    Real losses; // dWm, J
    Real kinetic; // Wk, kinetic energy gained, J
    Real useful; // Em, shaft energy, J
};

// Braking on one step from omegaA down to omegaB above its synchronous speed.
struct RegenerativeStage {
    Real torque; // Mb, N*m
    Real slipA, slipB;
    Real returned; // Er, energy given back to the mains, J
    Real losses; // dWr, J
};

// Slowing down on one step from omegaA to omegaB, the motor giving the torque the load lacks.
struct DecelerationStage {
    Real slipA, slipB;
    Real useful; // Ed, the motor's shaft energy, J
    Real losses; // dWd, J
};

// One run of the calculation: the steps' constants and the stretch being calculated.
class Calculation : public StretchWalk {
public:
    Calculation(AcWorkingData& data, drive::Prompter& prompter)
        : StretchWalk(data, prompter)
        , d_(data)
    {
    }

    void Run(drive::LineSink& resultsPane);

private:
    const MotorParameters& Step(int j) const { return d_.stepParameters[j]; }
    // kR of step j: 1 + R1 / R2, total copper losses over rotor copper losses.
    RealExpr CopperLossRatio(int j) const;
    void LoadStretch(int i) override;
    // The first step j whose band w0j * (1 - scrj) <= |w| <= w0j * (1 + upper * scrj) holds the
    // speed magnitude, or 0 when none does: upper 1 takes the generator side of w0j in, 0 not.
    int StepInBand(Real magnitude, int upper) const;
    int FindSpeedStep(int k) const;
    // The step that drives a start, steady run or reversal to point k: the first step whose
    // motoring band w0 * (1 - scr) <= |w| <= w0 holds the speed, else FindSpeedStep's; a speed
    // above that step's w0 is refused (the motor cannot reach it at mains frequency).
    int MotoringStep(int k) const;
    Real StepAveragePowerFactor(int j, Real a, Real b) const;

    MotoringStage Motoring(int j, Real omegaA, Real omegaB, Real t) const;
    RegenerativeStage Regenerative(int j, Real omegaA, Real omegaB, Real t) const;
    // The braking share of the kinetic energy stored at omegaA that the motor absorbs in a stop
    // in time t, J.
    Real BrakingKineticShare(Real omegaA, Real t) const;
    // Losses of plugging to standstill on step 1 from omegaA in time t, J.
    Real PluggingLosses(Real omegaA, Real t) const;
    // What the mains supply to that plugging, J.
    Real PluggingDrawn(Real omegaA, Real t, Real losses) const;
    // Losses of dynamic braking to standstill from omegaA in time t with the energy dcEnergy
    // of the DC current, J.
    Real DynamicBrakingLosses(Real omegaA, Real t, Real dcEnergy) const;
    DecelerationStage Deceleration(int j, Real omegaA, Real omegaB, Real t) const;
    // Energy of the DC current I in the stator of step 1 over time t, J.
    RealExpr DcEnergy(RealExpr current, RealExpr t) const;

    void StartStretch() override;
    void DirectStart();
    void SteppedStart();
    void SteadyStretch() override;
    void ReversalStretch() override;
    void BrakingStretch() override;
    void DecelerationStretch();
    void FirstSpeedBraking();
    void RegenerativeBraking();
    void FinishStretch() override;

    void SetPowerFactor(Real pf) { d_.stretchPowerFactor[i_] = pf.value(); }
    void AddLosses(Real losses) { d_.stretchLosses[i_] = (Real(d_.stretchLosses[i_]) + losses).value(); }
    // The question prefix "<text><i>\r" shared by a stage's two questions.
    std::string StretchLine(const std::string& text) const { return text + StretchNumber() + "\r"; }

    AcWorkingData& d_;
    int i_ = 0; // the stretch being calculated
    int steps_ = 1; // K, the steps in use
    Real omegaS_, omegaE_; // signed speeds at the start and end of the stretch, 1/s
    Real duration_, mc_, inertia_;
    int c_ = 0, p_ = 0; // steps at the end and the start of the stretch
};

void Calculation::Run(drive::LineSink& resultsPane)
{
    MakeWorkingCopies(d_);
    // The arrays hold ten steps; a count outside 1 .. 10 is taken as the nearest count they
    // hold (below 1: the first step alone, above 10: the ten steps).
    steps_ = std::clamp<int>(d_.speedCount, 1, kMaxSpeeds);
    d_.stretchStep = FindSpeedStep(1);
    for (int j = 1; j <= steps_; ++j) {
        const MotorParameters& m = Step(j);
        const Real eta = m.ratedEfficiency;
        const Real sn = m.ratedSlip;
        const Real pc = 1000 * Real(m.ratedPower) * ((1 - eta) / eta - sn / (1 - sn) * CopperLossRatio(j));
        d_.stepConstantLosses[j] = pc.value();
        if (d_.trail.recording())
            Note(("P0(" + std::to_string(j) + ")").c_str(), pc, "Вт");
    }
    WalkStretches(resultsPane);
}

RealExpr Calculation::CopperLossRatio(int j) const
{
    return 1 + Real(Step(j).statorResistance) / Step(j).rotorResistance;
}

void Calculation::LoadStretch(int i)
{
    i_ = i;
    SetEnergies(0, 0);
    d_.previousStep = d_.stretchStep;
    const bool braking
        = ClassifyStretch(d_.tachoPoints[i].speed, d_.tachoPoints[i + 1].speed) == kDeceleration;
    d_.stretchStep = braking ? FindSpeedStep(i + 1) : MotoringStep(i + 1);
    omegaS_ = d_.workSpeed[i];
    omegaE_ = d_.workSpeed[i + 1];
    duration_ = Real(d_.workTime[i + 1]) - d_.workTime[i];
    mc_ = drive::Abs(d_.workTorque[i]);
    inertia_ = d_.workInertia[i];
    c_ = d_.stretchStep;
    p_ = d_.previousStep;
}

int Calculation::StepInBand(Real magnitude, int upper) const
{
    for (int j = 1; j <= steps_; ++j) {
        const Real omega0 = Step(j).synchronousSpeed;
        const Real scr = Step(j).criticalSlip;
        if (omega0 * (1 - scr) <= magnitude && magnitude <= omega0 * (1 + upper * scr))
            return j;
    }
    return 0;
}

int Calculation::FindSpeedStep(int k) const
{
    const Real omega = d_.workSpeed[k];
    if (omega == 0)
        return 1;
    const int j = StepInBand(drive::Abs(omega), 1);
    return j != 0 ? j : steps_;
}

int Calculation::MotoringStep(int k) const
{
    const Real omega = d_.workSpeed[k];
    if (omega == 0)
        return 1;
    const Real magnitude = drive::Abs(omega);
    if (const int j = StepInBand(magnitude, 0); j != 0)
        return j;
    const int j = FindSpeedStep(k);
    if (magnitude > Step(j).synchronousSpeed)
        Refuse(drive::kAboveSynchronousSpeedText);
    return j;
}

Real Calculation::StepAveragePowerFactor(int j, Real a, Real b) const
{
    constexpr int intervals = 300;
    const MotorParameters& m = Step(j);
    const Real xm = m.magnetizingReactance;
    const Real x2 = m.rotorReactance;
    const Real h = (b - a) / intervals;
    const Real xs = xm + x2;
    Real sum = 0;
    for (int k = 1; k <= intervals; ++k) {
        const Real omega = a + (k - 0.5) * h;
        // The method's slip offset 0.000001 keeps r = R2 / s finite at synchronous speed.
        const Real s = 1 - omega / m.synchronousSpeed + 0.000001;
        const Real r = m.rotorResistance / s;
        const Real resistance = drive::Sqr(xm) * r / (drive::Sqr(r) + drive::Sqr(xs)) + m.statorResistance;
        const Real reactance
            = xm * (drive::Sqr(r) + x2 * xs) / (drive::Sqr(r) + drive::Sqr(xs)) + m.statorReactance;
        const Real theta = drive::ArcTan(reactance / resistance);
        Real phi = theta;
        if (reactance < 0 && resistance < 0)
            phi = theta - std::numbers::pi;
        else if (reactance < 0)
            phi = -theta;
        else if (resistance < 0)
            phi = std::numbers::pi - theta;
        sum += drive::Cos(phi);
    }
    return sum / intervals;
}

MotoringStage Calculation::Motoring(int j, Real omegaA, Real omegaB, Real t) const
{
    const Real omega0 = Step(j).synchronousSpeed;
    MotoringStage stage;
    stage.torque = (omegaB - omegaA) * inertia_ / t + mc_;
    stage.slipA = 1 - omegaA / omega0;
    stage.slipB = 1 - omegaB / omega0;
    stage.losses = (drive::Sqr(stage.slipA) - drive::Sqr(stage.slipB)) * drive::Sqr(omega0) * inertia_ / 2
            * CopperLossRatio(j) * stage.torque / (stage.torque - mc_)
        + d_.stepConstantLosses[j] * t;
    stage.kinetic = (drive::Sqr(omegaB) - drive::Sqr(omegaA)) * inertia_ / 2;
    stage.useful = (omegaB + omegaA) * mc_ / 2 * t;
    Note("M", stage.torque, "Н·м");
    Note("sa", stage.slipA);
    Note("sb", stage.slipB);
    Note("ΔWм", stage.losses, "Дж");
    Note("Wк", stage.kinetic, "Дж");
    Note("Eм", stage.useful, "Дж");
    return stage;
}

RegenerativeStage Calculation::Regenerative(int j, Real omegaA, Real omegaB, Real t) const
{
    const Real omega0 = Step(j).synchronousSpeed;
    RegenerativeStage stage;
    stage.torque = (omegaA - omegaB) * inertia_ / t - mc_;
    stage.slipA = omegaA / omega0 - 1;
    stage.slipB = omegaB / omega0 - 1;
    const Real share = BrakingShare(stage.torque, mc_);
    stage.returned = drive::Abs(drive::Sqr(omega0) * inertia_ / 2 * (stage.slipA - stage.slipB)
        * (stage.slipB + stage.slipA + 2) * share);
    stage.losses = CopperLossRatio(j) * (drive::Sqr(stage.slipA) - drive::Sqr(stage.slipB))
            * drive::Sqr(omega0) * inertia_ / 2 * share
        + d_.stepConstantLosses[j] * t;
    Note("Mт", stage.torque, "Н·м");
    Note("sa", stage.slipA);
    Note("sb", stage.slipB);
    Note("kт", share);
    Note("Eр", stage.returned, "Дж");
    Note("ΔWр", stage.losses, "Дж");
    return stage;
}

Real Calculation::BrakingKineticShare(Real omegaA, Real t) const
{
    const Real mb = inertia_ * omegaA / t - mc_;
    return drive::Sqr(omegaA) * inertia_ / 2 * BrakingShare(mb, mc_);
}

Real Calculation::PluggingLosses(Real omegaA, Real t) const
{
    const Real omega0 = Step(1).synchronousSpeed;
    const Real mb = inertia_ * omegaA / t - mc_;
    const Real sa = omegaA / omega0 + 1;
    return (drive::Sqr(sa) - 1) * drive::Sqr(omega0) * inertia_ / 2 * CopperLossRatio(1)
        * BrakingShare(mb, mc_)
        + d_.stepConstantLosses[1] * t;
}

Real Calculation::PluggingDrawn(Real omegaA, Real t, Real losses) const
{
    // The mains supply the losses less the kinetic energy the shaft feeds back.
    return losses - BrakingKineticShare(omegaA, t);
}

RealExpr Calculation::DcEnergy(RealExpr current, RealExpr t) const
{
    return 2 * drive::Sqr(current) * Step(1).statorResistance * t;
}

Real Calculation::DynamicBrakingLosses(Real omegaA, Real t, Real dcEnergy) const
{
    return BrakingKineticShare(omegaA, t) + dcEnergy;
}

DecelerationStage Calculation::Deceleration(int j, Real omegaA, Real omegaB, Real t) const
{
    const Real omega0 = Step(j).synchronousSpeed;
    const Real kR = CopperLossRatio(j);
    DecelerationStage stage;
    stage.slipA = 1 - omegaA / omega0;
    stage.slipB = 1 - omegaB / omega0;
    const Real mdec = inertia_ * (omegaA - omegaB) / t;
    const Real m = NotBelowZero(mc_ - mdec); // 0: the load alone slows the drive faster, it coasts
    // Rotor copper of a constant-torque deceleration (ds/dt = Mdec / (J * w0)) and the constant losses.
    stage.losses = (drive::Sqr(stage.slipB) - drive::Sqr(stage.slipA)) * drive::Sqr(omega0) * inertia_ / 2
            * kR * m / mdec
        + d_.stepConstantLosses[j] * t;
    stage.useful = m * (omegaA + omegaB) / 2 * t;
    Note("Mзам", mdec, "Н·м");
    Note("M", m, "Н·м");
    Note("sa", stage.slipA);
    Note("sb", stage.slipB);
    Note("ΔWд", stage.losses, "Дж");
    Note("Eд", stage.useful, "Дж");
    return stage;
}

void Calculation::StartStretch()
{
    if (c_ == 1 || (c_ - p_ == 1 && omegaS_ != 0)) {
        DirectStart();
        return;
    }
    if (AskChoice("Разгон  участок " + StretchNumber(), " Прямой  ", "Ступенчатый"))
        DirectStart();
    else
        SteppedStart();
}

void Calculation::DirectStart()
{
    d_.stretchLabels[i_] = "пуск";
    const Real omegaA = drive::Abs(omegaS_);
    const Real omegaB = drive::Abs(omegaE_);
    const MotoringStage stage = Motoring(c_, omegaA, omegaB, duration_);
    const Real omega0 = Step(c_).synchronousSpeed;
    // The method computes the start's losses anew from the stage's slips and torque instead of
    // taking the stage's losses; the two agree but for rounding.
    const Real losses = (drive::Sqr(stage.slipA) - drive::Sqr(stage.slipB)) * drive::Sqr(omega0) * inertia_
            * CopperLossRatio(c_) * stage.torque / 2 / (stage.torque - mc_)
        + d_.stepConstantLosses[c_] * duration_;
    d_.stretchLosses[i_] = losses.value();
    const Real shaft = drive::Abs((omegaE_ + omegaS_) * d_.workTorque[i_]) / 2;
    d_.stretchShaftPower[i_] = shaft.value();
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    const Real e = shaft * duration_ + losses + stage.kinetic;
    const Real pf = StepAveragePowerFactor(c_, omegaA, omegaB);
    Note("cos φ", pf);
    SetPowerFactor(pf);
    SetEnergies(e, TanPhi(pf) * e);
}

void Calculation::SteppedStart()
{
    d_.stretchLabels[i_] = "ступенчатый пуск";
    SetPowerFactor(0);
    Real time = 0;
    Real useful = 0;
    d_.stretchLosses[i_] = 0;
    d_.stretchShaftPower[i_] = 0;
    Real omegaA = drive::Abs(omegaS_);
    const int below = omegaA == 0 ? 0 : p_;
    for (int j = below + 1; j <= c_; ++j) {
        Real t, omegaB;
        if (j == c_) {
            omegaB = drive::Abs(omegaE_);
            t = duration_ - time;
            CheckLastStageTime(t.value());
        } else {
            const std::string prefix
                = StretchLine("Pазгон -  участок №") + "cтупень №" + std::to_string(j) + "\r\r";
            t = Ask(prefix + "Время пуска на ступени");
            omegaB = Ask(prefix + "Конечная скорость пуска на ступени ");
        }
        Note("ступень", j);
        const MotoringStage stage = Motoring(j, omegaA, omegaB, t);
        AddLosses(stage.losses);
        useful += stage.useful;
        d_.stretchShaftPower[i_] = useful.value();
        AddEnergies(stage.useful + stage.kinetic + stage.losses, 0);
        const Real pf = StepAveragePowerFactor(j, omegaA, omegaB);
        Note("cos φ", pf);
        SetPowerFactor(pf);
        AddEnergies(0, TanPhi(pf) * (stage.useful + stage.losses + stage.kinetic));
        time += t;
        d_.motoringTime = time.value();
        omegaA = omegaB;
    }
    SetPowerFactor(PowerFactorOfEnergies(d_.stretchMainsEnergy, d_.stretchReactiveEnergy));
    d_.stretchShaftPower[i_] = (useful / time).value();
}

void Calculation::SteadyStretch()
{
    const Real omega = drive::Abs(omegaS_);
    if (omega == 0 && d_.workTorque[i_] == 0) {
        d_.stretchLabels[i_] = kPauseLabel;
        d_.stretchLosses[i_] = 0.000001; // the method's token losses of a pause, J
        d_.stretchShaftPower[i_] = 0;
        SetPowerFactor(0);
        return;
    }
    d_.stretchLabels[i_] = "установившийся";
    const Real omega0 = Step(c_).synchronousSpeed;
    const Real losses
        = (drive::Abs((omega0 - omega) * d_.workTorque[i_]) * CopperLossRatio(c_) + d_.stepConstantLosses[c_])
        * duration_;
    d_.stretchLosses[i_] = losses.value();
    Note("ΔA", losses, "Дж");
    const Real pf = StepAveragePowerFactor(c_, omega, omega);
    Note("cos φ", pf);
    SetPowerFactor(pf);
    const Real shaft = drive::Abs(Real(d_.workTorque[i_]) * omega);
    d_.stretchShaftPower[i_] = shaft.value();
    Note("P2", shaft, "Вт");
    const Real e = duration_ * shaft + losses;
    SetEnergies(e, TanPhi(pf) * e);
}

void Calculation::ReversalStretch()
{
    d_.stretchLabels[i_] = " реверс";
    d_.stretchLosses[i_] = 0;
    Real net = 0; // Wn, J
    SetPowerFactor(0);
    Real time = 0;
    Real omegaA = drive::Abs(omegaS_);

    for (int j = p_ - 1; j >= 1; --j) {
        const std::string prefix
            = StretchLine("Рек. торможение, участок №") + ", ступень №" + std::to_string(j) + "\r";
        const Real t = Ask(prefix + "Время рекуперативного торможения на ступени ");
        const Real omegaB = Ask(prefix + " Конечная скорость торможения на ступени ");
        Note("ступень", j);
        const RegenerativeStage stage = Regenerative(j, omegaA, omegaB, t);
        net += stage.returned - stage.losses;
        AddLosses(stage.losses);
        time += t;
        const Real pf = StepAveragePowerFactor(j, omegaA, omegaB);
        Note("cos φ", pf);
        SetPowerFactor(pf);
        // The energy returned less the stage's losses, Er - dWr, goes back to the mains.
        AddEnergies(-(stage.returned - stage.losses), TanPhi(pf) * stage.returned);
        omegaA = omegaB;
    }

    const Real tp = Ask(StretchLine("Торм.противовкл. участок ") + " Bремя торможения противовключением ");
    const Real plugging = PluggingLosses(omegaA, tp);
    Note("ΔWп", plugging, "Дж");
    const Real pluggingPf = StepAveragePowerFactor(1, -omegaA, 0);
    Note("cos φ", pluggingPf);
    SetPowerFactor(pluggingPf);
    const Real pluggingDrawn = PluggingDrawn(omegaA, tp, plugging);
    Note("Eп", pluggingDrawn, "Дж");
    AddEnergies(pluggingDrawn, TanPhi(pluggingPf) * pluggingDrawn);
    AddLosses(plugging);
    omegaA = 0;

    for (int j = 1; j <= c_; ++j) {
        const std::string prefix
            = "Pазгон -  участок " + StretchNumber() + " cтупень " + std::to_string(j) + "\r";
        const Real t = Ask(prefix + " Время пуска на ступени  ");
        const Real omegaB = Ask(prefix + " Конечная скорость пуска на ступени ");
        Note("ступень", j);
        const MotoringStage stage = Motoring(j, omegaA, omegaB, t);
        AddLosses(stage.losses);
        net += stage.useful;
        const Real drawn = stage.losses + stage.kinetic + stage.useful;
        const Real pf = StepAveragePowerFactor(j, omegaA, omegaB);
        Note("cos φ", pf);
        SetPowerFactor(pf);
        AddEnergies(drawn, TanPhi(pf) * drawn);
        time += t;
        omegaA = omegaB;
    }
    d_.motoringTime = time.value();
    d_.stretchShaftPower[i_] = (net / time).value();
    SetPowerFactor(PowerFactorOfEnergies(d_.stretchMainsEnergy, d_.stretchReactiveEnergy));
}

void Calculation::BrakingStretch()
{
    if (p_ == 1) {
        FirstSpeedBraking();
    } else if (omegaE_ != 0) {
        if (p_ == c_)
            DecelerationStretch();
        else
            RegenerativeBraking();
    } else if (AskChoice("Участок " + StretchNumber() + "торможение рекуперативное", " Да", " Нет")) {
        RegenerativeBraking();
    } else {
        FirstSpeedBraking();
    }
}

void Calculation::DecelerationStretch()
{
    d_.motoringTime = duration_.value();
    d_.stretchLabels[i_] = " замедление";
    const Real omegaA = drive::Abs(omegaS_);
    const Real omegaB = drive::Abs(omegaE_);
    const DecelerationStage stage = Deceleration(c_, omegaA, omegaB, duration_);
    d_.stretchLosses[i_] = stage.losses.value();
    const Real e = stage.losses + stage.useful;
    const Real pf = StepAveragePowerFactor(c_, omegaA, omegaB);
    Note("cos φ", pf);
    SetPowerFactor(pf);
    SetEnergies(e, TanPhi(pf) * e);
    d_.stretchShaftPower[i_] = (stage.useful / duration_).value();
}

void Calculation::FirstSpeedBraking()
{
    d_.stretchShaftPower[i_] = 0;
    d_.stretchLabels[i_] = " торможение ";
    // The braking torque and its share of the stored energy are formed before the choice, so a
    // stop of no duration asks nothing.
    const Real omegaA = drive::Abs(omegaS_);
    const Real absorbed = BrakingKineticShare(omegaA, duration_);
    Note("Wк·kт", absorbed, "Дж");
    const bool dynamic
        = AskChoice("Торможение,  участок №" + StretchNumber() + ":", " Динамическое ", " Противовключением");
    if (dynamic) {
        d_.stretchLabels[i_] = "динамическое " + d_.stretchLabels[i_];
        const Real current = AskDcBrakingCurrent(
            StretchLine("Динамическое торможение участок №") + "Величина постоянного тока ");
        const Real dc = DcEnergy(current, duration_);
        Note("Eпт", dc, "Дж");
        SetEnergies(dc, 0);
        d_.stretchLosses[i_] = (absorbed + dc).value();
        SetPowerFactor(1);
    } else {
        d_.stretchLabels[i_] += " противовключением";
        const Real losses = PluggingLosses(omegaA, duration_);
        d_.stretchLosses[i_] = losses.value();
        Note("ΔWп", losses, "Дж");
        const Real pf = StepAveragePowerFactor(1, -omegaA, 0);
        Note("cos φ", pf);
        SetPowerFactor(pf);
        // The mains supply the losses less the kinetic energy the shaft feeds back.
        const Real drawn = losses - absorbed;
        SetEnergies(drawn, TanPhi(pf) * drawn);
    }
}

void Calculation::RegenerativeBraking()
{
    d_.stretchLosses[i_] = 0;
    SetPowerFactor(0);
    Real omegaA = drive::Abs(omegaS_);
    Real net = 0; // Wn, J
    Real time = 0;
    d_.stretchLabels[i_] = " рекуперативное торможение";

    for (int j = p_ - 1; j >= c_; --j) {
        Real t, omegaB;
        if (j == c_ && omegaE_ != 0) {
            omegaB = drive::Abs(omegaE_);
            t = duration_;
        } else {
            const std::string prefix
                = StretchLine("Рек. торможение участок ") + ", ступень №" + std::to_string(j) + "\r";
            t = Ask(prefix + "Время рекуперативного торможения на ступени");
            omegaB = Ask(prefix + "Конечная скорость торможения на ступени ");
        }
        Note("ступень", j);
        const RegenerativeStage stage = Regenerative(j, omegaA, omegaB, t);
        net += stage.returned - stage.losses;
        AddLosses(stage.losses);
        const Real pf = StepAveragePowerFactor(j, omegaA, omegaB);
        Note("cos φ", pf);
        SetPowerFactor(pf);
        // The energy returned less the stage's losses, Er - dWr, goes back to the mains.
        AddEnergies(-(stage.returned - stage.losses), TanPhi(pf) * stage.returned);
        time += t;
        omegaA = omegaB;
    }
    const Real rest = duration_ - time; // tr, s
    if (omegaE_ == 0)
        CheckLastStageTime(rest.value()); // the final stop takes what the stages leave

    if (omegaE_ == 0) {
        if (AskChoice(" Торможение,  участок №" + StretchNumber(), " Динамическое  ", " Противовключением")) {
            const Real current = AskDcBrakingCurrent(
                StretchLine("Динамическое торможение участок №") + "Величина постоянного тока  ");
            const Real dc = DcEnergy(current, rest);
            Note("Eпт", dc, "Дж");
            AddEnergies(dc, 0);
            AddLosses(DynamicBrakingLosses(omegaA, rest, dc));
        } else {
            const Real plugging = PluggingLosses(omegaA, rest);
            Note("ΔWп", plugging, "Дж");
            AddLosses(plugging);
            const Real pf = StepAveragePowerFactor(1, -omegaA, 0);
            Note("cos φ", pf);
            SetPowerFactor(pf);
            const Real drawn = PluggingDrawn(omegaA, rest, plugging);
            Note("Eп", drawn, "Дж");
            AddEnergies(drawn, TanPhi(pf) * drawn);
        }
    } else {
        const Real omegaB = drive::Abs(omegaE_);
        // When the last regenerative stage ran on step c, it already took the drive to the end
        // speed over the whole stretch, and the remaining stage would run from the end speed to
        // itself in a time of zero (one stage) or less (several). Such a stage changes nothing:
        // it adds no energy or losses, and its time only brings T back to the stretch's
        // duration. Otherwise (no stage on the way down) the whole stretch is an in-step
        // deceleration on step c.
        const bool reachedEndSpeed = c_ <= p_ - 1;
        if (!reachedEndSpeed) {
            const DecelerationStage stage = Deceleration(c_, omegaA, omegaB, rest);
            AddLosses(stage.losses);
            const Real drawn = stage.losses + stage.useful;
            const Real pf = StepAveragePowerFactor(c_, omegaA, omegaB);
            Note("cos φ", pf);
            SetPowerFactor(pf);
            AddEnergies(drawn, TanPhi(pf) * drawn);
            net += stage.useful;
        }
        time += rest;
    }
    d_.motoringTime = time.value();
    SetPowerFactor(PowerFactorOfEnergies(d_.stretchMainsEnergy, d_.stretchReactiveEnergy));
    d_.stretchShaftPower[i_] = (net / time).value();
}

void Calculation::FinishStretch()
{
    const bool motoringPart = d_.stretchKind == kReversal || d_.stretchKind == kDeceleration;
    const Real shaft = d_.stretchShaftPower[i_];
    const Real useful = shaft * (motoringPart ? Real(d_.motoringTime) : duration_);
    Note("P2·T", useful, "Дж");
    if (d_.stretchLabels[i_] == kPauseLabel) {
        // A pause draws nothing and does no work; it is shown with P1, Q1 and efficiency 0
        // rather than with what an earlier run of any method left at its index (the empty
        // rows at the end of a 31-point diagram are pauses of zero length, where P1 and Q1
        // would be zero over zero).
        d_.stretchActivePower[i_] = 0;
        d_.stretchReactivePower[i_] = 0;
        d_.stretchEfficiency[i_] = 0;
        return;
    }
    d_.stretchActivePower[i_] = (Real(d_.stretchMainsEnergy) / duration_).value();
    d_.stretchReactivePower[i_] = (Real(d_.stretchReactiveEnergy) / duration_).value();
    // The method's efficiency: shaft energy over shaft energy plus losses, not over the energy drawn.
    // A regenerative braking whose load alone stops the drive returns nothing (its useful energy
    // is minus its losses): it shows 0.
    const Real whole = useful + d_.stretchLosses[i_];
    d_.stretchEfficiency[i_] = whole == 0 && useful != 0 ? 0.0 : (useful / whole).value();
}

} // namespace

void Run(AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    Calculation(data, prompter).Run(resultsPane);
}

} // namespace acdrive::multispeed
