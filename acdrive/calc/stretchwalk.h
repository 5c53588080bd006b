#pragma once

// What the AC calculation methods share in their walk over the stretches: the stretch classes,
// the order of a run, the questions to the user and the stretch's working energies.

#include "acdrive/data/workingdata.h"
#include "common/errors.h"
#include "common/linesink.h"
#include "common/prompter.h"
#include "common/real.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace acdrive {

// Stretch classes, the values of stretchKind.
enum StretchClass : int { kReversal = 1, kSteady = 2, kDeceleration = 3, kAcceleration = 4 };

// The class of a stretch from the signed speeds at its start (s) and end (e); exact comparisons.
int ClassifyStretch(double s, double e);

// An input no drive can follow (a stretch that ends before it starts, a braking time outside its
// stretch, a speed the motor cannot reach, ...): the run stops with the message, as an arithmetic
// fault stops it.
class InputRefused : public drive::PlatformError {
public:
    using drive::PlatformError::PlatformError;
};

// Whether a converter efficiency can be used: 0 < etaC <= 1; above 1 the drive would deliver
// more than it draws.
bool UsableConverterEfficiency(double etaC);

// One run of a method over the stretches. A method derives from it, implements the hooks and
// reaches the user and the working energies E and Qe through the protected operations; it keeps
// its own reference to the data set and its own state of the stretch being calculated.
class StretchWalk {
public:
    virtual ~StretchWalk() = default;

protected:
    StretchWalk(AcWorkingData& data, drive::Prompter& prompter)
        : data_(data)
        , prompter_(prompter)
    {
    }

    // For stretches 1 .. pointCount - 1 in order: currentStretch := i, the refusal of a stretch
    // that ends before it starts (a pause without load excepted), LoadStretch, the refusal of a
    // speed above RefuseSpeedsAbove's, the class into stretchKind, the operation of that class and
    // FinishStretch; then PrintResults and a line per broken energy-balance invariant
    // (CheckEnergyBalance, BalanceNoticeLines). An arithmetic fault met in stretch i names it
    // (", участок №i").
    void WalkStretches(drive::LineSink& resultsPane);

    // A motor fed at mains frequency: a stretch with either end speed's magnitude above omega0 is
    // refused before its questions.
    void RefuseSpeedsAbove(double omega0) { speedLimit_ = omega0; }
    // Stops the run: InputRefused "Участок №i - " + what, i the stretch being calculated.
    [[noreturn]] void Refuse(const std::string& what) const;
    // "Участок №i - " + what, the refusal of an answer in the stretch being calculated.
    std::string StretchRefusal(const std::string& what) const;
    // Refuses the last stage's time of a staged stretch when the answered stages leave it none.
    void CheckLastStageTime(double remainder) const;

    // Takes the method's symbols of stretch i.
    virtual void LoadStretch(int i) = 0;
    virtual void ReversalStretch() = 0;
    virtual void SteadyStretch() = 0;
    virtual void BrakingStretch() = 0;
    virtual void StartStretch() = 0;
    // Turns the stretch's energies into P1, Q1 and efficiency.
    virtual void FinishStretch() = 0;

    // Records a named intermediate quantity of the stretch in the calculation trail ("" for a
    // ratio); costs a test when nobody keeps the trail.
    void Note(const char* symbol, drive::RealExpr value, const char* unit = "") const
    {
        if (data_.trail.recording())
            data_.trail.Record(symbol, value.value(), unit);
    }

    // The number of the stretch being calculated in decimal, for the question texts.
    const std::string& StretchNumber() const { return number_; }

    // Asks a number; the answer converted with ParseNumber (ConversionError naming the question
    // if it fails).
    double Ask(const std::string& question);
    // The same, with `ifEmpty` for an empty answer.
    double Ask(const std::string& question, double ifEmpty);
    // Asks a number a formula can use only where `usable` holds; `ifEmpty`, when given, stands
    // for an empty answer. An answer outside is refused with `refusal`, which names the question
    // and the range: a prompter that asks refused answers again (the windows) shows it and asks
    // again, any other ends the run with it (InputRefused). Only the answer used is in the trail.
    double AskUsable(const std::string& question, const std::function<bool(double)>& usable,
        const std::string& refusal, std::optional<double> ifEmpty = std::nullopt);
    // A reversal's braking time, usable inside 0 < tb < T (kBrakingTimeOutsideText).
    double AskBrakingTime(const std::string& question, double duration);
    // A DC braking current, usable above 0 (kDcBrakingCurrentText).
    double AskDcBrakingCurrent(const std::string& question);
    // Asks a count; the answer as a whole number (ConversionError naming the question if it is
    // none).
    std::int32_t AskWhole(const std::string& question);
    // Asks a two-way choice; true when the first option was chosen.
    bool AskChoice(const std::string& question, const std::string& first, const std::string& second);
    // Shows a warning; the calculation then goes on.
    void ShowNotice(const std::string& text);

    // E := e, then Qe := qe, each checked in that order.
    void SetEnergies(drive::RealExpr e, drive::RealExpr qe);
    // E += e, then Qe += qe, each checked in that order.
    void AddEnergies(drive::RealExpr e, drive::RealExpr qe);

private:
    // The stretch's energies and results in the trail after FinishStretch, those the method has
    // not recorded with the same value: T, E, Qe, P2, ΔA,
    // P1, Q1, cos φ, η.
    void RecordStretchResults(int i);

    AcWorkingData& data_;
    drive::Prompter& prompter_;
    std::string number_;
    double speedLimit_ = -1; // below 0: no limit
};

// tan(phi) of a power factor c: sqrt(1 / c^2 - 1).
drive::RealExpr TanPhi(drive::RealExpr c);

// max(x, 0): a torque the motor does not have to develop (the load alone does the work) is 0.
drive::RealExpr NotBelowZero(drive::RealExpr x);

// The share of the stored kinetic energy the motor's braking torque absorbs: max(Mbr, 0) over
// the whole braking torque Mbr + Mc; 0 when the load alone stops the drive in the time given.
drive::RealExpr BrakingShare(drive::RealExpr mbr, drive::RealExpr mc);

} // namespace acdrive
