/*
 * Helpers shared by the tests: a tolerance check for printed figures, fixture and scratch paths,
 * and a check that a command throws a given PlatformError message.
 */
#include "tests/support/testsupport.h"

#include "common/errors.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace drivetest {

::testing::AssertionResult MatchesPrinted(double actual, double printed, int decimals)
{
    // Half a unit of the last printed digit, widened slightly so a difference of exactly half
    // survives rounding: with 2 decimals the limit is about 0.005, so 1.234 matches 1.23 and 1.236
    // does not.
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    if (std::fabs(actual - printed) <= halfUnit)
        return ::testing::AssertionSuccess();
    std::ostringstream message;
    message.precision(12);
    message << actual << " does not print as " << printed << " with " << decimals << " decimals";
    return ::testing::AssertionFailure() << message.str();
}

std::string DataPath(const std::string& name)
{
    const char* root = std::getenv("DRIVE_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/" + name;
}

std::string ScratchDir()
{
    namespace fs = std::filesystem;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "scratch";
    for (char& c : name) {
        if (c == '/' || c == ' ')
            c = '_';
    }
    // Each call clears the folder, so a second call in the same test removes the files of the
    // first.
    const fs::path dir = fs::temp_directory_path() / ("drivecalc-tests-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

::testing::AssertionResult FailsWith(const std::function<void()>& command, const char* message)
{
    try {
        // Only PlatformError is caught; any other exception passes out of this function.
        command();
    } catch (const drive::PlatformError& e) {
        if (std::string(e.what()) == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "the message is \"" << e.what() << "\", not \"" << message << '"';
    }
    return ::testing::AssertionFailure() << "no error";
}

} // namespace drivetest
