/*
 * Tests the acceptance of the thirteen DC motor edit texts and the saving and loading of motor
 * files. Each acceptance test starts from Motor4kw's texts and changes some by index (edit number
 * minus one). It sets tachoMaxSpeed, since acceptance compares the nominal speed with the
 * diagram's top speed. It then checks the result, the notices ScriptedPrompter collected and the
 * constants derived into DcWorkingData. The parameterized table fixes the order of the checks,
 * because a failing row expects exactly one notice. The file tests write into a scratch directory
 * through FixedFileDialogs and compare bytes, names and the recent-file list.
 */
#include "common/errors.h"
#include "common/filebytes.h"
#include "common/scriptedprompter.h"
#include "dcdrive/data/motordata.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using dcdrive::DcMotorEdits;
using dcdrive::DcWorkingData;

// One acceptance row: the edits to change, the one notice expected (nullptr for none), and the
// motorDataComplete flag expected afterwards.
struct CheckCase {
    const char* name;
    std::vector<std::pair<int, const char*>> edits; // edit number 1 .. 13 and its text
    const char* message; // nullptr when the acceptance passes
    // The rows show the flag is set once no edit is left as "0", even when a later check then
    // refuses.
    bool complete; // motorDataComplete afterwards
};

// Lets gtest print a failing row by its name.
void PrintTo(const CheckCase& row, std::ostream* out)
{
    *out << row.name;
}

class MotorChecksTest : public testing::TestWithParam<CheckCase> { };

// The load diagram reaches 150 1/s; the motor's Mн is 4000 / 157 = 25,48 N*m.
TEST_P(MotorChecksTest, ChecksInOrderWithTheirMessages)
{
    // Row numbers 1..13 are shifted to indices 0..12.
    DcMotorEdits edits = dctest::Motor4kw();
    for (const auto& [number, text] : GetParam().edits)
        edits[static_cast<std::size_t>(number - 1)] = text;
    DcWorkingData data;
    // 150 is the diagram's top speed. A Wн of 149 is below it and trips the single-zone check,
    // while Motor4kw's own Wн passes.
    data.tachoMaxSpeed = 150;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    const bool accepted = dcdrive::AcceptDcMotorData(edits, data, prompter, windows);
    // Accepted exactly when the row expects no message.
    EXPECT_EQ(accepted, GetParam().message == nullptr);
    if (GetParam().message) {
        ASSERT_EQ(prompter.notices().size(), 1u);
        EXPECT_EQ(prompter.notices()[0], GetParam().message);
    } else {
        EXPECT_TRUE(prompter.notices().empty());
    }
    EXPECT_EQ(data.motorDataComplete, GetParam().complete);
}

// With every edit "0", the speed check still fires first, so it precedes the current check.
std::vector<std::pair<int, const char*>> AllZero()
{
    std::vector<std::pair<int, const char*>> edits;
    for (int k = 1; k <= 13; ++k)
        edits.emplace_back(k, "0");
    return edits;
}

// In the zero-EMF row, 19,8 − 22·0,9 = 0 gives c = 0. The overload limit is strict: 5 passes, 5,1
// fails. Static torque 25,5 exceeds Mн = 25,48. With Pн 3,14 kW, Mн = 3140/157 = 20, so an equal
// static torque of 20 passes. "0,0" is not the text "0", so the completeness check passes it.
INSTANTIATE_TEST_SUITE_P(Acceptance, MotorChecksTest,
    testing::Values(CheckCase { "all_edits_zero_fail_at_the_speed", AllZero(),
                        "Номинальная скорость Wн не может быть равна 0", false },
        CheckCase { "zero_current", { { 2, "0" } }, "Номинальный ток Iн не может быть равен 0", false },
        CheckCase { "zero_inertia_comes_before_completeness", { { 6, "0" }, { 13, "0" } },
            "Момент инерции суммарный Jс не может быть равен 0", false },
        CheckCase { "an_edit_left_zero", { { 13, "0" } }, "Вы не доконца заполнили все данные", false },
        CheckCase { "zero_emf_coefficient", { { 1, "19,8" } },
            "У вас получается коэффициент передачи ЭДС К4=0. Измените введеные данные", true },
        CheckCase { "nominal_speed_below_the_diagram", { { 3, "149" } },
            "Регулирование ОДНОЗОННОЕ ! Измените номинальную скорость Wн либо тахограмму", true },
        CheckCase {
            "power_typed_in_watts", { { 5, "1000" } }, "Вы неправильно ввели номинальную мощьность", true },
        CheckCase { "overload_above_five", { { 9, "5,1" } },
            "Вы неправильно ввели коэффициент перегрузки KP ( KP>5 )", true },
        CheckCase { "overload_of_five_passes", { { 9, "5" } }, nullptr, true },
        CheckCase { "static_torque_above_nominal", { { 10, "25,5" } },
            "Вы неправильно ввели статический момент", true },
        CheckCase { "static_torque_equal_to_nominal_passes", { { 5, "3,14" }, { 10, "20" } }, nullptr, true },
        CheckCase { "idle_running_typed_as_0_0_passes", { { 10, "0,0" } }, nullptr, true }),
    drivetest::CaseName());

