#include "acdrive/calc/frequency.h"

#include "acdrive/calc/sliprule.h"
#include "acdrive/calc/stretchwalk.h"
#include "common/errortexts.h"
#include "common/numbertext.h"
#include "common/real.h"

#include <string>

namespace acdrive::frequency {
namespace {

using drive::Real;
using drive::RealExpr;

// Label of a standstill stretch under no load.
const char* const kPauseLabel = " ожидание";

// The question of the three converter choices.
const char* const kStructureQuestion = "Структура преобразователя";

// converterKind of a current-source inverter: its stretches are reported at power factor 1 with
// no reactive energy (its own reactive power is not modelled).
constexpr int kCurrentSourceInverter = 4;
// converterKind of a voltage-source inverter, the only kind that returns braking energy.
constexpr int kVoltageSourceInverter = 3;

// One run of the calculation: the converter, the motor's constants and the stretch being
// calculated.
class Calculation : public StretchWalk {
public:
    Calculation(AcWorkingData& data, drive::Prompter& prompter)
        : StretchWalk(data, prompter)
        , d_(data)
    {
    }

    void Run(drive::LineSink& resultsPane);

private:
    void AskConverter();
    void ComputeConstants();
    void LoadStretch(int i) override;
    // Copper losses of a motor torque held for a time, J.
    RealExpr CopperLosses(RealExpr torque, RealExpr time) const;
    // A slow-down the load alone brakes: the motor drives it with the torque m the load lacks.
    void SlowDownUnderLoad(Real m);

    void StartStretch() override;
    void SteadyStretch() override;
    void BrakingStretch() override;
    void ReversalStretch() override;
    void FinishStretch() override;

