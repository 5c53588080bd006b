#include "acdrive/calc/pulse.h"

#include "acdrive/calc/sliprule.h"
#include "acdrive/calc/stretchwalk.h"
#include "common/errortexts.h"
#include "common/real.h"

#include <string>

namespace acdrive::pulse {
namespace {

using drive::Real;
using drive::RealExpr;

// One run of the calculation: the rated-point losses model, the answers kept for the run and the
// stretch being calculated.
class Calculation : public StretchWalk {
public:
    Calculation(AcWorkingData& data, drive::Prompter& prompter)
        : StretchWalk(data, prompter)
        , d_(data)
    {
    }

    void Run(drive::LineSink& resultsPane);

private:
    void LoadStretch(int i) override;
    // Loss power of a transient at the motor torque m and the stretch's mean slip, W: the stator
    // and fixed losses at the relative load x = (m / Mn)^2 and the rotor circuit's slip power.
    RealExpr TransientLossPower(RealExpr m, RealExpr meanSlip) const;
    // Power factor of the equivalent circuit at the motor torque m: whatever resistance the pulse
    // regulator adds, the rotor branch at that torque is R2' / s_nat(m).
    Real PulsePowerFactor(Real m) const;
    void TimeIntervalWarning();

    void ReversalStretch() override;
    void SteadyStretch() override;
    void BrakingStretch() override;
    void DynamicBraking(Real md);
    void PluggingBraking(Real md);
    void DecelerationStretch(Real md);
    void StartStretch() override;
    void FinishStretch() override;

