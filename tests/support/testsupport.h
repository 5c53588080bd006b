#pragma once

// Shared helpers of the tests: one tolerance rule for printed figures, the fixture folder, and
// the rows of tables of commands that must fail with a given message.

#include <functional>
#include <gtest/gtest.h>
#include <iosfwd>
#include <string>

namespace drivetest {

// Checks that `actual` matches a figure printed with `decimals` decimals: |actual - printed|
// is within half a unit of the last printed digit.
::testing::AssertionResult MatchesPrinted(double actual, double printed, int decimals);

// The folder of the binary fixtures (tests/data).
std::string DataPath(const std::string& name);

// Names the cases of a parameterised test by their `name` member:
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), drivetest::CaseName());
struct CaseName {
    template <typename Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};

// A fresh empty folder for files a test writes.
std::string ScratchDir();

// A row of a table of commands that must fail: the command, and the message of the
// drive::PlatformError it must throw (what went wrong and where).
struct ErrorCase {
    const char* name;
    std::function<void()> command;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os);

// Passes when `command` throws a drive::PlatformError with exactly `message`.
::testing::AssertionResult FailsWith(const std::function<void()>& command, const char* message);

} // namespace drivetest

#define EXPECT_PRINTED(actual, printed, decimals)                                                            \
    EXPECT_TRUE(::drivetest::MatchesPrinted((actual), (printed), (decimals)))
