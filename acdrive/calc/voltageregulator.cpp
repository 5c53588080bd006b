#include "acdrive/calc/voltageregulator.h"

#include "acdrive/calc/stretchwalk.h"
#include "acdrive/data/report.h"
#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/real.h"

#include <string>

namespace acdrive::voltage_regulator {
namespace {

using drive::Real;
using drive::RealExpr;

// Req and Xeq at rated slip, as Reals for the formulas that follow.
void RatedPoint(const MotorParameters& m, Real& req, Real& xeq)
{
    const Real xm = m.magnetizingReactance;
    const Real x2 = m.rotorReactance;
    const Real r = Real(m.rotorResistance) / m.ratedSlip;
    const Real xs = xm + x2;
    req = drive::Sqr(xm) * r / (drive::Sqr(xs) + drive::Sqr(r)) + m.statorResistance;
    xeq = (drive::Sqr(r) + x2 * xs) * xm / (drive::Sqr(xs) + drive::Sqr(r)) + m.statorReactance;
}

// One run of the calculation: the rated-point model of the losses and the stretch being calculated.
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
    // Losses of a start, deceleration, plugging or reversal part: d the difference of the squared
    // slips, lambda the log term, f the torque factor.
    struct Transient {
        Real losses; // A1 + A2 + A3, the motor's, J
        Real addedResistorHeat; // (rR - 1) * A2, the added rotor resistor's, J
    };
    Transient TransientLosses(Real d, Real lambda, Real f) const;
    // Kj = J * w0 / Mn, s: a symbol of the stretch, evaluated where a formula uses it.
    RealExpr Kj() const;
    // cT = 0.6 * (g * (cN - 0.6) + 0.2) for the torque ratio term g.
    RealExpr EmpiricalPowerFactor(RealExpr g) const;

    void StartStretch() override;
    void SteadyStretch() override;
    void BrakingStretch() override;
    void DecelerationStretch(Real mdec);
    void DynamicBraking(Real mdec);
    void PluggingBraking(Real mdec);
    void ReversalStretch() override;
    void FinishStretch() override;