// The 4 kW, 220 V motor worked by hand: c = (220 − 22·0,9)/157 = 1,27515924 V·s,
// Mн = 4000/157 N·m, Ic = 15/c A, x = Ic/22, Edop = c·(2·22 − Ic)/0,12 1/s²,
// ΔPc = x²·22²·0,9 + 2·x·22 + 0,01·220·22·x² W.
TEST(AcceptDcMotorData, DerivesTheMotorConstants)
{
    DcWorkingData data;
    data.tachoMaxSpeed = 150;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    ASSERT_TRUE(dcdrive::AcceptDcMotorData(dctest::Motor4kw(), data, prompter, windows));
    // c = (220 − 19,8)/157 = 200,2/157.
    EXPECT_NEAR(data.emfCoefficient, 1.27515923567, 1e-9);
    // 220/c = 220·157/200,2 = 172,527.
    EXPECT_NEAR(data.idealNoLoadSpeed, 172.527472527, 1e-9);
    EXPECT_EQ(data.nominalPower, 4000);
    EXPECT_NEAR(data.nominalTorque, 25.4777070064, 1e-9);
    // Ic = 15/c = 15/1,27516 = 11,763 A.
    EXPECT_NEAR(data.staticCurrent, 11.7632367632, 1e-9);
    // c·(44 − 11,763)/0,12 = 1,27516·32,237/0,12 = 342,56.
    EXPECT_NEAR(data.allowedAcceleration, 342.558386412, 1e-9);
    // x = 11,763/22 = 0,5347.
    EXPECT_NEAR(data.staticCurrentRatio, 0.534692580147, 1e-9);
    EXPECT_NEAR(data.staticLoadLosses, 161.900212674, 1e-9);
    // The diagram already has a top speed, so the tacho editor is never opened.
    EXPECT_EQ(windows.editorShown, 0);
}

// Values outside physical sense pass the checks; once all have passed they are named in one
// notice and the acceptance completes. A failed check shows only its own message.
TEST(AcceptDcMotorData, NamesValuesOutsidePhysicalSenseAfterItsChecks)
{
    DcMotorEdits edits = dctest::Motor4kw();
    // edits[3] is Rя and edits[4] Pн. "0,0" passes completeness but is named as not above 0.
    edits[3] = "-0,9";
    edits[4] = "0,0";
    edits[9] = "0,0";
    DcWorkingData data;
    data.tachoMaxSpeed = 150;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    EXPECT_TRUE(dcdrive::AcceptDcMotorData(edits, data, prompter, windows));
    const std::vector<std::string> named
        = { "Сопротивление обмотки якоря, суммарное Rя, Ом = -0,9: не может быть отрицательным",
              "Номинальная мощность Pн, кВт = 0: должна быть больше 0" };
    EXPECT_EQ(dcdrive::ImplausibleDcMotorValues(data), named);
    // The header, each name and the closing sentence are joined by \r into a single notice.
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string> { "Данные двигателя вне физического смысла:\r" + named[0] + "\r" + named[1]
            + "\rРасчет будет выполнен с этими значениями." });

    // With the overload check failing, only its message appears; the physical-sense notice comes
    // only after all checks pass.
    edits[8] = "5,1";
    drive::ScriptedPrompter refused;
    EXPECT_FALSE(dcdrive::AcceptDcMotorData(edits, data, refused, windows));
    EXPECT_EQ(refused.notices(),
        std::vector<std::string> { "Вы неправильно ввели коэффициент перегрузки KP ( KP>5 )" });
}

