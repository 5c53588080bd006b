#include "acdrive/calc/stretchwalk.h"

#include "acdrive/data/report.h"
#include "common/errors.h"
#include "common/errortexts.h"
#include "common/numbertext.h"

#include <cmath>

namespace acdrive {

int ClassifyStretch(double s, double e)
{
    if (s * e < 0)
        return kReversal;
    const double d = std::fabs(e) - std::fabs(s);
    if (d == 0)
        return kSteady;
    return d < 0 ? kDeceleration : kAcceleration;
}

void StretchWalk::WalkStretches(drive::LineSink& resultsPane)
{
    for (int i = 1; i <= data_.pointCount - 1; ++i) {
        number_ = std::to_string(i);
        data_.currentStretch = i;
        drive::InStretch(i, [&] {
            const TachoPoint& a = data_.tachoPoints[i];
            const TachoPoint& b = data_.tachoPoints[i + 1];
            const bool unloadedPause
                = a.speed == 0 && b.speed == 0 && data_.stretchLoads[i].staticTorque == 0;
            if (b.time < a.time && !unloadedPause)
                Refuse(drive::kEndsBeforeItStartsText);
            LoadStretch(i);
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
            FinishStretch();
        });
    }
    PrintResults(data_, resultsPane);
}

void StretchWalk::Refuse(const std::string& what) const
{
    throw InputRefused(drive::kRefusedStretchPrefix + number_ + " - " + what);
}

void StretchWalk::CheckBrakingTime(double tb, double duration) const
{
    if (!(tb > 0 && tb < duration))
        Refuse(drive::kBrakingTimeOutsideText);
}

void StretchWalk::CheckLastStageTime(double remainder) const
{
    if (!(remainder > 0))
        Refuse(drive::kStageTimesTooLongText);
}

double CheckedConverterEfficiency(double etaC)
{
    if (!(etaC > 0 && etaC <= 1))
        throw InputRefused(drive::kConverterEfficiencyText);
    return etaC;
}

double StretchWalk::Ask(const std::string& question)
{
    return drive::ParseNumber(prompter_.AskNumber(question), drive::AnswerPlace(question));
}

double StretchWalk::Ask(const std::string& question, double ifEmpty)
{
    const std::string answer = prompter_.AskNumber(question);
    return answer.empty() ? ifEmpty : drive::ParseNumber(answer, drive::AnswerPlace(question));
}

std::int32_t StretchWalk::AskWhole(const std::string& question)
{
    return drive::ParseWhole(prompter_.AskNumber(question), drive::AnswerPlace(question));
}

bool StretchWalk::AskChoice(const std::string& question, const std::string& first, const std::string& second)
{
    return prompter_.AskChoice(question, first, second);
}

void StretchWalk::ShowNotice(const std::string& text)
{
    prompter_.ShowNotice(text);
}

void StretchWalk::SetEnergies(drive::RealExpr e, drive::RealExpr qe)
{
    data_.stretchMainsEnergy = e.value();
    data_.stretchReactiveEnergy = qe.value();
}

void StretchWalk::AddEnergies(drive::RealExpr e, drive::RealExpr qe)
{
    data_.stretchMainsEnergy = (drive::RealExpr(data_.stretchMainsEnergy) + e).value();
    data_.stretchReactiveEnergy = (drive::RealExpr(data_.stretchReactiveEnergy) + qe).value();
}

drive::RealExpr TanPhi(drive::RealExpr c)
{
    return drive::Sqrt(1 / drive::Sqr(c) - 1);
}

drive::RealExpr NotBelowZero(drive::RealExpr x)
{
    return x > 0 ? x : drive::RealExpr(0.0);
}

drive::RealExpr BrakingShare(drive::RealExpr mbr, drive::RealExpr mc)
{
    // Checked first: without any braking torque the share is 0 even where Mbr + Mc is 0.
    return mbr > 0 ? mbr / (mbr + mc) : drive::RealExpr(0.0);
}

} // namespace acdrive
