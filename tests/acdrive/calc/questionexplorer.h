#pragma once

// Every question the AC program can ask, collected from the calculations themselves: each method
// is run over a load diagram with every kind of stretch, with stretch numbers of two digits,
// on every branch its choice questions open, and the questions it asks are kept.

#include "acdrive/calc/commands.h"
#include "acdrive/data/motorwindow.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/linesink.h"
#include "common/prompter.h"
#include "common/scriptedprompter.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace actest {

// A question as the user sees it: its kind, text and, for a choice, the two options.
using Question = drive::PromptRecord;

// Answers every number question with one text and follows a given path of choices, taking the
// first option where the path ends; records each question and the choices taken.
class ExploringPrompter : public drive::Prompter {
public:
    ExploringPrompter(std::string number, std::vector<bool> path)
        : number_(std::move(number))
        , path_(std::move(path))
    {
    }

    std::string AskNumber(const std::string& question) override
    {
        asked_.push_back({ Question::Kind::Number, question, number_, {}, {} });
        return number_;
    }

    bool AskChoice(const std::string& question, const std::string& first, const std::string& second) override
    {
        asked_.push_back({ Question::Kind::Choice, question, {}, first, second });
        if (taken_ >= path_.size())
            path_.push_back(true);
        return path_[taken_++];
    }

    bool AskYesNo(const std::string& question) override
    {
        asked_.push_back({ Question::Kind::YesNo, question, {}, {}, {} });
        return false;
    }

    void ShowNotice(const std::string&) override { }

    const std::vector<Question>& asked() const { return asked_; }
    // The choices taken, first option true.
    std::vector<bool> path() const { return { path_.begin(), path_.begin() + static_cast<long>(taken_) }; }

private:
    std::string number_;
    std::vector<bool> path_;
    std::size_t taken_ = 0;
    std::vector<Question> asked_;
};

// A question's text with every number as '#': the question whatever stretch or step it names.
inline std::string QuestionPattern(const Question& q)
{
    std::string pattern;
    for (char c : q.text + '\x1f' + q.first + '\x1f' + q.second) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            pattern.push_back(c);
        else if (pattern.empty() || pattern.back() != '#')
            pattern.push_back('#');
    }
    return pattern;
}

// The sample drive (wound rotor, direct or stepped start offered, two speeds) over a cycle of
// nine pauses followed by the given points, so that the stretch numbers in the questions have
// two digits; each stretch of the points is under 30 N*m against its direction.
inline acdrive::AcWorkingData ExplorationDrive(
    int rotorType, bool multiSpeed, const std::vector<acdrive::TachoPoint>& actions)
{
    acdrive::AcWorkingData d;
    acdrive::CalculationMenu menu {};
    acdrive::UseSampleDrive(d, menu);
    int k = 1;
    for (; k <= 9; ++k) {
        d.tachoPoints[k] = { static_cast<double>(k - 1), 0 };
        d.stretchLoads[k] = { 0, 0.5 };
    }
    for (const acdrive::TachoPoint& p : actions) {
        d.tachoPoints[k] = { 9 + p.time, p.speed };
        d.stretchLoads[k] = { p.speed < 0 ? -30.0 : 30.0, 0.5 };
        ++k;
    }
    d.pointCount = static_cast<std::uint16_t>(k - 1);
    d.rotorType = rotorType;
    d.multiSpeed = multiSpeed;
    d.speedCount = multiSpeed ? 2 : 0;
    return d;
}

// The cycles after the pauses, times from the end of the pauses: every kind of stretch, at the
// first speed of the sample's two-speed motor and above it.
inline const std::vector<std::vector<acdrive::TachoPoint>>& ExplorationCycles()
{
    static const std::vector<std::vector<acdrive::TachoPoint>> cycles = {
        { { 0, 0 }, { 0.6, 98 }, { 5, 98 }, { 5.5, 0 } }, // start, steady run, stop
        { { 0, 0 }, { 1, -100 }, { 2, 100 }, { 3, 0 } }, // start in reverse, reversal, stop
        { { 0, 0 }, { 0.6, 98 }, { 1.2, 150 }, { 2, 98 }, { 3, 0 } }, // speed-up and slow-down
        { { 0, 0 }, { 1, 150 }, { 2, -150 }, { 3, 0 } }, // start, reversal, stop at the second speed
        { { 0, 0 }, { 1, 150 }, { 2, 150 }, { 3, 0 } }, // a stop from the second speed
    };
    return cycles;
}

// Runs `command` on a copy of `start` along every path of its choice questions (at most
// `maxRuns` runs), each number question answered with `number`; adds each question asked to
// `found` under its pattern, keeping the longest text of a pattern. A run that stops at an
// error still gives the questions asked before it.
inline void ExploreCommand(acdrive::AcCommand command, const acdrive::AcWorkingData& start,
    const std::string& number, std::map<std::string, Question>& found, int maxRuns = 4096)
{
    std::vector<bool> path;
    for (int run = 0; run < maxRuns; ++run) {
        acdrive::AcWorkingData d = start;
        ExploringPrompter prompter(number, path);
        drive::LineBuffer pane;
        try {
            acdrive::RunCalculationCommand(command, d, prompter, pane);
        } catch (const drive::PlatformError&) {
        }
        for (const Question& q : prompter.asked()) {
            Question& kept = found[QuestionPattern(q)];
            if (q.text.size() + q.first.size() + q.second.size()
                >= kept.text.size() + kept.first.size() + kept.second.size())
                kept = q;
        }
        // The next path: the last first-option choice turned to the second, the rest dropped.
        path = prompter.path();
        while (!path.empty() && !path.back())
            path.pop_back();
        if (path.empty())
            return;
        path.back() = false;
    }
}

// The motor window that the number-of-speeds question leads to, closed at once.
class ClosedMotorDialog : public acdrive::MotorDialog {
public:
    void ShowModal(acdrive::MotorFields) override { }
};

// Every question of the six methods and the number-of-speeds question, one per pattern (the
// stretch and step numbers aside), each as its longest text.
inline std::vector<Question> AllQuestions()
{
    std::map<std::string, Question> found;
    using acdrive::AcCommand;
    struct Drive {
        AcCommand command;
        int rotorType;
        bool multiSpeed;
    };
    const Drive drives[] = {
        { AcCommand::Mains, 2, false },
        { AcCommand::Frequency, 2, false },
        { AcCommand::VoltageRegulator, 1, false },
        { AcCommand::VoltageRegulator, 2, false },
        { AcCommand::Rheostat, 1, false },
        { AcCommand::Pulse, 1, false },
        { AcCommand::MultiSpeed, 2, true },
    };
    for (const Drive& drive : drives) {
        for (const auto& cycle : ExplorationCycles()) {
            for (const char* number : { "0,5", "1", "2", "20" })
                ExploreCommand(
                    drive.command, ExplorationDrive(drive.rotorType, drive.multiSpeed, cycle), number, found);
        }
    }

    acdrive::AcWorkingData d;
    ExploringPrompter speeds("1", {});
    ClosedMotorDialog motor;
    acdrive::EnterSpeedSteps(d, speeds, motor);
    for (const Question& q : speeds.asked())
        found[QuestionPattern(q)] = q;

    std::vector<Question> all;
    for (const auto& entry : found)
        all.push_back(entry.second);
    return all;
}

} // namespace actest
