// Inputs no drive can follow: the run stops at the stretch with a message naming it, before the
// report, as an arithmetic fault stops it; the stretches before it keep their results.

#include "acdrive/calc/commands.h"
#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;
using namespace actest;

struct RefusalCase {
    const char* name;
    AcCommand command;
    AcWorkingData (*data)();
    std::vector<TachoPoint> points; // 30 N*m and 0.5 kg*m^2 on every stretch; none: the drive's own
    std::vector<std::string> answers;
    const char* message;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(Refusals, StopTheRunAtTheStretchNamed)
{
    const RefusalCase& c = GetParam();
    AcWorkingData d = c.data();
    if (!c.points.empty())
        SetDiagram(d, c.points, 30);
    ExpectStops(c.command, d, c.answers, c.message);
}

AcWorkingData Overlapping()
{
    AcWorkingData d = TwoSpeedSample();
    d.stepParameters[2] = d.stepParameters[1]; // w0 104.7, critical slip 0.16
    d.stepParameters[1].synchronousSpeed = 78.5;
    d.stepParameters[1].criticalSlip = 0.30;
    return d;
}

// The sample drive with 31 points, the stretch from its last point back to the first empty row
// held under load.
AcWorkingData LoadedBackToTheEmptyRow()
{
    AcWorkingData d = CageSample();
    d.pointCount = 31;
    d.stretchLoads[7] = { 340, 0.5 };
    return d;
}

const char* const kBrakingTime
    = "Участок №3 - время торможения должно быть больше нуля и меньше времени участка";
const char* const kAboveSynchronous = "Участок №1 - скорость выше синхронной скорости двигателя";
// A reversal 98 -> -98 1/s in 2.5 s as stretch 3.
const std::vector<TachoPoint> kReversal = { { 0, 0 }, { 1, 98 }, { 3, 98 }, { 5.5, -98 } };
// A run at 130 1/s, above the sample motor's 104.7 1/s.
const std::vector<TachoPoint> kFast = { { 0, 0 }, { 2, 130 }, { 7, 130 }, { 9, 0 } };

INSTANTIATE_TEST_SUITE_P(Table, Refusals,
    ::testing::Values(
        // A reversal's braking time must leave the acceleration part some time.
        RefusalCase { "mains_braking_time_of_the_whole_reversal", AcCommand::Mains, CageSample, kReversal,
            { "2,5" }, kBrakingTime },
        RefusalCase { "mains_braking_time_beyond_the_reversal", AcCommand::Mains, CageSample, kReversal,
            { "3" }, kBrakingTime },
        RefusalCase { "rheostat_zero_braking_time", AcCommand::Rheostat, WoundRotorSample, kReversal,
            { "0", "1", "0", "0", "0" }, kBrakingTime },
        RefusalCase { "regulator_braking_time_beyond_the_reversal", AcCommand::VoltageRegulator,
            WoundRotorSample, kReversal, { "1", "1", "0", "3" }, kBrakingTime },
        RefusalCase { "frequency_braking_time_beyond_the_reversal", AcCommand::Frequency, CageSample,
            kReversal, { "", "1", "3" }, kBrakingTime },
        RefusalCase { "pulse_negative_braking_time", AcCommand::Pulse, WoundRotorSample, kReversal,
            { "2", "2", "1", "-1" }, kBrakingTime },
        // Steps of 0.4 s and 0.3 s leave the last step of a 0.576 s start -0.124 s.
        RefusalCase { "rheostat_steps_longer_than_the_start", AcCommand::Rheostat, WoundRotorSample, {},
            { "0", "2", "2", "0", "0,4", "50", "0", "0,3", "80" },
            "Участок №1 - сумма времен ступеней должна быть меньше времени участка" },
        // A 0.17 s start onto the second speed whose first stage was given 1 s.
        RefusalCase { "multispeed_stage_longer_than_the_start", AcCommand::MultiSpeed, TwoSpeedSample,
            { { 0, 0 }, { 0.17, 150 }, { 2, 150 } }, { "2", "1", "100" },
            "Участок №1 - сумма времен ступеней должна быть меньше времени участка" },
        // Regenerative braking 150 -> 0 1/s in 1 s whose stage on the first speed takes the whole second.
        RefusalCase { "multispeed_regenerative_stages_leave_no_final_stop", AcCommand::MultiSpeed,
            TwoSpeedSample, { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 0 } }, { "1", "1", "1", "100" },
            "Участок №3 - сумма времен ступеней должна быть меньше времени участка" },
        // A point typed at 0 s among the others: stretch 3 runs 98 -> 0 1/s from 5 s back to 0 s.
        RefusalCase { "mains_point_at_zero_seconds", AcCommand::Mains, CageSample,
            { { 0, 0 }, { 1, 98 }, { 5, 98 }, { 0, 0 }, { 8, 0 } }, {},
            "Участок №3 - время конца участка меньше времени начала" },
        // 31 points: the last point (12 s) back to the first empty row (0 s) under 340 N*m.
        RefusalCase { "mains_loaded_stretch_back_to_the_empty_row", AcCommand::Mains, LoadedBackToTheEmptyRow,
            {}, { "2", "2" }, "Участок №7 - время конца участка меньше времени начала" },
        // Speeds above the synchronous speed at mains frequency.
        RefusalCase {
            "mains_above_synchronous_speed", AcCommand::Mains, CageSample, kFast, {}, kAboveSynchronous },
        RefusalCase { "rheostat_above_synchronous_speed", AcCommand::Rheostat, WoundRotorSample, kFast, {},
            kAboveSynchronous },
        RefusalCase { "regulator_above_synchronous_speed", AcCommand::VoltageRegulator, WoundRotorSample,
            kFast, { "2", "1", "0" }, kAboveSynchronous },
        RefusalCase { "pulse_above_synchronous_speed", AcCommand::Pulse, WoundRotorSample, kFast,
            { "2", "2", "1" }, kAboveSynchronous },
        // Answers a formula cannot use: a DC braking current not above 0, a transformation ratio
        // not above 0, a converter efficiency above 1.
        RefusalCase { "rheostat_dc_braking_current_0", AcCommand::Rheostat, WoundRotorSample, {},
            { "0", "1", "0", "1", "0" }, "Участок №3 - величина постоянного тока должна быть больше нуля" },
        RefusalCase { "multispeed_negative_dc_braking_current", AcCommand::MultiSpeed, TwoSpeedSample,
            { { 0, 0 }, { 1, 150 }, { 3, 150 }, { 4, 0 } }, { "1", "1", "0,5", "100", "1", "-5" },
            "Участок №3 - величина постоянного тока должна быть больше нуля" },
        RefusalCase { "pulse_transformation_ratio_0", AcCommand::Pulse, WoundRotorSample, {}, { "2", "0" },
            "Коэффициент трансформации двигателя должен быть больше нуля" },
        RefusalCase { "regulator_converter_efficiency_above_1", AcCommand::VoltageRegulator, WoundRotorSample,
            {}, { "2", "1,05" }, "К.П.Д. преобразователя должен быть больше нуля и не больше единицы" },
        // 115 1/s lies in neither speed's motoring band (104.7 * 0.84 .. 104.7, 157.1 * 0.86 .. 157.1).
        RefusalCase { "multispeed_between_the_speeds", AcCommand::MultiSpeed, TwoSpeedSample,
            { { 0, 0 }, { 1, 115 }, { 5, 115 }, { 6, 0 } }, {}, kAboveSynchronous }),
    drivetest::CaseName());

