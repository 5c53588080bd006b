/*
 * Runs a method stretch by stretch and gives the derived methods their shared questions, refusals
 * and energy bookkeeping. WalkStretches sets number_ and currentStretch, checks the stretch's
 * times, calls LoadStretch before the speed check and the class hook, so both see that stretch's
 * symbols, then FinishStretch and the trail results. Every used answer goes into the trail, and a
 * refusal names the stretch through number_. After the last stretch the report is printed with any
 * energy-balance notices.
 */
#include "acdrive/calc/stretchwalk.h"

#include "acdrive/calc/comparison.h"
#include "acdrive/calc/energybalance.h"
#include "acdrive/data/report.h"
#include "common/errors.h"
#include "common/errortexts.h"
#include "common/numbertext.h"

#include <cmath>

namespace acdrive {

int ClassifyStretch(double s, double e)
{
    // A zero at either end makes the product 0, so a start from or a stop at standstill is classed
    // by magnitudes: s = 0, e = 10 gives d = 10, an acceleration.
    if (s * e < 0)
        return kReversal;
    const double d = std::fabs(e) - std::fabs(s);
    if (d == 0)
        return kSteady;
    return d < 0 ? kDeceleration : kAcceleration;
}

void StretchWalk::WalkStretches(drive::LineSink& resultsPane)
{
    // Stretch i runs from point i to point i + 1, so the last point read is pointCount.
    for (int i = 1; i <= data_.pointCount - 1; ++i) {
        number_ = std::to_string(i);
        data_.currentStretch = i;
        data_.trail.BeginStretch(i);
        drive::InStretch(i, [&] {
            const TachoPoint& a = data_.tachoPoints[i];
            const TachoPoint& b = data_.tachoPoints[i + 1];
            // A standstill with no static torque may end before it starts without being refused.
            const bool unloadedPause
                = a.speed == 0 && b.speed == 0 && data_.stretchLoads[i].staticTorque == 0;
            if (b.time < a.time && !unloadedPause)
                Refuse(drive::kEndsBeforeItStartsText);
            LoadStretch(i);
            // speedLimit_ stays -1 unless RefuseSpeedsAbove was called, so such a method gets no
            // speed check.
            if (speedLimit_ >= 0 && (std::fabs(a.speed) > speedLimit_ || std::fabs(b.speed) > speedLimit_))
                Refuse(drive::kAboveSynchronousSpeedText);
            data_.stretchKind = ClassifyStretch(data_.tachoPoints[i].speed, data_.tachoPoints[i + 1].speed);
            switch (data_.stretchKind) {
            case kReversal:
                ReversalStretch();
                break;
            case kSteady:
                SteadyStretch();
                break;
            case kDeceleration:
                BrakingStretch();
                break;
            default:
                StartStretch();
                break;
            }
            // Taken after the class hook, which writes stretchLabels[i].
            data_.trail.Label(data_.stretchLabels[i]);
            FinishStretch();
            RecordStretchResults(i);
        });
    }
    PrintResults(data_, resultsPane);
    // A figure that breaks the energy balance is named under the report.
    const int method = MethodNumber(data_.methodTitle);
    if (method != 0) {
        for (const std::string& line :
            drive::BalanceNoticeLines(CheckEnergyBalance(method, RunOfData(data_), DescribeDrive(data_))))
            resultsPane.AppendLine(line);
    }
}

void StretchWalk::RecordStretchResults(int i)
{
    // Without a kept trail nothing is recorded, so the stretch's results cost only this test.
    if (!data_.trail.recording())
        return;
    data_.trail.RecordResult("T", data_.tachoPoints[i + 1].time - data_.tachoPoints[i].time, "с");
    data_.trail.RecordResult("E", data_.stretchMainsEnergy, "Дж");
    data_.trail.RecordResult("Qe", data_.stretchReactiveEnergy, "вар·с");
    data_.trail.RecordResult("P2", data_.stretchShaftPower[i], "Вт");
    data_.trail.RecordResult("ΔA", data_.stretchLosses[i], "Дж");
    data_.trail.RecordResult("P1", data_.stretchActivePower[i], "Вт");
    data_.trail.RecordResult("Q1", data_.stretchReactivePower[i], "вар");
    data_.trail.RecordResult("cos φ", data_.stretchPowerFactor[i]);
    data_.trail.RecordResult("η", data_.stretchEfficiency[i]);
}

void StretchWalk::Refuse(const std::string& what) const
{
    throw InputRefused(StretchRefusal(what));
}

std::string StretchWalk::StretchRefusal(const std::string& what) const
{
    return drive::kRefusedStretchPrefix + number_ + " - " + what;
}

void StretchWalk::CheckLastStageTime(double remainder) const
{
    // Written as a negation so that a NaN remainder is refused too, not only zero or a negative
    // one.
    if (!(remainder > 0))
        Refuse(drive::kStageTimesTooLongText);
}

bool UsableConverterEfficiency(double etaC)
{
    // Exactly 1 is accepted.
    return etaC > 0 && etaC <= 1;
}

double StretchWalk::Ask(const std::string& question)
{
    const double answer = drive::ParseNumber(prompter_.AskNumber(question), drive::AnswerPlace(question));
    data_.trail.Answer(question, answer);
    return answer;
}

double StretchWalk::Ask(const std::string& question, double ifEmpty)
{
    const std::string answer = prompter_.AskNumber(question);
    const double value = answer.empty() ? ifEmpty : drive::ParseNumber(answer, drive::AnswerPlace(question));
    data_.trail.Answer(question, value);
    return value;
}

double StretchWalk::AskUsable(const std::string& question, const std::function<bool(double)>& usable,
    const std::string& refusal, std::optional<double> ifEmpty)
{
    // Loops only while the prompter asks refused answers again; any other prompter throws on the
    // first unusable answer.
    for (;;) {
        const std::string answer = prompter_.AskNumber(question);
        // An empty answer with no ifEmpty is passed to ParseNumber like any other answer.
        const double value
            = answer.empty() && ifEmpty ? *ifEmpty : drive::ParseNumber(answer, drive::AnswerPlace(question));
        if (usable(value)) {
            data_.trail.Answer(question, value);
            return value;
        }
        if (!prompter_.AsksRefusedAnswersAgain())
            throw InputRefused(refusal);
        prompter_.ShowNotice(refusal);
    }
}

double StretchWalk::AskBrakingTime(const std::string& question, double duration)
{
    // Both bounds are strict: with T = 2 s, answers 0 and 2 are refused, 1.5 is used.
    return AskUsable(
        question, [duration](double tb) { return tb > 0 && tb < duration; },
        StretchRefusal(drive::kBrakingTimeOutsideText));
}

double StretchWalk::AskDcBrakingCurrent(const std::string& question)
{
    return AskUsable(
        question, [](double current) { return current > 0; }, StretchRefusal(drive::kDcBrakingCurrentText));
}

std::int32_t StretchWalk::AskWhole(const std::string& question)
{
    const std::int32_t answer
        = drive::ParseWhole(prompter_.AskNumber(question), drive::AnswerPlace(question));
    data_.trail.Answer(question, answer);
    return answer;
}

bool StretchWalk::AskChoice(const std::string& question, const std::string& first, const std::string& second)
{
    const bool firstChosen = prompter_.AskChoice(question, first, second);
    data_.trail.Choice(question, firstChosen, firstChosen ? first : second);
    return firstChosen;
}

void StretchWalk::ShowNotice(const std::string& text)
{
    prompter_.ShowNotice(text);
}

void StretchWalk::SetEnergies(drive::RealExpr e, drive::RealExpr qe)
{
    // E is stored before qe is evaluated, so a fault in qe leaves the new E already in place.
    data_.stretchMainsEnergy = e.value();
    data_.stretchReactiveEnergy = qe.value();
}

void StretchWalk::AddEnergies(drive::RealExpr e, drive::RealExpr qe)
{
    // The stored energy is wrapped as a RealExpr so the sum is checked like the other formulas.
    data_.stretchMainsEnergy = (drive::RealExpr(data_.stretchMainsEnergy) + e).value();
    data_.stretchReactiveEnergy = (drive::RealExpr(data_.stretchReactiveEnergy) + qe).value();
}

drive::RealExpr TanPhi(drive::RealExpr c)
{
    // For c = 0.5: 1 / 0.25 - 1 = 3, tan(phi) = sqrt(3) ≈ 1.732; c = 1 gives 0.
    return drive::Sqrt(1 / drive::Sqr(c) - 1);
}

drive::RealExpr NotBelowZero(drive::RealExpr x)
{
    // Negative inputs become 0; zero and positive values pass unchanged.
    return x > 0 ? x : drive::RealExpr(0.0);
}

drive::RealExpr BrakingShare(drive::RealExpr mbr, drive::RealExpr mc)
{
    // Checked first: without any braking torque the share is 0 even where Mbr + Mc is 0.
    return mbr > 0 ? mbr / (mbr + mc) : drive::RealExpr(0.0);
}

} // namespace acdrive
