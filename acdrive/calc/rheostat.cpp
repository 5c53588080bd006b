/*
 * Calculates a rotor-resistance-controlled induction motor drive stretch by stretch, writing
 * losses, shaft power, power factor, active and reactive power and efficiency into the
 * AcWorkingData arrays at the stretch's index. Run first derives the constant losses P0 from the
 * rated point, then hands control to the StretchWalk base through WalkStretches, which uses the
 * overridden LoadStretch, stretch handlers and FinishStretch. A handler reads the per-stretch
 * fields LoadStretch filled and records the stretch's mains and reactive energy through
 * SetEnergies, which FinishStretch divides by the stretch time. The added rotor resistance is kept
 * per stretch in stretchAddedResistance and feeds both CopperLossRatio and AveragePowerFactor, so
 * a handler must set it before using either.
 */
#include "acdrive/calc/rheostat.h"

#include "acdrive/calc/stretchwalk.h"
#include "common/real.h"

#include <string>

namespace acdrive::rheostat {
namespace {

using drive::Real;
using drive::RealExpr;

// One run of the calculation: the motor's constants and the stretch being calculated.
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
    // kR = 1 + R1 / (R2 + Ra): total copper losses over rotor copper losses.
    RealExpr CopperLossRatio() const;
    Real AveragePowerFactor(Real omegaStart, Real omegaEnd) const;
    // Every stretch class but braking starts by asking the added rotor resistance; braking asks
    // it only for a deceleration or plugging.
    void AskAddedResistance();
    void TimeIntervalWarning(const std::string& prefix);

    void StartStretch() override;
    void DirectStart(Real dEk);
    void SteppedStart();
    void SteadyStretch() override;
    void BrakingStretch() override;
    void DecelerationStretch();
    void PluggingBraking(Real sa, Real mbr);
    void DynamicBraking(Real mbr);
    void ReversalStretch() override;
    void FinishStretch() override;