    AcWorkingData& d_;
    int i_ = 0; // the stretch being calculated
    Real etaC_, omega0_, omegaN_, mn_, beta_, p0_, kR_, cN_;
    Real r1_, r2_, x2_, xm_;
    // The circuit coefficients of the motor under frequency control, computed with the run's
    // constants (a zero magnetizing reactance stops the run there).
    Real kA_, kB_, kX_, kC_, c1_;
    Real omegaA_, omegaB_; // speed magnitudes at the start and end of the stretch, 1/s
    Real inertia_, mc_, duration_;
    bool idle_ = false; // a standstill stretch under no load (" ожидание")
    bool drivenSlowDown_ = false; // a braking stretch driven as motoring (SlowDownUnderLoad)
};

void Calculation::Run(drive::LineSink& resultsPane)
{
    MakeWorkingCopies(d_);
    AskConverter();
    ComputeConstants();
    WalkStretches(resultsPane);
}

void Calculation::AskConverter()
{
    d_.converterEfficiency = AskUsable("Коэфф. полезного действия преобразователя", UsableConverterEfficiency,
        drive::kConverterEfficiencyText, 0.8);
    etaC_ = d_.converterEfficiency;

    d_.converterStructure = AskChoice(kStructureQuestion, "непосредственный", "двухзвенный") ? 1 : 2;
    if (d_.converterStructure == 2) {
        if (AskChoice(kStructureQuestion, "ШИП", "Автономный инвертор"))
            d_.inverterType = 1;
        else
            d_.inverterType = AskChoice(kStructureQuestion, "АИН", "АИТ") ? 2 : 3;
        d_.converterKind = d_.converterStructure + d_.inverterType - 1;
    } else {
        d_.converterKind = 1;
    }
}

void Calculation::ComputeConstants()
{
    const MotorParameters& m = d_.motor;
    omega0_ = m.synchronousSpeed;
    r1_ = m.statorResistance;
    r2_ = m.rotorResistance;
    x2_ = m.rotorReactance;
    xm_ = m.magnetizingReactance;
    cN_ = m.ratedPowerFactor;
    const Real sN = m.ratedSlip;
    const Real x1 = m.statorReactance;
    const Real ratedPower = m.ratedPower;

    omegaN_ = (1 - sN) * omega0_;
    mn_ = 1000 * ratedPower / omega0_ / (1 - sN);
    beta_ = mn_ / sN;
    kA_ = r2_ / xm_;
    kB_ = (x1 / xm_ + 1) * r1_;
    kX_ = (x1 + x2_) + (x1 + x2_) / xm_;
    kC_ = r1_ / xm_;
    c1_ = x1 / xm_ + 1;
    p0_ = 50 * ratedPower; // the method's constant losses: the kW figure times 50, taken as W
    kR_ = 1 + r1_ / r2_;

    d_.ratedTorque = mn_.value();
    d_.slipStiffness = beta_.value();
    d_.constantLosses = p0_.value();
    Note("Mн", mn_, "Н·м");
    Note("β", beta_, "Н·м");
    Note("P0", p0_, "Вт");
    Note("kR", kR_);
}

void Calculation::LoadStretch(int i)
{
    i_ = i;
    omegaA_ = drive::Abs(d_.workSpeed[i]);
    omegaB_ = drive::Abs(d_.workSpeed[i + 1]);
    inertia_ = d_.workInertia[i];
    mc_ = drive::Abs(d_.workTorque[i]);
    duration_ = Real(d_.workTime[i + 1]) - d_.workTime[i];
    idle_ = false;
    drivenSlowDown_ = false;
}

RealExpr Calculation::CopperLosses(RealExpr torque, RealExpr time) const
{
    return (drive::Sqr(torque) / beta_) * kR_ * omega0_ * time;
}

void Calculation::StartStretch()
{
    d_.stretchLabels[i_] = " пуск ";
    const Real m = (omegaB_ - omegaA_) * inertia_ / duration_ + mc_;
    Note("Mдин", m - mc_, "Н·м");
    Note("M", m, "Н·м");
    const Real losses = CopperLosses(m, duration_);
    const Real dEk = (drive::Sqr(omegaB_) - drive::Sqr(omegaA_)) * inertia_ / 2;
    const Real shaft = (omegaB_ + omegaA_) * mc_ / 2;
    Note("ΔA", losses, "Дж");
    Note("Wк", dEk, "Дж");
    Note("P2", shaft, "Вт");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    if (d_.converterKind != kCurrentSourceInverter) {
        // The method's empirical power-factor curve of a start, not an equivalent-circuit value.
        const Real pf = 0.6 * (drive::Sqr(m / mn_) * (cN_ - 0.6) + 0.2);
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        const Real e = (dEk + losses + shaft * duration_) / etaC_;
        SetEnergies(e, TanPhi(pf) * e);
    } else {
        // The active energy drawn, not divided by a power factor (that would make it apparent energy).
        d_.stretchPowerFactor[i_] = 1;
        SetEnergies((shaft * duration_ + losses + dEk) / etaC_, 0);
    }
}

void Calculation::SteadyStretch()
{
    if (omegaA_ == 0 && mc_ == 0) {
        // A pause draws nothing and does no work: it is shown with zero losses, shaft power,
        // power factor, P1, Q1 and efficiency (FinishStretch), not with what an earlier
        // run left at its index.
        d_.stretchLabels[i_] = kPauseLabel;
        d_.stretchLosses[i_] = 0;
        d_.stretchShaftPower[i_] = 0;
        d_.stretchPowerFactor[i_] = 0;
        SetEnergies(0, 0);
        idle_ = true;
        return;
    }
    d_.stretchLabels[i_] = " установившийся ";
    // The slip rule divides by the torque; a run at zero torque is taken at the limit of the
    // rule, slip 0 (the motor turns at the converter's synchronous speed).
    const Real s = mc_ == 0 ? Real(0) : SlipFromTorque(d_.motor, mc_);
    const Real alpha = omegaA_ / omega0_ + s;
    Note("s", s);
    Note("α", alpha);
    // The method's constant losses grow with the relative frequency as alpha^1.3.
    const Real losses = (drive::Power(alpha, 1.3) * p0_ + mc_ * s * omega0_ * kR_) * duration_;
    const Real shaft = omegaA_ * mc_;
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    if (d_.converterKind != kCurrentSourceInverter) {
        // The method's empirical power-factor curve of a steady run. (omegaA / omegaN)^0.33 is
        // computed through the logarithm, which has no value at standstill; there it is taken as
        // 0, the value of 0^0.33.
        const Real relativeSpeed = omegaA_ == 0 ? RealExpr(0) : drive::Power(omegaA_ / omegaN_, 0.33);
        const Real pf
            = (drive::Sqrt(mc_ / mn_) * (cN_ - 0.6) + 0.2) * (0.6 + 0.8 * drive::Exp(-relativeSpeed));
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        const Real e = (shaft * duration_ + losses) / etaC_;
        SetEnergies(e, TanPhi(pf) * e);
    } else {
        // The active energy drawn, not divided by a power factor (that would make it apparent energy).
        d_.stretchPowerFactor[i_] = 1;
        SetEnergies((shaft * duration_ + losses) / etaC_, 0);
    }
}

void Calculation::BrakingStretch()
{
    d_.stretchLabels[i_] = " торможение ";
    const Real mbr = (omegaA_ - omegaB_) * inertia_ / duration_ - mc_;
    Note("Mт", mbr, "Н·м");
    if (mbr <= 0) {
        // The load alone slows the drive at least this fast: the motor drives, it does not brake.
        SlowDownUnderLoad(-mbr);
        return;
    }
    // Energy returned: the motor's share Mbr / (Mbr + Mc) of the kinetic energy (wa^2 - wb^2) * J / 2.
    // Without inertia the drive stores nothing and returns nothing; the share would be 0 / 0 there.
    const Real kinetic = (drive::Sqr(omegaA_) - drive::Sqr(omegaB_)) * inertia_ / 2;
    const Real eb = kinetic == 0 ? RealExpr(0) : kinetic * mbr / (mbr + mc_);
    Note("Wк", kinetic, "Дж");
    Note("Eр", eb, "Дж");
    d_.brakingEnergy = eb.value();
    const Real losses = CopperLosses(mbr, duration_);
    Note("ΔA", losses, "Дж");
    d_.stretchLosses[i_] = losses.value();
    const Real shaft = (losses - eb) / duration_;
    d_.stretchShaftPower[i_] = shaft.value();
    const Real e = shaft * duration_;
    if (d_.converterKind == kVoltageSourceInverter) {
        const Real pf = -0.576; // the method's fixed power factor of energy returned to the supply
        Note("P2", shaft, "Вт");
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        SetEnergies(e, drive::Abs(e) * TanPhi(pf));
    } else {
        d_.stretchShaftPower[i_] = 0;
        d_.stretchPowerFactor[i_] = 1;
        SetEnergies(1, 0); // the method's token 1 J of a braking that returns nothing
    }
}

void Calculation::SlowDownUnderLoad(Real m)
{
    drivenSlowDown_ = true;
    d_.brakingEnergy = 0;
    Note("M", m, "Н·м");
    const Real losses = CopperLosses(m, duration_);
    const Real shaft = m * (omegaA_ + omegaB_) / 2; // the motor's own output
    Note("ΔA", losses, "Дж");
    Note("P2", shaft, "Вт");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    const Real e = (shaft * duration_ + losses) / etaC_;
    if (d_.converterKind != kCurrentSourceInverter) {
        // The start's empirical power-factor curve at the motor's torque.
        const Real pf = 0.6 * (drive::Sqr(m / mn_) * (cN_ - 0.6) + 0.2);
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        SetEnergies(e, TanPhi(pf) * e);
    } else {
        d_.stretchPowerFactor[i_] = 1;
        SetEnergies(e, 0);
    }
}

void Calculation::ReversalStretch()
{
    d_.stretchLabels[i_] = " pеверс ";
    const Real tb = AskBrakingTime(
        "Участок №" + StretchNumber() + " - реверс " + "\r" + "Время торможения:", duration_.value());
    const Real tm = duration_ - tb;
    Note("Tдв", tm, "с");
    d_.motoringTime = tm.value();
    // The braking part draws nothing from the supply and its losses are not counted.
    d_.stretchShaftPower[i_] = 0;
    Real e = 0;
    Real qe = 0;
    SetEnergies(e, qe);

    const Real macc = omegaB_ * inertia_ / tm + mc_;
    Note("M", macc, "Н·м");
    const Real losses = CopperLosses(macc, tm);
    const Real dEk = drive::Sqr(omegaB_) * inertia_ / 2;
    const Real shaft = omegaB_ * mc_ / 2;
    Note("ΔA", losses, "Дж");
    Note("Wк", dEk, "Дж");
    Note("P2", shaft, "Вт");
    d_.stretchLosses[i_] = losses.value();
    d_.stretchShaftPower[i_] = shaft.value();
    if (d_.converterKind != kCurrentSourceInverter) {
        // The method's empirical power-factor curve, here with the square root of the torque ratio.
        const Real pf = 0.6 * (drive::Sqrt(macc / mn_) * (cN_ - 0.6) + 0.2);
        Note("cos φ", pf);
        d_.stretchPowerFactor[i_] = pf.value();
        e = e + (dEk + losses + shaft * tm) / etaC_; // shaft work over the motoring time Tm
        qe = TanPhi(pf) * e + qe;
    } else {
        // The active energy drawn, not divided by a power factor; shaft work over the motoring time Tm.
        d_.stretchPowerFactor[i_] = 1;
        e = (shaft * tm + losses + dEk) / etaC_;
        qe = 0;
    }
    SetEnergies(e, qe);
}

void Calculation::FinishStretch()
{
    const Real t = Real(d_.workTime[i_ + 1]) - d_.workTime[i_];
    const Real shaft = d_.stretchShaftPower[i_];
    const Real w = drive::Abs(shaft * (d_.stretchKind == kReversal ? Real(d_.motoringTime) : t));
    Note("P2·T", w, "Дж");
    if (idle_) {
        // A pause: nothing drawn, nothing done (zero over zero for the efficiency, and for P1
        // and Q1 too on the zero-length pauses of empty rows), shown as 0.
        d_.stretchActivePower[i_] = 0;
        d_.stretchReactivePower[i_] = 0;
        d_.stretchEfficiency[i_] = 0;
        return;
    }
    const Real e = d_.stretchMainsEnergy;
    d_.stretchActivePower[i_] = (e / t).value();
    d_.stretchReactivePower[i_] = (Real(d_.stretchReactiveEnergy) / t).value();
    // A stretch that draws nothing and gives nothing (a slow-down the load alone gives) has
    // efficiency 0.
    d_.stretchEfficiency[i_] = e == 0 && w == 0 ? 0.0 : (w / e).value();
    if (d_.stretchKind == kDeceleration && !drivenSlowDown_) {
        if (d_.converterKind == kVoltageSourceInverter)
            d_.stretchEfficiency[i_] = (shaft * t / d_.brakingEnergy).value();
        else
            d_.stretchEfficiency[i_] = (w / (w + d_.stretchLosses[i_])).value();
    }
}

} // namespace

void Run(AcWorkingData& data, drive::Prompter& prompter, drive::LineSink& resultsPane)
{
    Calculation(data, prompter).Run(resultsPane);
}

} // namespace acdrive::frequency