    AcWorkingData& d_;
    int i_ = 0; // the stretch being calculated
    Real omega0_, sN_, cN_, r2_;
    Real mn_, etaC_, k0_, p1n_, p2n_, pf_, kf_, rR_;
    Real speedA_, speedB_; // signed speeds at the start and end of the stretch, 1/s
    Real omegaA_, omegaB_; // their magnitudes
    Real inertia_, mc_, duration_;
    // A standstill stretch or a dynamic braking below the threshold speed: nothing or nothing
    // measurable is drawn, so a quotient whose divisor is zero is shown as 0 instead of failing.
    bool zeroQuotientsShownAsZero_ = false;
};

void Calculation::Run(drive::LineSink& resultsPane)
{
    const MotorParameters& m = d_.motor;
    omega0_ = m.synchronousSpeed;
    sN_ = m.ratedSlip;
    cN_ = m.ratedPowerFactor;
    r2_ = m.rotorResistance;

    d_.driveType = AskChoice("Тип привода :", "реверсивный", "нереверсивный") ? 1 : 2;
    mn_ = Real(m.ratedPower) * 1000 / ((1 - sN_) * omega0_);
    d_.ratedTorque = mn_.value();
    etaC_ = AskUsable("Коэффициент полезного\rдействия преобразователя", UsableConverterEfficiency,
        drive::kConverterEfficiencyText);
    d_.converterEfficiency = etaC_.value();

    Real req, xeq;
    RatedPoint(m, req, xeq);
    const Real i1n = Real(m.ratedPhaseVoltage) / drive::Sqrt(drive::Sqr(xeq) + drive::Sqr(req));
    const Real imn = drive::Sqrt(drive::Sqr(req - m.statorResistance) + drive::Sqr(xeq - m.statorReactance))
        * i1n / m.magnetizingReactance;
    p2n_ = mn_ * omega0_ * sN_;
    pf_ = 5 * Real(m.ratedPower); // the method's fixed losses: the kW figure times 5, taken as W
    p1n_ = 3 * drive::Sqr(i1n) * m.statorResistance;
    k0_ = drive::Sqr(imn / i1n);
    kf_ = 0.97; // the method's constant share of the fixed losses
    d_.ratedStatorCurrent = i1n.value();
    d_.ratedMagnetizingCurrent = imn.value();
    d_.ratedRotorCopperLosses = p2n_.value();
    d_.fixedLossPower = pf_.value();
    d_.ratedStatorCopperLosses = p1n_.value();
    d_.magnetizingLossShare = k0_.value();
    Note("Mн", mn_, "Н·м");
    Note("I1н", i1n, "А");
    Note("Iμн", imn, "А");
    Note("P1н", p1n_, "Вт");
    Note("P2н", p2n_, "Вт");
    Note("Pпост", pf_, "Вт");
    Note("k0", k0_);
    Note("kf", kf_);

    if (d_.startMode == 1) {
        d_.addedRotorResistance = Ask("Приведенное активное\rдобавочное сопротивление\rротора");
    } else if (d_.addedRotorResistance != 0) {
        // Not asked in this run: the report says which value an earlier run left.
        d_.reusedValueLines.push_back(ReusedResistanceLine(d_.addedRotorResistance));
    }
    rR_ = (r2_ + d_.addedRotorResistance) / r2_;
    d_.rotorResistanceRatio = rR_.value();
    Note("rR", rR_);

    RefuseSpeedsAbove(m.synchronousSpeed);
    WalkStretches(resultsPane);
}

void Calculation::LoadStretch(int i)
{
    i_ = i;
    speedA_ = d_.tachoPoints[i].speed;
    speedB_ = d_.tachoPoints[i + 1].speed;
    omegaA_ = drive::Abs(speedA_);
    omegaB_ = drive::Abs(speedB_);
    duration_ = Real(d_.tachoPoints[i + 1].time) - d_.tachoPoints[i].time;
    inertia_ = d_.stretchLoads[i].inertia;
    mc_ = drive::Abs(d_.stretchLoads[i].staticTorque);
    zeroQuotientsShownAsZero_ = false;
}

RealExpr Calculation::Kj() const
{
    return inertia_ * omega0_ / mn_;
}

Calculation::Transient Calculation::TransientLosses(Real d, Real lambda, Real f) const
{
    const Real a1 = 1.1 * (d * (1 - k0_) / (sN_ * rR_) + lambda * 2 * k0_ * sN_ * rR_) * Kj() * p1n_ / 2 * f;
    const Real a2 = 1.1 * d * (drive::Sqr(omega0_) * inertia_ / 2) / rR_ * f;
    // The fixed-loss term carries no factor 1.1, unlike the copper-loss terms: the method's own.
    const Real a3 = (d * (1 - kf_) + lambda * 2 * kf_ * sN_ * rR_) * Kj() * pf_ / 2 * f;
    Note("A1", a1, "Дж");
    Note("A2", a2, "Дж");
    Note("A3", a3, "Дж");
    // A2 is the motor's share of the rotor circuit's heat; the added resistor takes (rR - 1) * A2.
    return { a1 + a2 + a3, (rR_ - 1) * a2 };
}

RealExpr Calculation::EmpiricalPowerFactor(RealExpr g) const
{
    // The method's empirical power-factor curve of a transient, not an equivalent-circuit value.
    return 0.6 * (g * (cN_ - 0.6) + 0.2);
}

void Calculation::StartStretch()
{
    d_.stretchLabels[i_] = "пуск";
    const Real sx = 1 - omegaA_ / omega0_;
    const Real sy = 1 - omegaB_ / omega0_;
    Note("sa", sx);
    Note("sb", sy);
    const Real d = drive::Sqr(sx) - drive::Sqr(sy);
    const Real lambda = -drive::Ln(sy);
    const Real m = inertia_ * drive::Abs(speedB_ - speedA_) / duration_ + mc_;
    Note("Mдин", m - mc_, "Н·м");
    Note("M", m, "Н·м");
    const Real f = m / (m - mc_);
    Note("M/Mдин", f);
    const Transient t = TransientLosses(d, lambda, f);
    const Real shaft = drive::Abs(speedA_ + speedB_) * mc_ / 2;
    const Real c = EmpiricalPowerFactor(drive::Sqrt(m / mn_));
    Note("ΔA", t.losses, "Дж");
    Note("Aдоб", t.addedResistorHeat, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φ", c);
    d_.stretchLosses[i_] = t.losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    d_.stretchPowerFactor[i_] = c.value();
    // Energy drawn: shaft work, losses, the added rotor resistor's heat and the kinetic energy
    // (wb^2 - wa^2) * J / 2 given to the drive, over the converter efficiency; reactive energy
    // tan(phi) * E.
    const Real e = (shaft * duration_ + t.losses + t.addedResistorHeat
                       + (drive::Sqr(omegaB_) - drive::Sqr(omegaA_)) * inertia_ / 2)
        / etaC_;
    Note("Wк", (drive::Sqr(omegaB_) - drive::Sqr(omegaA_)) * inertia_ / 2, "Дж");
    SetEnergies(e, TanPhi(c) * e);
}

void Calculation::SteadyStretch()
{
    const bool pause = d_.tachoPoints[i_].speed == 0 && d_.stretchLoads[i_].staticTorque == 0;
    d_.stretchLabels[i_] = pause ? "ожидание" : "установившийся режим";
    const Real s = 1 - omegaA_ / omega0_;
    const Real losses = (mc_ / mn_)
        * (mn_ * omega0_ * s + 1.1 * p1n_ * (1 - k0_) * s / (sN_ * rR_) + (1 - kf_) * pf_
            + (sN_ * rR_ / s) * (1.1 * p2n_ + kf_ * pf_))
        * duration_;
    const Real shaft = (1 - s) * mc_ * omega0_;
    Note("s", s);
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    // The converter's losses are drawn in a steady run too: E over the converter efficiency.
    const Real e = (shaft * duration_ + losses) / etaC_;

    if (pause) {
        // A pause draws nothing (its losses and shaft power come out 0): its power factor is shown
        // as 0, as the other methods show it, and its reactive energy is 0.
        d_.stretchPowerFactor[i_] = 0;
        SetEnergies(e, 0);
        zeroQuotientsShownAsZero_ = true;
        return;
    }

    // The method's empirical power-factor curve of a steady run: its load term; the speed term
    // follows from x, the ratio of the rated speed to this speed.
    const Real load = drive::Sqrt(mc_ / mn_) * (cN_ - 0.6) + 0.2;
    Real c;
    const Real speedRatio = 1 - s;
    if (speedRatio == 0) {
        // Standstill under load: x is infinite. The factor takes its limit for x -> infinity,
        // where exp(-|x - 1|^0.333) vanishes: (load term) * 0.6. The efficiency quotients are
        // zero over zero when the stretch also has zero duration; they are shown as 0.
        c = load * 0.6;
        zeroQuotientsShownAsZero_ = true;
    } else {
        const Real x = drive::Abs((1 - sN_) / speedRatio);
        if (x - 1 == 0) {
            // Exactly the rated speed: the sign of x - 1 is zero over zero. The factor takes its
            // limit for x -> 1 from either side, where |x - 1|^0.333 vanishes: (load term) * 1.4.
            c = load * (0.6 + 0.8);
        } else {
            const Real sigma = drive::Sign(x - 1);
            const Real root = drive::Exp(0.333 * drive::Ln(drive::Abs(x - 1)));
            c = load * (0.6 + 0.8 * drive::Exp(-sigma * root));
        }
    }
    Note("cos φ", c);
    d_.stretchPowerFactor[i_] = c.value();
    SetEnergies(e, TanPhi(c) * e); // reactive energy tan(phi) * E
}

void Calculation::BrakingStretch()
{
    d_.stretchLabels[i_] = "торможение";
    const Real mdec = (omegaA_ - omegaB_) * inertia_ / duration_;
    Note("Mзам", mdec, "Н·м");
    if (omegaB_ != 0 || mdec <= mc_) {
        DecelerationStretch(mdec);
    } else if (d_.driveType == 2) {
        DynamicBraking(mdec);
    } else if (AskChoice("Участок №" + StretchNumber() + "\r" + " :" + "выберите тип торможения",
                   "динамическое", "противовключением")) {
        DynamicBraking(mdec);
    } else {
        PluggingBraking(mdec);
    }
}

void Calculation::DecelerationStretch(Real mdec)
{
    // The motor gives only the torque the load lacks for this deceleration; 0: the drive coasts.
    const Real m = NotBelowZero(mc_ - mdec);
    Note("M", m, "Н·м");
    const Real sx = 1 - omegaA_ / omega0_;
    const Real sy = 1 - omegaB_ / omega0_;
    Note("sa", sx);
    Note("sb", sy);
    const Real d = drive::Sqr(sy) - drive::Sqr(sx);
    const Real lambda = -drive::Ln(sy);
    const Real f = m / mdec; // the motor's share of the deceleration's slip change
    Note("M/Mзам", f);
    const Transient t = TransientLosses(d, lambda, f);
    d_.motoringTime = duration_.value();
    const Real shaft = (omegaA_ + omegaB_) * m / 2; // the motor's own output
    const Real c = EmpiricalPowerFactor(drive::Sqr(m / mn_));
    Note("ΔA", t.losses, "Дж");
    Note("Aдоб", t.addedResistorHeat, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φ", c);
    d_.stretchLosses[i_] = t.losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    d_.stretchPowerFactor[i_] = c.value();
    const Real e = (shaft * duration_ + t.losses + t.addedResistorHeat) / etaC_;
    SetEnergies(e, TanPhi(c) * e); // reactive energy tan(phi) * E
}

void Calculation::DynamicBraking(Real mdec)
{
    const Real sd = omegaA_ / omega0_;
    Note("sa", sd);
    const Real logArgument = 20 * (sd - 0.05);
    if (logArgument <= 0) {
        // Braking from at most 0.05 * w0: the losses model counts the slips from sd down to 0.05,
        // so there is nothing to count and its logarithm would be undefined. The losses and the
        // energies are 0; the efficiency quotient, zero over zero, is shown as 0.
        d_.stretchLosses[i_] = 0;
        d_.stretchPowerFactor[i_] = 0.4;
        d_.stretchShaftPower[i_] = 0;
        SetEnergies(0, 0);
        zeroQuotientsShownAsZero_ = true;
        return;
    }
    // The motor's braking share of the stored energy: what the load does not stop by itself.
    const Real f = BrakingShare(mdec - mc_, mc_);
    const Real stator = 1.1
        * (drive::Sqr(sd - 0.05) * (1 - k0_) / (sN_ * rR_) - drive::Ln(logArgument) * k0_ * sN_ * rR_) * Kj()
        * p1n_ / 2 * f;
    const Real rotor = 1.1 * drive::Sqr(sd - 0.05) * (drive::Sqr(omega0_) * inertia_ / 2) / rR_ * f;
    Note("kт", f);
    Note("A1", stator, "Дж");
    Note("A2", rotor, "Дж");
    d_.stretchLosses[i_] = (stator + rotor).value();
    d_.stretchPowerFactor[i_] = 0.4; // the method's fixed power factor of DC injection braking
    d_.stretchShaftPower[i_] = 0;
    // The mains feed the stator's DC part only; the rotor's heat comes from the shaft.
    const Real e = stator / etaC_;
    SetEnergies(e, TanPhi(0.4) * e); // reactive energy tan(phi) * E at cos(phi) = 0.4
}

void Calculation::PluggingBraking(Real mdec)
{
    const Real mbr = mdec + mc_;
    Note("Mт", mbr, "Н·м");
    const Real sx = 1 + omegaA_ / omega0_;
    const Real sy = 1 + omegaB_ / omega0_;
    Note("sa", sx);
    Note("sb", sy);
    const Real d = drive::Sqr(sx) - drive::Sqr(sy);
    const Real lambda = drive::Ln(2 - sy);
    const Real f = BrakingShare(mdec - mc_, mc_); // the motor's braking share of the stop
    Note("kт", f);
    const Transient t = TransientLosses(d, lambda, f);
    const Real c = EmpiricalPowerFactor(drive::Sqrt(mbr / mn_));
    Note("ΔA", t.losses, "Дж");
    Note("Aдоб", t.addedResistorHeat, "Дж");
    Note("cos φ", c);
    d_.stretchLosses[i_] = t.losses.value();
    d_.stretchShaftPower[i_] = 0;
    d_.stretchPowerFactor[i_] = c.value();
    // The mains supply the losses less the kinetic energy the shaft feeds back.
    const Real e = (t.losses - inertia_ * drive::Sqr(omegaA_) / 2 * f + t.addedResistorHeat) / etaC_;
    Note("Wк·kт", inertia_ * drive::Sqr(omegaA_) / 2 * f, "Дж");
    SetEnergies(e, TanPhi(c) * e);
}

void Calculation::ReversalStretch()
{
    d_.stretchLabels[i_] = "реверс";
    const Real tb = AskBrakingTime("Участок №" + StretchNumber() + " -реверс. " + "\r"
            + "время торможения Tторм < " + drive::FormatFixed(duration_.value(), 3, 2) + " c.",
        duration_.value());
    const Real tm = duration_ - tb;
    Note("Tдв", tm, "с");
    d_.motoringTime = tm.value();

    // Braking to standstill by plugging.
    const Real sxb = 1 + omegaA_ / omega0_;
    const Real syb = 1;
    const Real db = drive::Sqr(sxb) - drive::Sqr(syb);
    const Real lambdab = drive::Ln(2 - syb);
    const Real mbr = inertia_ * omegaA_ / tb + mc_;
    Note("sa", sxb);
    Note("Mт", mbr, "Н·м");
    const Real fb = BrakingShare(inertia_ * omegaA_ / tb - mc_, mc_); // the motor's braking share
    Note("kт", fb);
    const Transient braking = TransientLosses(db, lambdab, fb);
    const Real c1 = EmpiricalPowerFactor(drive::Sqr(mbr / mn_));
    Note("ΔAт", braking.losses, "Дж");
    Note("Aдобт", braking.addedResistorHeat, "Дж");
    Note("cos φт", c1);
    d_.stretchLosses[i_] = braking.losses.value();
    d_.stretchPowerFactor[i_] = c1.value();
    // The plugging draws its losses less the kinetic energy the shaft feeds back.
    Real e = (braking.losses - inertia_ * drive::Sqr(omegaA_) / 2 * fb + braking.addedResistorHeat) / etaC_;
    Real qe = TanPhi(c1) * e; // reactive energy tan(phi) * E
    Note("Wк·kт", inertia_ * drive::Sqr(omegaA_) / 2 * fb, "Дж");
    Note("Eт", e, "Дж");
    Note("Qeт", qe, "вар·с");

    // Acceleration in the other direction; its losses are the ones the stretch keeps.
    const Real sxa = 1;
    const Real sya = 1 - omegaB_ / omega0_;
    const Real da = drive::Sqr(sxa) - drive::Sqr(sya);
    const Real lambdaa = -drive::Ln(sya);
    const Real macc = inertia_ * omegaB_ / tm + mc_;
    Note("sb", sya);
    Note("M", macc, "Н·м");
    const Real fa = macc / (macc - mc_);
    Note("M/Mдин", fa);
    const Transient acceleration = TransientLosses(da, lambdaa, fa);
    d_.stretchLosses[i_] = acceleration.losses.value();
    const Real shaft = mc_ * omegaB_ / 2;
    d_.stretchShaftPower[i_] = shaft.value();
    // The acceleration part's power factor is taken at the braking torque again: the method's own.
    const Real c2 = EmpiricalPowerFactor(drive::Sqr(mbr / mn_));
    Note("ΔA", acceleration.losses, "Дж");
    Note("Aдоб", acceleration.addedResistorHeat, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φдв", c2);
    // Energy drawn: shaft work, losses, the added resistor's heat and the kinetic energy
    // wb^2 * J / 2 given to the drive, over the converter efficiency; reactive energy tan(phi) * E.
    const Real e2 = (shaft * tm + acceleration.losses + acceleration.addedResistorHeat
                        + drive::Sqr(omegaB_) * inertia_ / 2)
        / etaC_;
    const Real q2 = TanPhi(c2) * e2;
    Note("Wк", drive::Sqr(omegaB_) * inertia_ / 2, "Дж");
    Note("Eдв", e2, "Дж");
    Note("Qeдв", q2, "вар·с");

    e += e2;
    qe += q2;
    SetEnergies(e, qe);
    // The stretch's power factor cos(phi) = 1 / sqrt((Qe / E)^2 + 1).
    d_.stretchPowerFactor[i_] = (1 / drive::Sqrt(drive::Sqr(qe / e) + 1)).value();
}

void Calculation::FinishStretch()
{
    const Real t = Real(d_.tachoPoints[i_ + 1].time) - d_.tachoPoints[i_].time;
    const bool motoringPart = d_.stretchKind == kReversal || d_.stretchKind == kDeceleration;
    const Real w = Real(d_.stretchShaftPower[i_]) * (motoringPart ? Real(d_.motoringTime) : t);
    Note("P2·T", w, "Дж");
    const Real e = d_.stretchMainsEnergy;
    const Real qe = d_.stretchReactiveEnergy;
    if (zeroQuotientsShownAsZero_) {
        // Where nothing is drawn (E = 0, and so Qe = 0), P1, Q1 and the efficiency are 0, also
        // for a zero duration, as the empty rows at the end of a 31-point diagram give.
        d_.stretchActivePower[i_] = e == 0 ? 0.0 : (e / t).value();
        d_.stretchReactivePower[i_] = qe == 0 ? 0.0 : (qe / t).value();
        d_.stretchEfficiency[i_] = e == 0 ? 0.0 : (w / e).value();
        return;
    }
    d_.stretchActivePower[i_] = (e / t).value();
    d_.stretchReactivePower[i_] = (qe / t).value();
    // A stretch that draws nothing and gives nothing (an unloaded run, a coasting slow-down)
    // has efficiency 0.
    d_.stretchEfficiency[i_] = e == 0 && w == 0 ? 0.0 : (w / e).value();
}

} // namespace

RatedCircuit RatedEquivalentCircuit(const MotorParameters& motor)
{
    Real req, xeq;
    RatedPoint(motor, req, xeq);
    return { req.value(), xeq.value() };
}

void Run(AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    Calculation(data, prompter).Run(resultsPane);
}

} // namespace acdrive::voltage_regulator
