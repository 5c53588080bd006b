/*
 * Runs the motor subcommand through RunProgram with empty input and captured streams. It fits a
 * circuit to nameplate figures and writes it with --write, checks a written file with --check, and
 * rejects incomplete figures. RunDrivecalc and Figures build each run, and FileBytes reads a file
 * back whole so its exact size and contents can be compared.
 */
#include "drivecalc/exitstatus.h"
#include "drivecalc/program.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran RunDrivecalc(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = drivecalc::RunProgram(args, drivecalc::Console { in, out, err });
    return { status, out.str(), err.str() };
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Only speed and efficiency vary between tests. The other nameplate figures are fixed and mix a
// decimal comma with a decimal point.
std::vector<std::string> Figures(const char* speed, const char* efficiency)
{
    return { "motor", "--power", "11", "--voltage", "380", "--speed", speed, "--efficiency", efficiency,
        "--cosphi", "0,87", "--mmax", "2.9" };
}

// The written file is exactly the name given, 13 doubles, and checks as the fit printed it.
TEST(MotorRun, WrittenFileChecksAsTheFitShowedIt)
{
    const std::string file = drivetest::ScratchDir() + "/fitted";
    std::vector<std::string> args = Figures("1450", "87,5");
    args.insert(args.end(), { "--write", file });
    const Ran fit = RunDrivecalc(args);
    ASSERT_EQ(fit.status, drivecalc::kExitOk) << fit.err;
    // Thirteen doubles of eight bytes give 104 bytes. The name is used exactly as given, with no
    // .mot added.
    ASSERT_EQ(FileBytes(file).size(), 104u);
    EXPECT_FALSE(std::filesystem::exists(file + ".mot"));

    const Ran check = RunDrivecalc({ "motor", "--check", file });
    ASSERT_EQ(check.status, drivecalc::kExitOk) << check.err;
    const std::size_t table = fit.out.find("Проверка по паспортным данным");
    ASSERT_NE(table, std::string::npos);
    // From the check table's heading onward, the fit's output must equal the whole output of the
    // later check run.
    EXPECT_EQ(fit.out.substr(table), check.out);
}

// A fit that finds no circuit writes nothing: an existing file keeps its bytes, no temporary
// file is left beside it.
TEST(MotorRun, FailedFitLeavesTheFileAsItWas)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string file = dir + "/kept.mot";
    {
        std::ofstream(file, std::ios::binary) << "old contents";
    }
    // Speed 1420 with efficiency 93 leaves no stator losses, so the fit fails before anything is
    // written.
    std::vector<std::string> args = Figures("1420", "93");
    args.insert(args.end(), { "--write", file });
    const Ran fit = RunDrivecalc(args);
    EXPECT_EQ(fit.status, drivecalc::kExitRunError);
    EXPECT_EQ(fit.err, "При таких ηн и nн не остаются потери в статоре: проверьте ηн и nн\n");
    EXPECT_EQ(fit.out, "");
    EXPECT_EQ(FileBytes(file), "old contents");
    // The scratch folder must still hold only kept.mot, proving no temporary file was left.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1);

    // The same failing fit aimed at a name that does not exist must not create it.
    const std::string missing = dir + "/never.mot";
    args = Figures("1420", "93");
    args.insert(args.end(), { "--write", missing });
    EXPECT_EQ(RunDrivecalc(args).status, drivecalc::kExitRunError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(MotorRun, MissingFigureIsAUsageError)
{
    const Ran ran = RunDrivecalc({ "motor", "--power", "11" });
    EXPECT_EQ(ran.status, drivecalc::kExitUsage);
    EXPECT_EQ(ran.err, "drivecalc motor: --voltage is needed (or --check FILE.mot)\n");
}

} // namespace