// The windows' prompter: a refused answer is shown and the question asked again.
class AsksAgain : public drive::ScriptedPrompter {
public:
    using ScriptedPrompter::ScriptedPrompter;
    bool AsksRefusedAnswersAgain() const override { return true; }
};

// In the windows a refused answer is said with the refusal's message and the question asked
// again; the run then gives what it gives with the usable answers alone, and the trail holds only
// the answers used.
TEST(Refusals, WindowsAskARefusedAnswerAgainWithItsMessage)
{
    struct Case {
        AcCommand command;
        std::vector<TachoPoint> points;
        std::vector<std::string> refused; // the answers with refused ones among them
        std::vector<std::string> usable; // the same without them
        std::vector<std::string> notices;
    };
    const std::string kTime = kBrakingTime;
    const Case cases[] = {
        { AcCommand::Pulse, {}, { "2", "0", "-1", "2", "0,5", "100" }, { "2", "2", "0,5", "100" },
            { "Коэффициент трансформации двигателя должен быть больше нуля",
                "Коэффициент трансформации двигателя должен быть больше нуля" } },
        { AcCommand::VoltageRegulator, {}, { "2", "0", "1,5", "0,9", "0" }, { "2", "0,9", "0" },
            { "К.П.Д. преобразователя должен быть больше нуля и не больше единицы",
                "К.П.Д. преобразователя должен быть больше нуля и не больше единицы" } },
        { AcCommand::Rheostat, kReversal, { "0", "1", "0", "0", "2,5", "1" }, { "0", "1", "0", "0", "1" },
            { kTime } },
        { AcCommand::Rheostat, {}, { "0", "1", "0", "1", "0", "40" }, { "0", "1", "0", "1", "40" },
            { "Участок №3 - величина постоянного тока должна быть больше нуля" } },
    };
    for (const Case& c : cases) {
        AcWorkingData asked = WoundRotorSample();
        AcWorkingData direct = WoundRotorSample();
        if (!c.points.empty()) {
            SetDiagram(asked, c.points, 30);
            SetDiagram(direct, c.points, 30);
        }
        asked.keepTrails = true;
        AsksAgain windows({ c.refused.begin(), c.refused.end() });
        drive::ScriptedPrompter batch({ c.usable.begin(), c.usable.end() });
        drive::LineBuffer askedPane, directPane;
        RunCalculationCommand(c.command, asked, windows, askedPane);
        RunCalculationCommand(c.command, direct, batch, directPane);
        SCOPED_TRACE(CommandCaption(c.command));
        EXPECT_EQ(windows.notices(), c.notices);
        EXPECT_EQ(windows.remainingAnswers(), 0u);
        EXPECT_EQ(askedPane.lines(), directPane.lines());
        std::size_t answers = 0;
        for (const drive::TrailStretch& stretch : asked.trails[static_cast<int>(c.command)].stretches) {
            for (const drive::TrailEntry& entry : stretch.entries)
                answers += entry.kind == drive::TrailEntry::Kind::Answer ? 1 : 0;
        }
        std::size_t numbers = 0;
        for (const drive::PromptRecord& q : batch.questions())
            numbers += q.kind == drive::PromptRecord::Kind::Number ? 1 : 0;
        EXPECT_EQ(answers, numbers);
    }
}