TEST(AcceptDcMotorData, IdleRunningHasNoStaticCurrentOrLosses)
{
    DcMotorEdits edits = dctest::Motor4kw();
    // A static torque of "0,0" reads as 0: no static current, so the acceleration is c·44/0,12.
    edits[9] = "0,0";
    DcWorkingData data;
    data.tachoMaxSpeed = 150;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    ASSERT_TRUE(dcdrive::AcceptDcMotorData(edits, data, prompter, windows));
    EXPECT_EQ(data.staticCurrent, 0);
    EXPECT_EQ(data.staticCurrentRatio, 0);
    EXPECT_EQ(data.staticLoadLosses, 0);
    // c·2·22/0,12 with c as above.
    EXPECT_NEAR(data.allowedAcceleration, 467.558386412, 1e-9);
}

// With no speed above 0 the editor is shown until a count there finds one; the speed found may
// exceed Wн (the single-zone check is not repeated), and the static current then follows Mн.
TEST(AcceptDcMotorData, ShowsTheEditorUntilTheDiagramHasASpeed)
{
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    // tachoMaxSpeed starts at 0 here. The callback gives the diagram a speed only on the second
    // showing, so the notice and the editor come twice.
    windows.onEditor = [&] {
        if (windows.editorShown == 2)
            data.tachoMaxSpeed = 160;
    };
    // 160 exceeds Wн 157, yet acceptance passes, because the single-zone check is not repeated
    // after the editor.
    ASSERT_TRUE(dcdrive::AcceptDcMotorData(dctest::Motor4kw(), data, prompter, windows));
    EXPECT_EQ(windows.editorShown, 2);
    const std::string message = "У вас максимальная угловая скорость Wmax=0. Измените параметры тахограммы";
    EXPECT_EQ(prompter.notices(), std::vector<std::string>({ message, message }));
    // Iн·Мс/Mн = 22·15·157/4000 A.
    EXPECT_NEAR(data.staticCurrent, 12.9525, 1e-9);
}

TEST(AcceptDcMotorData, ALaterFailureKeepsTheDataCompleteAndWhatWasStored)
{
    DcMotorEdits edits = dctest::Motor4kw();
    // An overload of 6 fails after the completeness flag and Pн have already been stored.
    edits[8] = "6";
    DcWorkingData data;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    EXPECT_FALSE(dcdrive::AcceptDcMotorData(edits, data, prompter, windows));
    EXPECT_TRUE(data.motorDataComplete);
    EXPECT_EQ(data.nominalPower, 4000);

    // Edits are converted in order: Rя's 0,7 is stored before "x" in Pн throws, and the earlier
    // 4000 stays.
    edits[3] = "0,7";
    edits[4] = "x";
    EXPECT_THROW(dcdrive::AcceptDcMotorData(edits, data, prompter, windows), drive::ConversionError);
    EXPECT_EQ(data.armatureResistance, 0.7);
    EXPECT_EQ(data.nominalPower, 4000);
}

// Reads the whole file as raw bytes, binary mode so nothing is translated.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MotorFile, SavesUnderItsNameAndLoadsBack)
{
    const std::string dir = drivetest::ScratchDir();
    drive::FixedFileDialogs dialogs;
    drive::ScriptedPrompter prompter;
    dialogs.saveName = dir + "/motor.Dpt";
    // A name already ending in .Dpt is kept as typed; the bare name "motor" gets ".dpt" appended,
    // giving a second file.
    ASSERT_TRUE(dcdrive::SaveMotorDataFile(dctest::Motor4kw(), dialogs, prompter));
    dialogs.saveName = dir + "/motor";
    ASSERT_TRUE(dcdrive::SaveMotorDataFile(dctest::Motor4kw(), dialogs, prompter));
    // 104 bytes are thirteen 8-byte doubles; the fourth, at offset 24, is Rя's 0,9.
    EXPECT_EQ(std::filesystem::file_size(dir + "/motor.Dpt"), 104u);
    EXPECT_EQ(FileText(dir + "/motor.dpt"), FileText(dir + "/motor.Dpt"));
    EXPECT_EQ(drive::DoubleAt(FileText(dir + "/motor.dpt"), 3 * 8), 0.9);

    DcMotorEdits edits = dcdrive::MakeMotorEdits();
    dialogs.openName = dir + "/motor.dpt";
    EXPECT_EQ(dcdrive::LoadMotorDataFile(edits, dialogs, prompter), dcdrive::MotorLoad::Loaded);
    EXPECT_EQ(edits, dctest::Motor4kw());
    EXPECT_TRUE(prompter.notices().empty());
    // The files written and read are the ones the program lists among its recent files.
    EXPECT_EQ(dialogs.usedFiles,
        std::vector<std::string>({ dir + "/motor.Dpt", dir + "/motor.dpt", dir + "/motor.dpt" }));
}

