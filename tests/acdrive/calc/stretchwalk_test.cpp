/*
 * Checks ClassifyStretch against a table of start and end speeds, then checks that the sample
 * drive's six stretches fall into the expected classes and that CountPoints recounts its points.
 */
#include "acdrive/calc/stretchwalk.h"
#include "acdrive/data/sampledrive.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace acdrive;

struct ClassCase {
    const char* name;
    double start, end;
    int kind;
};

class ClassifyStretchTable : public ::testing::TestWithParam<ClassCase> { };

TEST_P(ClassifyStretchTable, GivesTheClass)
{
    EXPECT_EQ(ClassifyStretch(GetParam().start, GetParam().end), GetParam().kind);
}

// The cases show that classification follows the speed's magnitude and sign: 0 to -100 is an
// acceleration, -100 to -98 a deceleration, and a sign change a reversal.
INSTANTIATE_TEST_SUITE_P(Table, ClassifyStretchTable,
    ::testing::Values(ClassCase { "reversal", 98, -100, kReversal },
        ClassCase { "standstill", 0, 0, kSteady }, ClassCase { "start_in_reverse", 0, -100, kAcceleration },
        ClassCase { "stop_from_reverse", -100, 0, kDeceleration },
        ClassCase { "slowing_in_reverse", -100, -98, kDeceleration },
        ClassCase { "steady_run", 98, 98, kSteady }),
    drivetest::CaseName());

TEST(SampleDrive, StretchesAreStartSteadyStopAndTheReverseRunRepeatsThem)
{
    AcWorkingData d;
    FillSampleDrive(d);
    EXPECT_EQ(d.pointCount, 4);
    EXPECT_EQ(d.startMode, 1);
    const int expected[] = { kAcceleration, kSteady, kDeceleration, kAcceleration, kSteady, kDeceleration };
    // Stretch i runs from point i to point i + 1, so six stretches read points 1 to 7.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(ClassifyStretch(d.tachoPoints[i].speed, d.tachoPoints[i + 1].speed), expected[i - 1]) << i;
    // FillSampleDrive leaves pointCount at 4, so the recount is what brings it to 7.
    CountPoints(d);
    EXPECT_EQ(d.pointCount, 7) << "points 1 .. 7 are not all zero";
}

} // namespace