    AcWorkingData& d_;
    int i_ = 0; // the stretch being calculated
    Real omega0_, sn_, r1_, x1_, r2_, x2_, xm_, xs_;
    Real mn_, rho_, p1n_, p2n_, padd_, k0_, ra_;
    Real omega1_, omega2_; // speed magnitudes at the start and end of the stretch, 1/s
    Real inertia_, mc_, duration_;
    bool pause_ = false; // a standstill stretch with zero torque ("ожидание")
};

void Calculation::Run(drive::LineSink& resultsPane)
{
    MakeWorkingCopies(d_);
    const MotorParameters& m = d_.motor;
    omega0_ = m.synchronousSpeed;
    sn_ = m.ratedSlip;
    r1_ = m.statorResistance;
    x1_ = m.statorReactance;
    r2_ = m.rotorResistance;
    x2_ = m.rotorReactance;
    xm_ = m.magnetizingReactance;

    d_.driveType = AskChoice("Привод", "реверсивный ", "нереверсивный ") ? 1 : 2;
    mn_ = Real(m.ratedPower) * 1000 / ((1 - sn_) * omega0_);
    d_.ratedTorque = mn_.value();
    const Real k = AskUsable(
        "Коэффициент трансформации двигателя ", [](double ratio) { return ratio > 0; },
        drive::kTransformationRatioText);
    rho_ = drive::Sqr(k) * r2_ / (drive::Sqr(k) * xm_ + x2_);

    const Real rn = r2_ / sn_;
    xs_ = xm_ + x2_;
    const Real rRated = drive::Sqr(xm_) * rn / (drive::Sqr(rn) + drive::Sqr(xs_)) + r1_;
    const Real xRated = xm_ * (drive::Sqr(rn) + x2_ * xs_) / (drive::Sqr(rn) + drive::Sqr(xs_)) + x1_;
    const Real i1n = Real(m.ratedPhaseVoltage) / drive::Sqrt(drive::Sqr(rRated) + drive::Sqr(xRated));
    const Real imn = drive::Sqrt(drive::Sqr(xRated - x1_) + drive::Sqr(rRated - r1_)) * i1n / xm_;
    p2n_ = mn_ * omega0_ * sn_;
    padd_ = 5 * Real(m.ratedPower); // the method's fixed losses: the kW figure times 5, taken as W
    p1n_ = 3 * drive::Sqr(i1n) * r1_;
    k0_ = drive::Sqr(imn / i1n);
    d_.ratedStatorCurrent = i1n.value();
    d_.ratedMagnetizingCurrent = imn.value();
    d_.ratedRotorCopperLosses = p2n_.value();
    d_.fixedLossPower = padd_.value();
    d_.ratedStatorCopperLosses = p1n_.value();
    d_.magnetizingLossShare = k0_.value();
    Note("Mн", mn_, "Н·м");
    Note("ρ", rho_, "Ом");
    Note("I1н", i1n, "А");
    Note("Iμн", imn, "А");
    Note("P1н", p1n_, "Вт");
    Note("P2н", p2n_, "Вт");
    Note("Pпост", padd_, "Вт");
    Note("k0", k0_);

    ra_ = Ask(" Привед. акт. добавочное сопр. ротора ");
    d_.addedRotorResistance = ra_.value();

    RefuseSpeedsAbove(m.synchronousSpeed);
    WalkStretches(resultsPane);
}

void Calculation::LoadStretch(int i)
{
    i_ = i;
    omega1_ = drive::Abs(d_.workSpeed[i]);
    omega2_ = drive::Abs(d_.workSpeed[i + 1]);
    duration_ = Real(d_.workTime[i + 1]) - d_.workTime[i];
    mc_ = drive::Abs(d_.workTorque[i]);
    inertia_ = d_.workInertia[i];
    pause_ = false;
}

RealExpr Calculation::TransientLossPower(RealExpr m, RealExpr meanSlip) const
{
    const Real x = drive::Sqr(m / mn_);
    // 1.1 on the stator copper losses and 0.97 as the constant share of the fixed losses: the
    // method's own. The rotor circuit (motor and pulse resistor) takes the slip power M * w0 * s.
    return 1.1 * p1n_ * (k0_ + (1 - k0_) * x) + padd_ * (0.97 + (1 - Real(0.97)) * x)
        + m * omega0_ * meanSlip;
}

Real Calculation::PulsePowerFactor(Real m) const
{
    if (m == 0) {
        // No torque: the rotor branch is open, only the stator and magnetizing branch remain.
        return r1_ / drive::Sqrt(drive::Sqr(r1_) + drive::Sqr(x1_ + xm_));
    }
    const Real s = SlipFromTorque(d_.motor, m);
    Note("s(M)", s);
    const Real r = r2_ / s; // the rotor branch at torque m, R2,total / s = R2' / s_nat(m)
    const Real resistance = drive::Sqr(xm_) * r / (drive::Sqr(r) + drive::Sqr(xs_)) + r1_;
    const Real reactance = xm_ * (drive::Sqr(r) + x2_ * xs_) / (drive::Sqr(r) + drive::Sqr(xs_)) + x1_;
    return drive::Cos(drive::ArcTan(reactance / resistance));
}

void Calculation::TimeIntervalWarning()
{
    ShowNotice("Участок №" + StretchNumber() + " - неверный интервал времени ");
}

void Calculation::ReversalStretch()
{
    d_.stretchLabels[i_] = " реверс";
    const Real tb
        = AskBrakingTime("Участок №" + StretchNumber() + "\r" + " Время торможения ", duration_.value());
    const Real ta = duration_ - tb;
    Note("Tдв", ta, "с");
    // The braking part's torque: what the load does not brake by itself (0: the drive coasts).
    const Real md = inertia_ * omega1_ / tb;
    const Real mb = NotBelowZero(md - mc_);
    Note("Mд", md, "Н·м");
    Note("Mт", mb, "Н·м");
    if (mb <= 0)
        TimeIntervalWarning();
    const Real brakingLosses = TransientLossPower(mb, 1 + omega1_ / (2 * omega0_)) * tb;
    Note("s̄т", 1 + omega1_ / (2 * omega0_));
    Note("ΔAт", brakingLosses, "Дж");
    const Real ma = inertia_ * omega2_ / ta + mc_; // the acceleration part's torque
    Note("M", ma, "Н·м");
    if (ma <= 0)
        TimeIntervalWarning();
    const Real wk = drive::Sqr(omega2_) * inertia_ / 2;
    const Real accelerationLosses = TransientLossPower(ma, 1 - omega2_ / (2 * omega0_)) * ta;
    Note("Wк", wk, "Дж");
    Note("s̄", 1 - omega2_ / (2 * omega0_));
    Note("ΔAдв", accelerationLosses, "Дж");
    d_.stretchLosses[i_] = (brakingLosses + accelerationLosses).value();
    const Real shaft = mc_ * omega2_ / 2;
    d_.stretchShaftPower[i_] = shaft.value();
    Note("P2", shaft, "Вт");
    const Real c = PulsePowerFactor(ma);
    Note("cos φдв", c);
    // The braking part draws its losses less the kinetic energy the shaft feeds back.
    const Real fedBack = drive::Sqr(omega1_) * inertia_ / 2 * BrakingShare(md - mc_, mc_);
    Note("Wк·kт", fedBack, "Дж");
    const Real e = brakingLosses + accelerationLosses + wk + shaft * ta - fedBack;
    const Real qe = TanPhi(c) * (accelerationLosses + wk + shaft * ta);
    SetEnergies(e, qe);
    d_.stretchPowerFactor[i_] = (1 / drive::Sqrt(1 + drive::Sqr(qe / e))).value();
    d_.motoringTime = ta.value();
}

void Calculation::SteadyStretch()
{
    const Real omega = omega1_;
    const Real s = 1 - omega / omega0_;
    const Real x = drive::Sqr(mc_ / mn_);
    if (omega == 0 && mc_ == 0) {
        // A pause draws nothing and turns nothing: its losses, shaft power and power factor are
        // shown as 0 (and P1, Q1 and efficiency, see FinishStretch) rather than whatever an earlier
        // run left at this index.
        d_.stretchLabels[i_] = "ожидание";
        d_.stretchLosses[i_] = 0;
        d_.stretchShaftPower[i_] = 0;
        d_.stretchPowerFactor[i_] = 0;
        SetEnergies(0, 0);
        pause_ = true;
        return;
    }
    d_.stretchLabels[i_] = " установившийся режим ";
    if (duration_ <= 0)
        TimeIntervalWarning();
    // The rotor circuit takes the slip power Mc * w0 * s; the factor 1.1 is on the stator losses
    // alone.
    const Real losses
        = (mc_ * omega0_ * s + 1.1 * p1n_ * (k0_ + (1 - k0_) * x) + padd_ * (0.97 + (1 - Real(0.97)) * x))
        * duration_;
    Note("s", s);
    Note("ΔA", losses, "Дж");
    d_.stretchLosses[i_] = losses.value();
    const Real shaft = mc_ * omega;
    d_.stretchShaftPower[i_] = shaft.value();
    Note("P2", shaft, "Вт");
    const Real c = PulsePowerFactor(mc_);
    Note("cos φ", c);
    d_.stretchPowerFactor[i_] = c.value();
    const Real e = shaft * duration_ + losses;
    SetEnergies(e, TanPhi(c) * e);
}

void Calculation::BrakingStretch()
{
    const Real md = (omega1_ - omega2_) * inertia_ / duration_;
    Note("Mд", md, "Н·м");
    // A slow-down the motor would have to brake, which this method cannot.
    if (md > mc_ && omega2_ != 0)
        TimeIntervalWarning();
    if (omega2_ != 0 || md <= mc_) {
        DecelerationStretch(md);
    } else if (d_.driveType == 2) {
        DynamicBraking(md);
    } else if (AskChoice(
                   "Участок №" + StretchNumber() + " - торможение", "динамическое ", "противовключением ")) {
        DynamicBraking(md);
    } else {
        PluggingBraking(md);
    }
}

void Calculation::DynamicBraking(Real md)
{
    d_.stretchLabels[i_] = " режим динамического торможения";
    const Real mkd = Ask("Участок №" + StretchNumber() + "\r" + " Крит. момент дин. торможения ");
    // The method's stator losses of the DC excitation, which are all the braking draws.
    const Real statorLosses = 2.2 * k0_ * p1n_ * sn_ * mkd / (rho_ * mn_) * duration_;
    // The rotor circuit absorbs the motor's braking share of the stored kinetic energy.
    const Real rotorLosses = inertia_ * drive::Sqr(omega1_) / 2 * BrakingShare(md - mc_, mc_);
    Note("A1", statorLosses, "Дж");
    Note("A2", rotorLosses, "Дж");
    d_.stretchLosses[i_] = (statorLosses + rotorLosses).value();
    d_.stretchPowerFactor[i_] = 1;
    d_.stretchShaftPower[i_] = 0;
    SetEnergies(statorLosses, 0);
}

void Calculation::PluggingBraking(Real md)
{
    d_.stretchLabels[i_] = " торможения противовключением ";
    const Real mb = NotBelowZero(md - mc_); // the load helps the stop
    Note("Mт", mb, "Н·м");
    const Real losses = TransientLossPower(mb, 1 + omega1_ / (2 * omega0_)) * duration_;
    Note("s̄", 1 + omega1_ / (2 * omega0_));
    Note("ΔA", losses, "Дж");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = 0;
    const Real c = PulsePowerFactor(mb);
    Note("cos φ", c);
    d_.stretchPowerFactor[i_] = c.value();
    // The mains supply the losses less the kinetic energy the shaft feeds back.
    const Real e = losses - inertia_ * drive::Sqr(omega1_) / 2 * BrakingShare(md - mc_, mc_);
    Note("Wк·kт", inertia_ * drive::Sqr(omega1_) / 2 * BrakingShare(md - mc_, mc_), "Дж");
    SetEnergies(e, TanPhi(c) * e);
}

void Calculation::DecelerationStretch(Real md)
{
    d_.stretchLabels[i_] = " замедление";
    // The motor gives only the torque the load lacks for this slow-down (0: the drive coasts).
    const Real m = NotBelowZero(mc_ - md);
    Note("M", m, "Н·м");
    const Real losses = TransientLossPower(m, 1 - (omega1_ + omega2_) / (2 * omega0_)) * duration_;
    Note("s̄", 1 - (omega1_ + omega2_) / (2 * omega0_));
    Note("ΔA", losses, "Дж");
    d_.stretchLosses[i_] = losses.value();
    const Real shaft = (omega1_ + omega2_) * m / 2; // the motor's own output
    d_.stretchShaftPower[i_] = shaft.value();
    Note("P2", shaft, "Вт");
    const Real c = PulsePowerFactor(m);
    Note("cos φ", c);
    d_.stretchPowerFactor[i_] = c.value();
    const Real e = shaft * duration_ + losses;
    SetEnergies(e, TanPhi(c) * e);
    d_.motoringTime = duration_.value();
}

void Calculation::StartStretch()
{
    d_.stretchLabels[i_] = " пуск";
    const Real m = (omega2_ - omega1_) * inertia_ / duration_ + mc_;
    Note("Mдин", m - mc_, "Н·м");
    Note("M", m, "Н·м");
    if (m <= 0)
        TimeIntervalWarning();
    const Real wk = (drive::Sqr(omega2_) - drive::Sqr(omega1_)) * inertia_ / 2;
    Note("Wк", wk, "Дж");
    const Real losses = TransientLossPower(m, 1 - (omega1_ + omega2_) / (2 * omega0_)) * duration_;
    Note("s̄", 1 - (omega1_ + omega2_) / (2 * omega0_));
    Note("ΔA", losses, "Дж");
    d_.stretchLosses[i_] = losses.value();
    const Real shaft = (omega2_ + omega1_) * mc_ / 2;
    d_.stretchShaftPower[i_] = shaft.value();
    Note("P2", shaft, "Вт");
    const Real c = PulsePowerFactor(m);
    Note("cos φ", c);
    d_.stretchPowerFactor[i_] = c.value();
    const Real e = wk + losses + shaft * duration_;
    SetEnergies(e, TanPhi(c) * e);
}

void Calculation::FinishStretch()
{
    const bool motoringPart = d_.stretchKind == kReversal || d_.stretchKind == kDeceleration;
    const Real w = Real(d_.stretchShaftPower[i_]) * (motoringPart ? Real(d_.motoringTime) : duration_);
    Note("P2·T", w, "Дж");
    if (pause_) {
        // Nothing drawn over a pause, also one of zero duration (the empty rows at the end of a
        // 31-point diagram): P1, Q1 and the efficiency are 0.
        d_.stretchActivePower[i_] = 0;
        d_.stretchReactivePower[i_] = 0;
        d_.stretchEfficiency[i_] = 0;
        return;
    }
    const Real e = d_.stretchMainsEnergy;
    d_.stretchActivePower[i_] = (e / duration_).value();
    d_.stretchReactivePower[i_] = (Real(d_.stretchReactiveEnergy) / duration_).value();
    // A stretch that draws nothing and gives nothing has efficiency 0.
    d_.stretchEfficiency[i_] = e == 0 && w == 0 ? 0.0 : (w / e).value();
}

} // namespace

void Run(AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    Calculation(data, prompter).Run(resultsPane);
}

} // namespace acdrive::pulse