TEST(MotorFile, AnUnparsableEditLeavesAnExistingFileUnchanged)
{
    const std::string dir = drivetest::ScratchDir();
    drive::FixedFileDialogs dialogs;
    drive::ScriptedPrompter prompter;
    dialogs.saveName = dir + "/motor.dpt";
    ASSERT_TRUE(dcdrive::SaveMotorDataFile(dctest::Motor4kw(), dialogs, prompter));
    const std::string before = FileText(dir + "/motor.dpt");

    DcMotorEdits edits = dcdrive::MakeMotorEdits();
    // "0.8" uses a point, which conversion refuses. It throws before writing, so the old file
    // keeps its bytes and the directory still holds only that one file.
    edits[12] = "0.8";
    EXPECT_THROW(dcdrive::SaveMotorDataFile(edits, dialogs, prompter), drive::ConversionError);
    EXPECT_EQ(FileText(dir + "/motor.dpt"), before);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(MotorFile, ReportsFilesItCannotWriteOrOpenAndShortFiles)
{
    const std::string dir = drivetest::ScratchDir();
    drive::FixedFileDialogs dialogs;
    drive::ScriptedPrompter prompter;
    // The folder does not exist, so saving fails with a notice instead of throwing.
    dialogs.saveName = dir + "/missing/motor";
    EXPECT_FALSE(dcdrive::SaveMotorDataFile(dctest::Motor4kw(), dialogs, prompter));
    DcMotorEdits edits = dcdrive::MakeMotorEdits();
    EXPECT_EQ(
        dcdrive::LoadMotorDataFileNamed(edits, prompter, dir + "/none.dpt"), dcdrive::MotorLoad::CannotOpen);
    EXPECT_EQ(dcdrive::LoadMotorDataFileNamed(edits, prompter, "/dev/zero"), dcdrive::MotorLoad::CannotOpen);

    std::string bytes;
    // Twelve doubles are one short of thirteen. The file is damaged, yet the twelve values read
    // stay in the edits, the twelfth shown as "12,5", while the thirteenth keeps its "0".
    for (int k = 1; k <= 12; ++k)
        drive::AppendDouble(bytes, k + 0.5);
    std::ofstream(dir + "/short.dpt", std::ios::binary) << bytes;
    EXPECT_EQ(
        dcdrive::LoadMotorDataFileNamed(edits, prompter, dir + "/short.dpt"), dcdrive::MotorLoad::Damaged);
    EXPECT_EQ(edits[11], "12,5");
    EXPECT_EQ(edits[12], "0");
    // Loading by name goes around the dialogs, so nothing is added to the recent-file list.
    EXPECT_TRUE(dialogs.usedFiles.empty());
    // A regular file whose read fails after it opened (this process's memory at address 0 gives
    // an I/O error) is a damaged file, not an error box in English.
    EXPECT_EQ(
        dcdrive::LoadMotorDataFileNamed(edits, prompter, "/proc/self/mem"), dcdrive::MotorLoad::Damaged);
    EXPECT_EQ(edits[11], "12,5");

    // The open errors begin with a space, and the save error puts its reason after \r.
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string>({ "Ошибка при сохранении файла " + dir + "/missing/motor\rнет такой папки",
            " Ошибка при попытке открытия файла " + dir + "/none.dpt",
            " Ошибка при попытке открытия файла /dev/zero", "Файл " + dir + "/short.dpt" + " поврежден",
            "Файл /proc/self/mem поврежден" }));
}

} // namespace
