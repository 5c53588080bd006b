// What drivecalc writes must arrive whole or the run fails: a standard output that cannot be
// written (/dev/full, a full disk), a file past the file-size limit, an empty file name. The cases
// that need a real standard output or the default disposition of SIGXFSZ run in a child process.

#include "drivecalc/program.h"
#include "tests/support/testsupport.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A DC run on the fixtures that completes and writes figures.
std::vector<std::string> DcRun(std::vector<std::string> more)
{
    std::vector<std::string> args { "dc", "--diagram",
        drivetest::DataPath("dc-forward-reverse-pause-35s.tah"), "--motor",
        drivetest::DataPath("dc-motor-4kw-220v.dpt"), "--system", "gd", "--rgs", "1", "--rvg", "100", "--lvg",
        "20" };
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// How a child process ended and what drivecalc wrote on its standard error.
struct ChildRun {
    int waitStatus = 0;
    std::string errors;
};

// Runs drivecalc with `args` in a child process, with SIGXFSZ at its default disposition (which
// would end the process), after `prepare`; the child's standard error goes to a file.
ChildRun RunInChild(const std::vector<std::string>& args, const std::function<void()>& prepare)
{
    const std::string errorsFile
        = (std::filesystem::temp_directory_path() / ("drivecalc-child-errors-" + std::to_string(::getpid())))
              .string();
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        prepare();
        std::ostringstream err;
        const int status = drivecalc::RunProgram(args, { std::cin, std::cout, err });
        std::cout.flush();
        ::setrlimit(RLIMIT_FSIZE, &limit); // the child's own report is not limited
        std::ofstream(errorsFile, std::ios::binary) << err.str();
        ::_exit(status);
    }
    ChildRun run;
    ::waitpid(child, &run.waitStatus, 0);
    run.errors = FileText(errorsFile);
    std::filesystem::remove(errorsFile);
    return run;
}

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
};

class FullStandardOutput : public ::testing::TestWithParam<OutputCase> { };

// Output to /dev/full (as to a full disk) is exit status 2 with a message, never 0 over nothing.
TEST_P(FullStandardOutput, IsExitStatusTwoWithAMessage)
{
    const ChildRun run = RunInChild(GetParam().args, [] {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0)
            ::_exit(90);
    });
    ASSERT_TRUE(WIFEXITED(run.waitStatus)) << "ended by signal " << WTERMSIG(run.waitStatus);
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 2);
    EXPECT_NE(run.errors.find("drivecalc: the standard output could not be written"), std::string::npos)
        << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Cases, FullStandardOutput,
    ::testing::Values(OutputCase { "help", { "--help" } }, OutputCase { "json_figures", DcRun({ "--json" }) },
        OutputCase { "report", DcRun({}) }),
    [](const auto& test) { return std::string(test.param.name); });

// A CSV file past the file-size limit (`ulimit -f`) fails with its reason instead of ending the
// program by SIGXFSZ half-written, and leaves no file behind.
TEST(OutputFiles, CsvPastTheFileSizeLimitIsExitStatusTwoAndLeavesNothing)
{
    const std::string dir = drivetest::ScratchDir();
    const ChildRun run = RunInChild(DcRun({ "--csv", dir + "/stretches.csv" }), [] {
        const int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (none < 0 || ::dup2(none, STDOUT_FILENO) < 0)
            ::_exit(90);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(run.waitStatus)) << "ended by signal " << WTERMSIG(run.waitStatus);
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 2);
    EXPECT_NE(run.errors.find(
                  "cannot write the CSV file " + dir + "/stretches.csv: файл больше допустимого размера"),
        std::string::npos)
        << run.errors;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// A standard input that cannot be read (a folder given as the input) is exit status 2, not
// answers that ran out.
TEST(AnswersInput, UnreadableStandardInputIsExitStatusTwo)
{
    const ChildRun run = RunInChild({ "ac", "--sample", "--method", "rheostat", "--answers", "-" }, [] {
        const int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (folder < 0 || none < 0 || ::dup2(folder, STDIN_FILENO) < 0 || ::dup2(none, STDOUT_FILENO) < 0)
            ::_exit(90);
    });
    ASSERT_TRUE(WIFEXITED(run.waitStatus));
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 2);
    EXPECT_NE(run.errors.find("cannot read the answers file -"), std::string::npos) << run.errors;
}

// A NUL byte in an answer is shown escaped in the JSON error text, and the text goes on after it.
TEST(AnswersInput, NulByteInAnAnswerIsShownEscaped)
{
    std::istringstream in;
    std::ostringstream out, err;
    drivecalc::RunProgram({ "ac", "--sample", "--method", "rheostat", "--answer",
                              std::string("1\0"
                                          "2",
                                  3),
                              "--json" },
        { in, out, err });
    EXPECT_NE(out.str().find("«1\\\\02» — не число"), std::string::npos) << out.str();
}

class EmptyFileName : public ::testing::TestWithParam<OutputCase> { };

// A file option given an empty name is a usage error, not an option left out.
TEST_P(EmptyFileName, IsAUsageError)
{
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(drivecalc::RunProgram(GetParam().args, { in, out, err }), 2);
    EXPECT_NE(err.str().find("needs a file name, not an empty text"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Options, EmptyFileName,
    ::testing::Values(OutputCase { "csv", DcRun({ "--csv", "" }) },
        OutputCase { "dc_motor", { "dc", "--motor", "", "--diagram", "x.tah", "--system", "gd" } },
        OutputCase { "dc_diagram", { "dc", "--diagram", "" } },
        OutputCase { "ac_motor", { "ac", "--sample", "--motor", "" } },
        OutputCase { "ac_speed_motor", { "ac", "--sample", "--speed-motor", "" } },
        OutputCase { "answers", DcRun({ "--answers", "" }) }),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
