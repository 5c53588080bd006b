/*
 * Checks how the command-line arguments are read into an action, an ordered list of files and the
 * first unknown option, and how that reading is then answered with printed text and an exit
 * status. The table cases go through ReadCommandLine alone; the last test feeds its result to
 * AnswerCommandLine with string streams in place of the standard outputs.
 */
#include "common/commandline.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using drive::CommandLine;
using Action = drive::CommandLine::Action;
using Strings = std::vector<std::string>;

struct LineCase {
    std::string name;
    Strings arguments;
    Action action;
    Strings files;
    std::string badOption;
};

// Gives gtest the case name to print, so a failing case is reported by name.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTest, Reads)
{
    const CommandLine line = drive::ReadCommandLine(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.files, GetParam().files);
    EXPECT_EQ(line.badOption, GetParam().badOption);
}

// Files after "--help" are not collected ("b.tah" is dropped), the first of "-v" and "--help"
// wins, a bad option is still recorded when help wins, and after "--" every argument is a file
// name.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest,
    ::testing::Values(LineCase { "nothing", {}, Action::Open, {}, "" },
        LineCase { "files_in_order", { "b.mot", "/x/a.tah" }, Action::Open, { "b.mot", "/x/a.tah" }, "" },
        LineCase { "help_long", { "a.tah", "--help", "b.tah" }, Action::Help, { "a.tah" }, "" },
        LineCase { "help_short", { "-h" }, Action::Help, {}, "" },
        LineCase { "version", { "--version" }, Action::Version, {}, "" },
        LineCase { "version_short", { "-v", "--help" }, Action::Version, {}, "" },
        LineCase {
            "bad_option_first_named", { "--open", "a.tah", "-x" }, Action::BadOption, { "a.tah" }, "--open" },
        LineCase { "help_wins_over_a_bad_option", { "-x", "--help" }, Action::Help, {}, "-x" },
        LineCase { "double_dash_ends_options", { "--", "-cycle.tah", "--help" }, Action::Open,
            { "-cycle.tah", "--help" }, "" },
        LineCase { "lone_dash_is_a_name", { "-" }, Action::Open, { "-" }, "" }),
    drivetest::CaseName());

TEST(CommandLine, AnswerPrintsHelpVersionOrTheBadOption)
{
    struct Case {
        Strings arguments;
        // No status means the program goes on to open the files; a value is the exit status: 0 for
        // help and version, 2 for a bad option.
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        { { "a.tah" }, std::nullopt, "", "" },
        { { "--help" }, 0, "Использование: acdrive [ФАЙЛ ...]\n", "" },
        { { "--version" }, 0, std::string("acdrive ") + drive::ProgramVersion() + "\n", "" },
        { { "--open" }, 2, "", "acdrive: неизвестный параметр «--open»\nСправка: acdrive --help\n" },
    };
    for (const Case& c : cases) {
        // Fresh streams for each case, so out and err hold only that case's output.
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(drive::AnswerCommandLine(drive::ReadCommandLine(c.arguments), "acdrive",
                      "Использование: acdrive [ФАЙЛ ...]\n", out, err),
            c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

} // namespace