    AcWorkingData& d_;
    int i_ = 0; // the stretch being calculated
    Real omega0_, r1_, x1_, r2_, x2_, xm_, p0_;
    Real omegaA_, omegaB_; // speed magnitudes at the start and end of the stretch
    Real inertia_, mc_, duration_;
    bool idle_ = false; // a standstill stretch with zero torque ("ожидание")
};

void Calculation::Run(drive::LineSink& resultsPane)
{
    MakeWorkingCopies(d_);
    const MotorParameters& m = d_.motor;
    omega0_ = m.synchronousSpeed;
    r1_ = m.statorResistance;
    x1_ = m.statorReactance;
    r2_ = m.rotorResistance;
    x2_ = m.rotorReactance;
    xm_ = m.magnetizingReactance;

    const Real etaN = m.ratedEfficiency;
    const Real sN = m.ratedSlip;
    // Constant losses are the rated total losses Pn·(1 − η)/η less the copper losses, taken as
    // rotor copper Pn·s/(1 − s) scaled by (R1/R2 + 1); e.g. η = 0.9, s = 0.05, R1 = R2, Pn = 10 kW
    // gives (0.1111 − 0.1053)·10000 ≈ 58 W.
    p0_ = ((1 - etaN) / etaN - sN / (1 - sN) * (r1_ / r2_ + 1)) * Real(m.ratedPower) * 1000;
    d_.constantLosses = p0_.value();
    Note("P0", p0_, "Вт");

    RefuseSpeedsAbove(m.synchronousSpeed);
    WalkStretches(resultsPane);
}

void Calculation::LoadStretch(int i)
{
    i_ = i;
    // Clearing the energies here means a handler that returns without calling SetEnergies, such as
    // the pause branch of SteadyStretch, leaves FinishStretch with 0 rather than the previous
    // stretch's figures.
    SetEnergies(0, 0);
    omegaA_ = drive::Abs(d_.workSpeed[i]);
    omegaB_ = drive::Abs(d_.workSpeed[i + 1]);
    inertia_ = d_.workInertia[i];
    mc_ = drive::Abs(d_.workTorque[i]);
    duration_ = Real(d_.workTime[i + 1]) - d_.workTime[i];
    idle_ = false;
}

RealExpr Calculation::CopperLossRatio() const
{
    // Reads the resistance stored for the current stretch, so it is only meaningful after
    // AskAddedResistance (or SteppedStart) has set that entry.
    return 1 + r1_ / (r2_ + d_.stretchAddedResistance[i_]);
}

// Averages cos φ of the equivalent circuit by the midpoint rule over 300 equal speed steps: each
// midpoint's slip gives the rotor branch r = (R2 + Ra)/s in parallel with Xm, in series with R1
// and X1. A negative omegaStart, as in plugging, yields slips above 1.
Real Calculation::AveragePowerFactor(Real omegaStart, Real omegaEnd) const
{
    constexpr int steps = 300;
    const Real dOmega = (omegaEnd - omegaStart) / steps;
    const Real xs = xm_ + x2_;
    const Real rotor = r2_ + d_.stretchAddedResistance[i_];
    Real sum = 0;
    for (int k = 1; k <= steps; ++k) {
        // The method's slip offset 0.0001 keeps r = R2 / s finite at synchronous speed.
        const Real s = 1 - (omegaStart + (k - 0.5) * dOmega) / omega0_ + 0.0001;
        const Real r = rotor / s;
        const Real req = drive::Sqr(xm_) * r / (drive::Sqr(xs) + drive::Sqr(r)) + r1_;
        const Real xeq = (drive::Sqr(r) + x2_ * xs) * xm_ / (drive::Sqr(xs) + drive::Sqr(r)) + x1_;
        sum += drive::Cos(drive::ArcTan(xeq / req));
    }
    return sum / steps;
}

void Calculation::AskAddedResistance()
{
    // Type 1 asks the value, type 2 sets it to 0; any other rotor type keeps whatever the entry
    // already holds.
    if (d_.rotorType == 1) {
        d_.stretchAddedResistance[i_]
            = Ask("Участок №" + StretchNumber() + "\rПриведенное добавочное\rсопротивление ротора :");
    } else if (d_.rotorType == 2) {
        d_.stretchAddedResistance[i_] = 0;
    }
}

void Calculation::TimeIntervalWarning(const std::string& prefix)
{
    ShowNotice(prefix + " - неверный интервал времени ");
}

void Calculation::StartStretch()
{
    AskAddedResistance();
    d_.stretchLabels[i_] = "пуск";
    const Real ws = d_.workSpeed[i_];
    const Real we = d_.workSpeed[i_ + 1];
    const Real dEk = (drive::Sqr(we) - drive::Sqr(ws)) * inertia_ / 2;
    Note("Wк", dEk, "Дж");
    // The stepped start is offered only from standstill with startMode 1; choosing the second
    // option makes AskChoice return false and takes the stepped path.
    if (d_.workSpeed[i_] == 0 && d_.startMode == 1
        && !AskChoice("Пуск, участок №" + StretchNumber() + "\r:", "прямой;", "ступенчатый")) {
        SteppedStart();
        return;
    }
    DirectStart(dEk);
}

void Calculation::DirectStart(Real dEk)
{
    const Real sa = 1 - omegaA_ / omega0_;
    const Real sb = 1 - omegaB_ / omega0_;
    const Real m = (omegaB_ - omegaA_) * inertia_ / duration_ + mc_;
    Note("sa", sa);
    Note("sb", sb);
    Note("Mдин", m - mc_, "Н·м");
    Note("M", m, "Н·м");
    Note("kR", CopperLossRatio());
    if (m <= 0)
        TimeIntervalWarning(" Участок " + StretchNumber());
    // Rotor copper of a constant-torque acceleration is (sa² − sb²)·J·ω0²/2·M/(M − Mc), kR adds
    // the stator copper, P0·t the constant losses; e.g. sa = 1, sb = 0.05, ω0 = 157, J = 1, kR =
    // 2, M = 2·Mc gives about 49 200 J before P0·t.
    const Real losses = (drive::Sqr(sa) - drive::Sqr(sb)) * (drive::Sqr(omega0_) * inertia_ / 2)
            * CopperLossRatio() * m / (m - mc_)
        + p0_ * duration_;
    const Real shaft = (omegaB_ + omegaA_) * mc_ / 2;
    const Real pf = AveragePowerFactor(omegaA_, omegaB_);
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φ", pf);
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    d_.stretchPowerFactor[i_] = pf.value();
    // The mains supply the shaft work, the losses and the kinetic energy gained.
    const Real e = shaft * duration_ + losses + dEk;
    SetEnergies(e, TanPhi(pf) * e);
}

void Calculation::SteppedStart()
{
    // Runs the asked steps and then one more step that reaches the stretch's end speed in the time
    // left, accumulating energies across steps; the speed and slip at each step's end become the
    // next step's start.
    Real shaftEnergy = 0, losses = 0, e = 0, qe = 0, elapsed = 0;
    d_.stretchPowerFactor[i_] = 0;
    d_.stretchLosses[i_] = 0;
    d_.stretchShaftPower[i_] = 0;
    Real omegaA = omegaA_;
    Real sa = 1 - omegaA / omega0_;

    const int n = AskWhole("Участок №" + StretchNumber() + " Количество ступеней :");
    // Keeps the resistance StartStretch asked so the final step, which has no question of its own,
    // runs on it.
    const double saved = d_.stretchAddedResistance[i_];
    for (long k = 1; k <= static_cast<long>(n) + 1; ++k) {
        Real stepTime, omegaB;
        if (k <= n) {
            std::string question = "Участок №" + StretchNumber() + "_ ступень №" + std::to_string(k);
            question += "\rДобав. привед. сопротивление ротора";
            d_.stretchAddedResistance[i_] = Ask(question);
            question += "\rВремя пуска на ступени";
            stepTime = Ask(question);
            question += "\rКонечная скорость пуска на ступени";
            omegaB = Ask(question);
        } else {
            d_.stretchAddedResistance[i_] = saved;
            stepTime = duration_ - elapsed;
            CheckLastStageTime(stepTime.value());
            omegaB = drive::Abs(d_.workSpeed[i_ + 1]);
        }
        // Shaft energy of this step in J (mean speed times Mc times step time), not kinetic
        // energy.
        const Real wk = (omegaB + omegaA) * mc_ / 2 * stepTime;
        const Real sb = 1 - omegaB / omega0_;
        const Real m = (omegaB - omegaA) * inertia_ / stepTime + mc_;
        if (m <= 0)
            TimeIntervalWarning(" Участок " + StretchNumber() + " ступень " + std::to_string(k));
        const Real lk = (drive::Sqr(sa) - drive::Sqr(sb)) * (drive::Sqr(omega0_) * inertia_ / 2)
                * CopperLossRatio() * m / (m - mc_)
            + p0_ * stepTime;
        const Real dEk = (drive::Sqr(omegaB) - drive::Sqr(omegaA)) * inertia_ / 2;
        const Real pf = AveragePowerFactor(omegaA, omegaB);
        Note("sb", sb);
        Note("M", m, "Н·м");
        Note("kR", CopperLossRatio());
        Note("ΔA", lk, "Дж");
        Note("Wк", dEk, "Дж");
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        e += wk + lk + dEk;
        qe += TanPhi(pf) * (wk + lk + dEk);
        SetEnergies(e, qe);
        elapsed += stepTime;
        omegaA = omegaB;
        sa = sb;
        shaftEnergy += wk;
        losses += lk;
        // Until the loop ends this entry holds accumulated shaft energy in J; the line after the
        // loop turns it into mean power.
        d_.stretchShaftPower[i_] = shaftEnergy.value();
        d_.stretchLosses[i_] = losses.value();
    }
    // After the last step elapsed equals duration_, so this is the mean shaft power over the whole
    // stretch; the power factor comes from the summed energies as 1/√(1 + (Q/E)²).
    d_.stretchShaftPower[i_] = (shaftEnergy / elapsed).value();
    d_.stretchPowerFactor[i_] = (1 / drive::Sqrt(drive::Sqr(qe / e) + 1)).value();
}

void Calculation::SteadyStretch()
{
    AskAddedResistance();
    // A pause sets idle_ and leaves the energies at the 0 that LoadStretch set, so FinishStretch
    // reports zero efficiency.
    if (d_.workSpeed[i_] == 0 && d_.workTorque[i_] == 0) {
        d_.stretchLabels[i_] = "ожидание";
        d_.stretchLosses[i_] = 0.001; // the method's token losses of a pause, J
        d_.stretchShaftPower[i_] = 0;
        d_.stretchPowerFactor[i_] = 0;
        idle_ = true;
        return;
    }
    d_.stretchLabels[i_] = "установившийся";
    // Rotor copper at steady speed is the slip power Mc·(ω0 − ω), scaled by kR, plus P0; e.g. ω0 =
    // 157, ω = 150, Mc = 100 N·m, kR = 1.5 gives 1050 W + P0 per second.
    const Real losses
        = ((omega0_ - drive::Abs(d_.workSpeed[i_])) * mc_ * CopperLossRatio() + p0_) * duration_;
    const Real shaft = drive::Abs(mc_ * d_.workSpeed[i_ + 1]);
    const Real e = shaft * duration_ + losses;
    const Real pf = AveragePowerFactor(drive::Abs(d_.workSpeed[i_]), drive::Abs(d_.workSpeed[i_ + 1]));
    Note("kR", CopperLossRatio());
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φ", pf);
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    d_.stretchPowerFactor[i_] = pf.value();
    SetEnergies(e, TanPhi(pf) * e);
}

void Calculation::BrakingStretch()
{
    d_.stretchLabels[i_] = "торможение";
    d_.stretchShaftPower[i_] = 0;
    // Only a slow-down to zero reaches the braking choice; the label set above is replaced by
    // DecelerationStretch, appended to by PluggingBraking and prefixed by DynamicBraking, so it
    // must be set first.
    if (d_.workSpeed[i_ + 1] != 0) {
        DecelerationStretch();
        return;
    }
    // Plugging starts at slip 1 + ωA/ω0; the motor's braking torque is what the stop needs beyond
    // the load torque.
    const Real sa = 1 + omegaA_ / omega0_;
    const Real mbr = inertia_ * omegaA_ / duration_ - mc_;
    Note("sa", sa);
    Note("Mт", mbr, "Н·м");
    if (mbr <= 0)
        TimeIntervalWarning("Участок №" + StretchNumber());
    if (AskChoice("Торможение: участок №" + StretchNumber(), " Динамическое  ", "Противовключением "))
        DynamicBraking(mbr);
    else
        PluggingBraking(sa, mbr);
}

void Calculation::DecelerationStretch()
{
    d_.stretchLabels[i_] = "замедление";
    AskAddedResistance();
    const Real mdec = inertia_ * (omegaA_ - omegaB_) / duration_;
    if (mdec > mc_) // the load alone cannot slow the drive so fast: the motor coasts
        TimeIntervalWarning("Участок №" + StretchNumber());
    const Real sa = 1 - omegaA_ / omega0_;
    const Real sb = 1 - omegaB_ / omega0_;
    d_.motoringTime = duration_.value();
    const Real m = NotBelowZero(mc_ - mdec);
    // Rotor copper of a constant-torque deceleration (ds/dt = Mdec / (J * w0)) and the constant losses.
    const Real losses = (drive::Sqr(sb) - drive::Sqr(sa)) * (drive::Sqr(omega0_) * inertia_ / 2)
            * CopperLossRatio() * m / mdec
        + p0_ * duration_;
    const Real shaft = m * (omegaA_ + omegaB_) / 2; // the motor's own output at its torque M
    const Real pf = AveragePowerFactor(omegaA_, omegaB_);
    Note("Mзам", mdec, "Н·м");
    Note("sa", sa);
    Note("sb", sb);
    Note("M", m, "Н·м");
    Note("kR", CopperLossRatio());
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    Note("cos φ", pf);
    d_.stretchLosses[i_] = losses.value();
    d_.stretchPowerFactor[i_] = pf.value();
    const Real e = losses + shaft * duration_;
    SetEnergies(e, TanPhi(pf) * e);
    d_.stretchShaftPower[i_] = shaft.value();
}

void Calculation::PluggingBraking(Real sa, Real mbr)
{
    d_.stretchLabels[i_] += "  противовключением";
    AskAddedResistance();
    const Real share = BrakingShare(mbr, mc_);
    // Rotor copper of plugging from slip sa down to 1, (sa² − 1)·J·ω0²/2·kR, weighted by the
    // motor's braking share kт, plus P0·t.
    const Real losses
        = (drive::Sqr(sa) - 1) * (drive::Sqr(omega0_) * inertia_ / 2) * CopperLossRatio() * share
        + duration_ * p0_;
    // Speeds from −ωA to 0 give slips from 1 + ωA/ω0 down to 1, the plugging range.
    const Real pf = AveragePowerFactor(-omegaA_, 0);
    Note("kт", share);
    Note("kR", CopperLossRatio());
    Note("ΔA", losses, "Дж");
    Note("cos φ", pf);
    d_.stretchLosses[i_] = losses.value();
    d_.stretchPowerFactor[i_] = pf.value();
    // The mains supply the losses less the braking share of the kinetic energy the shaft feeds back.
    const Real e = losses - (inertia_ * drive::Sqr(omegaA_) / 2) * share;
    SetEnergies(e, TanPhi(pf) * e);
    d_.stretchShaftPower[i_] = 0;
}

void Calculation::DynamicBraking(Real mbr)
{
    d_.stretchLabels[i_] = "динамическое " + d_.stretchLabels[i_];
    const Real idc = AskDcBrakingCurrent("Динамическое торможение - участок №" + StretchNumber() + "\r"
        + " Величина постоянного тока           ");
    // The DC excitation power 2·Idc²·R1 is all the braking draws, as active energy only, hence
    // power factor 1.
    const Real pdc = 2 * drive::Sqr(idc) * r1_;
    const Real e = pdc * duration_;
    Note("Pпт", pdc, "Вт");
    Note("kт", BrakingShare(mbr, mc_));
    SetEnergies(e, 0);
    d_.stretchPowerFactor[i_] = 1;
    // The braking share of the kinetic energy turned into heat in the motor, plus the DC energy.
    d_.stretchLosses[i_] = ((inertia_ * drive::Sqr(omegaA_) / 2) * BrakingShare(mbr, mc_) + e).value();
    d_.stretchShaftPower[i_] = 0;
}

// Splits the stretch into plugging from ωA to standstill over the asked time tb and acceleration
// to ωB over the rest tm; motoringTime = tm makes FinishStretch count shaft work over the
// acceleration part only.
void Calculation::ReversalStretch()
{
    AskAddedResistance();
    d_.stretchLabels[i_] = "реверс";
    const Real tb
        = AskBrakingTime("Участок №" + StretchNumber() + "\r" + " Время торможения ", duration_.value());
    const Real sa = omegaA_ / omega0_ + 1;
    const Real sb = 1 - omegaB_ / omega0_;
    const Real pf = AveragePowerFactor(-omegaA_, omegaB_);
    d_.stretchPowerFactor[i_] = pf.value();
    const Real tm = duration_ - tb;
    d_.motoringTime = tm.value();
    const Real mbr = inertia_ * omegaA_ / tb - mc_;
    const Real macc = inertia_ * omegaB_ / tm + mc_;
    if (mbr <= 0)
        TimeIntervalWarning("Участок №" + StretchNumber());
    const Real share = BrakingShare(mbr, mc_);
    // Sum of the acceleration term (1 − sb²)·M/(M − Mc) from slip 1 to sb and the plugging term
    // (sa² − 1)·kт from sa to 1, both in units of J·ω0²/2 before kR.
    const Real l = (1 - drive::Sqr(sb)) * macc / (macc - mc_) + (drive::Sqr(sa) - 1) * share;
    const Real losses = drive::Sqr(omega0_) * l * inertia_ / 2 * CopperLossRatio() + (tb + tm) * p0_;
    const Real shaft = mc_ * omegaB_ / 2;
    const Real dEk = drive::Sqr(omegaB_) * inertia_ / 2;
    Note("sa", sa);
    Note("sb", sb);
    Note("cos φ", pf);
    Note("Mт", mbr, "Н·м");
    Note("M", macc, "Н·м");
    Note("kт", share);
    Note("kR", CopperLossRatio());
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    Note("Wк", dEk, "Дж");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    // The plugging part draws its losses less the kinetic energy the shaft feeds back.
    const Real fedBack = (inertia_ * drive::Sqr(omegaA_) / 2) * share;
    const Real e = shaft * tm + losses + dEk - fedBack;
    SetEnergies(e, TanPhi(pf) * e);
}

void Calculation::FinishStretch()
{
    // The stretch time here comes from tachoPoints; reversal and deceleration use motoringTime for
    // the shaft work instead.
    const Real t = Real(d_.tachoPoints[i_ + 1].time) - d_.tachoPoints[i_].time;
    const bool motoringPart = d_.stretchKind == kReversal || d_.stretchKind == kDeceleration;
    const Real w = Real(d_.stretchShaftPower[i_]) * (motoringPart ? Real(d_.motoringTime) : t);
    const Real e = d_.stretchMainsEnergy;
    const Real qe = d_.stretchReactiveEnergy;
    Note("P2·T", w, "Дж");
    if (idle_) {
        // A pause draws nothing: its efficiency (0/0) is shown as 0, and so are P1 and Q1 of a
        // pause of zero duration, such as the empty rows at the end of a 31-point diagram.
        d_.stretchActivePower[i_] = t == 0 ? 0.0 : (e / t).value();
        d_.stretchReactivePower[i_] = t == 0 ? 0.0 : (qe / t).value();
        d_.stretchEfficiency[i_] = 0;
        return;
    }
    d_.stretchActivePower[i_] = (e / t).value();
    d_.stretchReactivePower[i_] = (qe / t).value();
    d_.stretchEfficiency[i_] = (w / e).value();
}

} // namespace

// Each call builds a fresh Calculation, so nothing but the AcWorkingData carries over between
// runs.
void Run(AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    Calculation(data, prompter).Run(resultsPane);
}

} // namespace acdrive::rheostat