TEST(Refusals, FrequencyConverterRaisesTheFrequencyAboveTheMainsSynchronousSpeed)
{
    AcWorkingData d = CageSample();
    SetDiagram(d, kFast, 30);
    drive::ScriptedPrompter p({ "", "1" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::Frequency, d, p, pane);
    EXPECT_EQ(pane.lines().size(), 10u);
}

TEST(Refusals, ExactlyTheSynchronousSpeedIsNotRefused)
{
    for (AcCommand command : { AcCommand::Mains, AcCommand::Rheostat, AcCommand::Pulse }) {
        AcWorkingData d = WoundRotorSample();
        d.startMode = 2;
        SetDiagram(d, { { 0, 0 }, { 2, 104.7 }, { 7, 104.7 } }, 30);
        drive::ScriptedPrompter p({ "2", "2", "1" });
        drive::LineBuffer pane;
        RunCalculationCommand(command, d, p, pane);
        EXPECT_EQ(pane.lines().size(), 8u) << CommandCaption(command);
    }
}

// Steps that overlap: 101 1/s lies in the first speed's generator band and in the second speed's
// motoring band (87.9 .. 104.7 1/s): the second speed drives it, at slip 3.5 %.
TEST(Refusals, OverlappingSpeedsDriveTheRunOnTheSpeedWhoseMotoringBandHoldsIt)
{
    AcWorkingData d = Overlapping();
    SetDiagram(d, { { 0, 0 }, { 2, 101 }, { 7, 101 }, { 9, 0 } }, 30);
    drive::ScriptedPrompter p({ "1", "2", "2" });
    drive::LineBuffer pane;
    RunCalculationCommand(AcCommand::MultiSpeed, d, p, pane);
    EXPECT_EQ(p.questions().at(0).text, "Разгон  участок 1") << "a start onto the second speed";
    // By hand on the second speed (Pc 772.56 W, kR = 1 + 0.696 / 0.45): losses
    // ((104.7 - 101) * 30 * kR + 772.56) * 5 = 5276.2 J, efficiency 15150 / (15150 + 5276.2).
    EXPECT_PRINTED(d.stretchLosses[2], 5276, 0);
    EXPECT_PRINTED(d.stretchEfficiency[2], 0.742, 3);
    EXPECT_PRINTED(d.stretchPowerFactor[2], 0.777, 3);
}

} // namespace
