/*
 * Tests the --csv option by running the program in memory with empty standard input and reading
 * back the file it writes. One case checks the content of a three-run calculation, and the other
 * checks that a path that cannot be written ends the run with status 2.
 */
#include "drivecalc/program.h"
#include "tests/support/testsupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Standard input is empty, so any answer read from it finds end of input; standard error is handed
// back only when errors is given.
int RunDrivecalc(const std::vector<std::string>& args, std::string* errors = nullptr)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = drivecalc::RunProgram(args, { in, out, err });
    if (errors)
        *errors = err.str();
    return status;
}

// Counts CRLF line ends, so a last line without one is not counted: "a\r\nb\r\n" gives 2.
std::size_t Rows(const std::string& csv)
{
    std::size_t rows = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++rows;
    return rows;
}

// --csv writes the stretches of every completed run, in the order of the runs; a run that stopped
// writes none.
TEST(CsvOption, StretchesOfEveryCompletedRun)
{
    const std::string file = drivetest::ScratchDir() + "/stretches.csv";
    EXPECT_EQ(RunDrivecalc({ "ac", "--sample", "--rotor", "cage", "--method", "mains", "--method", "freq",
                  "--method", "mains", "--answer", "2", "--answer", "x", "--answer", "2", "--csv", file }),
        1);
    const std::string csv = FileText(file);
    // rfind at position 0 checks that the file starts with this text.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "Способ;Участок;Режим;Ti, с;КПД;cos φ;P1, Вт;Q1, вар;P2, Вт;Потери, Дж\r\n"
                        "Сеть - АД;1;пуск;0,576;",
                  0),
        0u);
    // The header plus three stretch rows for each of the two mains-fed runs; the frequency run
    // adds none.
    EXPECT_EQ(Rows(csv), 1u + 3 + 3);
    EXPECT_EQ(csv.find("ПЧ - АД"), std::string::npos);
}

TEST(CsvOption, FileThatCannotBeWrittenIsAUsageError)
{
    std::string errors;
    const std::string file = drivetest::ScratchDir() + "/no-such-folder/stretches.csv";
    EXPECT_EQ(RunDrivecalc({ "dc", "--diagram", drivetest::DataPath("dc-forward-reverse-pause-35s.tah"),
                               "--motor", drivetest::DataPath("dc-motor-4kw-220v.dpt"), "--system", "gd",
                               "--rgs", "1", "--rvg", "100", "--lvg", "20", "--csv", file },
                  &errors),
        2);
    EXPECT_EQ(errors.rfind("drivecalc dc: cannot write the CSV file " + file, 0), 0u);
}

} // namespace
