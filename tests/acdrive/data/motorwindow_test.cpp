/*
 * Tests the motor window as texts: showing a data set's motor parameters, accepting the texts
 * back, saving and loading them as files of doubles, entering the parameters of several speeds and
 * checking the parameters for physical sense. Each test drives the acdrive functions against a
 * MotorWindowTexts, with a FixedFileDialogs that supplies file names and records the files used,
 * and a ScriptedPrompter that supplies answers and records the questions and notices. Showing
 * clears the motor-entered flag and accepting sets it, so most tests show first and then accept.
 * Fields are numbered from 1 (Edit1 .. Edit13), and decimals are written with a comma.
 */
#include "acdrive/data/motorwindow.h"
#include "acdrive/data/sampledrive.h"
#include "common/errors.h"
#include "common/filebytes.h"
#include "common/scriptedprompter.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using acdrive::AcWorkingData;
using acdrive::MotorLoad;
using acdrive::MotorWindowTexts;
using drive::FixedFileDialogs;
using drive::ScriptedPrompter;
using Fields = std::array<std::string, acdrive::kMotorFieldCount>;

// The single notice every load gives when a file holds fewer than 13 values.
constexpr const char* kReadError = "Произошла ошибка при чтении файла";

// Binary read of the whole file, so that saved files can be compared byte for byte; a file that
// cannot be opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rotor type 1 makes the single-speed window show the "Фазный" text, and the speed-count tests
// check against this value that a refused count leaves it alone.
AcWorkingData SampleData()
{
    AcWorkingData data;
    acdrive::FillSampleDrive(data);
    data.rotorType = 1;
    return data;
}

// The motor window shown modally: runs what the window does while it is open.
class FakeMotorDialog : public acdrive::MotorDialog {
public:
    explicit FakeMotorDialog(std::function<void()> whileOpen)
        : whileOpen_(std::move(whileOpen))
    {
    }
    // Counts the showing and then runs the callback in place of the user, so a test can change the
    // data while the window is open; the fields argument is not used.
    void ShowModal(acdrive::MotorFields) override
    {
        ++shown;
        whileOpen_();
    }
    // The number of showings, which is the number of speed steps that EnterSpeedSteps walked
    // through.
    int shown = 0;

private:
    std::function<void()> whileOpen_;
};

// Each field has its own fixed number of decimals ("13,000", "104,70"), and Edit4, Edit5 and Edit7
// show the stored fraction times 100, so a rated slip of 0.064 shows as "6,4"; with a single speed
// the step field is dimmed and shows "_".
TEST(MotorWindow, ActivationShowsEachParameterInItsFixedFormatAndPercentFieldsTimes100)
{
    AcWorkingData data = SampleData();
    data.motorEntered = true;
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    EXPECT_EQ(window.fields,
        (Fields { "13,000", "220", "104,70", "6,4", "36,5", "398,00", "83,500", "0,810", "16,620", "0,363",
            "0,635", "0,597", "0,831" }));
    EXPECT_FALSE(data.motorEntered);
    EXPECT_TRUE(window.stepDimmed);
    EXPECT_EQ(window.stepNumber, "_");
    EXPECT_EQ(window.rotorType, "    Фазный");
}

// The rotor type in effect: none chosen (0, or a value that is neither type) is said so, never
// shown as a squirrel cage the calculations would not take.
TEST(MotorWindow, RotorTypeTextIsTheRotorTypeInEffect)
{
    const std::pair<int, const char*> cases[]
        = { { 1, "    Фазный" }, { 2, "Короткозамкнутый" }, { 0, "не выбран" }, { 3, "не выбран" } };
    for (const auto& [rotorType, text] : cases) {
        AcWorkingData data;
        data.rotorType = rotorType;
        MotorWindowTexts window;
        // The text is set beforehand, so the check proves that showing overwrites it for every
        // rotor type, unknown ones included.
        window.rotorType = "before";
        acdrive::ShowMotorData(data, window);
        EXPECT_EQ(window.rotorType, text) << "rotorType " << rotorType;
    }
}

// The fields differ from the single-speed ones, so with multiSpeed set the window shows the
// sample's parameters for step 2, not data.motor; the rotor text reads squirrel cage even though
// rotorType is 1.
TEST(MotorWindow, MultiSpeedShowsTheCurrentStep)
{
    AcWorkingData data = SampleData();
    data.multiSpeed = true;
    data.currentStep = 2;
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    EXPECT_FALSE(window.stepDimmed);
    EXPECT_EQ(window.stepNumber, "2");
    EXPECT_EQ(window.rotorType, "Короткозамкнутый");
    EXPECT_EQ(window.fields,
        (Fields { "6,200", "380", "157,10", "2,0", "14,0", "72,50", "81,500", "0,850", "136,000", "2,130",
            "3,480", "0,968", "5,320" }));
}

// The saved bytes must equal the reference file; loading them back writes each value in its
// shortest form ("13" and not "13,000"), and accepting divides the percent fields by 100 again.
TEST(MotorWindow, SavedFieldsLoadBackAsShortestNumbersAndAcceptAsFractions)
{
    const std::string dir = drivetest::ScratchDir();
    AcWorkingData data = SampleData();
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/sample";
    ScriptedPrompter prompter;
    ASSERT_TRUE(acdrive::SaveMotorFile(window, dialogs, prompter));
    EXPECT_EQ(FileBytes(dir + "/sample.mot"), FileBytes(drivetest::DataPath("sample-motor.mot")));

    MotorWindowTexts loaded;
    dialogs.openName = dir + "/sample.mot";
    EXPECT_EQ(acdrive::LoadMotorFile(loaded, dialogs, prompter), MotorLoad::Loaded);
    EXPECT_EQ(loaded.fields,
        (Fields { "13", "220", "104,7", "6,4", "36,5", "398", "83,5", "0,81", "16,62", "0,363", "0,635",
            "0,597", "0,831" }));
    EXPECT_TRUE(prompter.notices().empty());
    // The save and the open each record the file name with the ".mot" suffix added.
    EXPECT_EQ(dialogs.usedFiles, std::vector<std::string>({ dir + "/sample.mot", dir + "/sample.mot" }));

    AcWorkingData accepted;
    acdrive::AcceptMotorData(loaded, accepted);
    EXPECT_TRUE(accepted.motorEntered);
    // The percent fields pass through a division by 100 and are compared within a few ulps, while
    // the plain fields parse to exactly the typed double.
    EXPECT_DOUBLE_EQ(accepted.motor.ratedSlip, 0.064);
    EXPECT_DOUBLE_EQ(accepted.motor.ratedEfficiency, 0.835);
    EXPECT_EQ(accepted.motor.ratedPowerFactor, 0.81);
    EXPECT_EQ(accepted.motor.rotorReactance, 0.831);
}

// "m.Mot" already ends in the suffix, whatever its case, so nothing is appended; the old file is
// replaced without a question, and the folder ends up with exactly two files.
TEST(MotorWindow, SaveAppendsTheSuffixOnceAndReplacesWithoutAQuestion)
{
    const std::string dir = drivetest::ScratchDir();
    std::ofstream(dir + "/m.Mot") << "old";
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/m.Mot";
    ScriptedPrompter prompter;
    ASSERT_TRUE(acdrive::SaveMotorFile(MotorWindowTexts(), dialogs, prompter));
    // 104 zero bytes are thirteen 8-byte doubles of 0, the values of a window that was never
    // filled.
    EXPECT_EQ(FileBytes(dir + "/m.Mot"), std::string(104, '\0'));
    dialogs.saveName = dir + "/n";
    ASSERT_TRUE(acdrive::SaveMotorFile(MotorWindowTexts(), dialogs, prompter));
    EXPECT_EQ(FileBytes(dir + "/n.mot"), std::string(104, '\0'));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    EXPECT_TRUE(prompter.questions().empty());
}

TEST(MotorWindow, SaveWithAFieldThatIsNotANumberWritesNothing)
{
    const std::string dir = drivetest::ScratchDir();
    std::ofstream(dir + "/m.mot") << "old";
    MotorWindowTexts window;
    // A point is not a number in these fields, so the save fails on this conversion before any
    // file is touched; the old file keeps its bytes and no new file appears.
    window.Edit(13) = "0.831";
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/m";
    ScriptedPrompter prompter;
    EXPECT_THROW(acdrive::SaveMotorFile(window, dialogs, prompter), drive::ConversionError);
    EXPECT_EQ(FileBytes(dir + "/m.mot"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(MotorWindow, SaveThatCannotCreateTheFileSaysSo)
{
    const std::string dir = drivetest::ScratchDir();
    FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/missing-folder/m";
    ScriptedPrompter prompter;
    EXPECT_FALSE(acdrive::SaveMotorFile(MotorWindowTexts(), dialogs, prompter));
    // The notice gives the full name with the suffix added, then a carriage return and the reason.
    const std::string message = "Не могу сохранить фаил: " + dir + "/missing-folder/m.mot\rнет такой папки";
    EXPECT_EQ(prompter.notices(), std::vector<std::string> { message });

    // An empty save name returns false and adds no second notice.
    dialogs.saveName = "";
    EXPECT_FALSE(acdrive::SaveMotorFile(MotorWindowTexts(), dialogs, prompter));
    EXPECT_EQ(prompter.notices().size(), 1u);
}

// Files shorter than 13 values set every field to "0"; longer ones load their first 13 values.
TEST(MotorWindow, LoadReadsThirteenValuesOrClearsTheFields)
{
    // The reference file plus a fourteenth double, which the load must ignore.
    const std::string dir = drivetest::ScratchDir();
    std::string longFile = FileBytes(drivetest::DataPath("sample-motor.mot"));
    drive::AppendDouble(longFile, 99);
    std::ofstream(dir + "/long.mot", std::ios::binary) << longFile;
    // The temporary stream creates a file of zero bytes.
    std::ofstream(dir + "/empty.mot", std::ios::binary);

    const std::pair<std::string, MotorLoad> cases[] = {
        { drivetest::DataPath("short-by-four-bytes.mot"), MotorLoad::ReadError },
        { dir + "/empty.mot", MotorLoad::ReadError },
        { dir + "/long.mot", MotorLoad::Loaded },
    };
    for (const auto& [path, result] : cases) {
        MotorWindowTexts window;
        window.fields.fill("old");
        ScriptedPrompter prompter;
        EXPECT_EQ(acdrive::LoadMotorFileNamed(window, prompter, path), result) << path;
        // A failed read resets every field to the default window's text instead of keeping "old",
        // and gives exactly one notice.
        if (result == MotorLoad::ReadError) {
            EXPECT_EQ(window.fields, MotorWindowTexts().fields);
            EXPECT_EQ(prompter.notices(), std::vector<std::string> { kReadError });
        } else {
            EXPECT_EQ(window.Edit(1), "13");
            EXPECT_EQ(window.Edit(13), "0,831");
            EXPECT_TRUE(prompter.notices().empty());
        }
    }

    // A device is not a motor file: /dev/zero once gave 13 zeros.
    for (const std::string& name : { dir + "/none.mot", std::string("/dev/zero") }) {
        MotorWindowTexts window;
        window.Edit(1) = "13";
        ScriptedPrompter prompter;
        // A missing file and a device file both count as not openable; the notice names the file
        // and the fields keep their text.
        EXPECT_EQ(acdrive::LoadMotorFileNamed(window, prompter, name), MotorLoad::CannotOpen);
        EXPECT_EQ(prompter.notices(), std::vector<std::string> { "Не могу открыть фаил: " + name });
        EXPECT_EQ(window.Edit(1), "13");
    }
}

struct AcceptCase {
    const char* name;
    // The Edit number, from 1, whose text is emptied.
    int badField;
    std::vector<int> stored; // the fields stored before the bad one
    const char* message; // names the bad field by its label
};

void PrintTo(const AcceptCase& c, std::ostream* os)
{
    *os << c.name;
}

class MotorWindowAccept : public ::testing::TestWithParam<AcceptCase> { };

// The fields are parsed in the order Edit1 .. Edit6, Edit8, Edit7, Edit9 .. Edit13 and each is
// stored at once; a bad field leaves it and the later ones as they were.
TEST_P(MotorWindowAccept, BadFieldKeepsItAndTheLaterOnes)
{
    const AcceptCase& c = GetParam();
    AcWorkingData data = SampleData();
    const acdrive::MotorParameters old = data.motor;
    MotorWindowTexts window;
    // Every other field reads "2", so a stored plain parameter becomes 2 and a stored percent
    // parameter 0.02; the empty text is the one that fails.
    window.fields.fill("2");
    window.Edit(c.badField) = "";
    try {
        acdrive::AcceptMotorData(window, data);
        ADD_FAILURE() << "no conversion error";
    } catch (const drive::ConversionError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(data.motorEntered);
    // Listed in Edit1 .. Edit13 order, so members[k - 1] is the parameter behind Edit k.
    const double acdrive::MotorParameters::*members[] = {
        &acdrive::MotorParameters::ratedPower,
        &acdrive::MotorParameters::ratedPhaseVoltage,
        &acdrive::MotorParameters::synchronousSpeed,
        &acdrive::MotorParameters::ratedSlip,
        &acdrive::MotorParameters::criticalSlip,
        &acdrive::MotorParameters::criticalTorque,
        &acdrive::MotorParameters::ratedEfficiency,
        &acdrive::MotorParameters::ratedPowerFactor,
        &acdrive::MotorParameters::magnetizingReactance,
        &acdrive::MotorParameters::statorResistance,
        &acdrive::MotorParameters::statorReactance,
        &acdrive::MotorParameters::rotorResistance,
        &acdrive::MotorParameters::rotorReactance,
    };
    for (int k = 1; k <= acdrive::kMotorFieldCount; ++k) {
        const auto member = members[k - 1];
        const bool stored = std::find(c.stored.begin(), c.stored.end(), k) != c.stored.end();
        // The percent fields are the ones divided by 100 on accept.
        const bool percent = k == 4 || k == 5 || k == 7;
        // With Edit7 emptied, for example, Edit8 is already stored as 2 because it is parsed
        // before Edit7, while Edit7's efficiency keeps the sample's value.
        EXPECT_EQ(data.motor.*member, stored ? (percent ? 0.02 : 2.0) : old.*member) << "Edit" << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MotorWindowAccept,
    ::testing::Values(AcceptCase { "empty_Edit6_stores_Edit1_to_Edit5", 6, { 1, 2, 3, 4, 5 },
                          "«» — не число (поле «Критический момент, Нм»)" },
        AcceptCase { "empty_Edit7_stores_Edit8_first", 7, { 1, 2, 3, 4, 5, 6, 8 },
            "«» — не число (поле «Коэффициент полезного действия, %»)" },
        // The label "Номинальный коэффициент мощности " is named without its trailing blank.
        AcceptCase { "empty_Edit8_keeps_Edit7", 8, { 1, 2, 3, 4, 5, 6 },
            "«» — не число (поле «Номинальный коэффициент мощности»)" }),
    [](const auto& test) { return std::string(test.param.name); });

// The second showing clears the flag that the accept set; cancelling keeps it cleared and drops
// the typed "99", so the stored power stays 13.
TEST(MotorWindow, CancelAfterActivationLeavesTheMotorNotEntered)
{
    AcWorkingData data = SampleData();
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    acdrive::AcceptMotorData(window, data);
    ASSERT_TRUE(data.motorEntered);
    acdrive::ShowMotorData(data, window);
    window.Edit(1) = "99";
    acdrive::CancelMotorData(data);
    EXPECT_FALSE(data.motorEntered);
    EXPECT_EQ(data.motor.ratedPower, 13);
}

// The answer "3" shows the window once for each step, and each showing's motor is copied into
// stepParameters at the current step: the callback writes 10 times the step, so step 1 gets 10 and
// step 3 gets 30.
TEST(MotorWindow, SpeedStepsCopyTheMotorOfEachShowing)
{
    AcWorkingData data = SampleData();
    FakeMotorDialog dialog([&] { data.motor.ratedPower = 10.0 * data.currentStep; });
    ScriptedPrompter prompter({ "3" });
    ASSERT_TRUE(acdrive::EnterSpeedSteps(data, prompter, dialog));
    EXPECT_EQ(prompter.questions()[0].text, "Введите количество скоростей");
    EXPECT_EQ(dialog.shown, 3);
    EXPECT_EQ(data.speedCount, 3);
    EXPECT_EQ(data.currentStep, 3);
    EXPECT_EQ(data.rotorType, 2);
    EXPECT_TRUE(data.multiSpeed);
    EXPECT_EQ(data.stepParameters[1].ratedPower, 10);
    EXPECT_EQ(data.stepParameters[3].ratedPower, 30);
    // The callback leaves the critical torque alone, so each step carries the sample's value.
    EXPECT_EQ(data.stepParameters[3].criticalTorque, 398);
    // The single-speed motor stays apart from the speeds.
    EXPECT_EQ(data.motor.ratedPower, 13);
}

// Each count here is refused with a notice, before any showing and before the rotor type, the
// multi-speed flag or the speed count change.
TEST(MotorWindow, SpeedCountOutsideOneToTenIsRefusedAndChangesNothing)
{
    for (const char* answer : { "0", "11", "-2" }) {
        AcWorkingData data = SampleData();
        data.speedCount = 2;
        FakeMotorDialog dialog([] {});
        ScriptedPrompter prompter({ answer });
        EXPECT_FALSE(acdrive::EnterSpeedSteps(data, prompter, dialog)) << answer;
        EXPECT_EQ(prompter.notices(), std::vector<std::string> { acdrive::kSpeedCountRefused });
        EXPECT_EQ(dialog.shown, 0);
        EXPECT_EQ(data.rotorType, 1);
        EXPECT_FALSE(data.multiSpeed);
        EXPECT_EQ(data.speedCount, 2);
    }
}

TEST(MotorWindow, SpeedCountThatIsNotWholeEntersNoSpeed)
{
    AcWorkingData data = SampleData();
    FakeMotorDialog dialog([] {});
    ScriptedPrompter prompter({ "2,5" });
    try {
        acdrive::EnterSpeedSteps(data, prompter, dialog);
        ADD_FAILURE() << "no conversion error";
    } catch (const drive::ConversionError& e) {
        EXPECT_STREQ(e.what(), "«2,5» — не целое число (ответ на вопрос «Введите количество скоростей»)");
    }
    // Unlike a refused count, a count that cannot be converted leaves the rotor type at 2 and the
    // multi-speed flag set, although no step was shown.
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(data.rotorType, 2);
    EXPECT_TRUE(data.multiSpeed);
}

} // namespace

namespace {

struct ImplausibleCase {
    const char* name;
    std::function<void(acdrive::MotorParameters&)> change;
    // The exact messages expected, in order; empty when every rule holds.
    std::vector<std::string> named;
};

void PrintTo(const ImplausibleCase& c, std::ostream* os)
{
    *os << c.name;
}

class MotorPlausibility : public ::testing::TestWithParam<ImplausibleCase> { };

// Each rule on the sample motor, at its bounds: what the program stores, shown as typed.
TEST_P(MotorPlausibility, NamesEachValueOutsidePhysicalSense)
{
    // The unchanged sample raises no message (first case), so each case's list holds only what its
    // change provokes.
    acdrive::MotorParameters motor = SampleData().motor;
    GetParam().change(motor);
    // The whole vector is compared, so a missing message, an extra one or a different order all
    // fail.
    EXPECT_EQ(acdrive::ImplausibleMotorValues(motor), GetParam().named);
}

using M = acdrive::MotorParameters;

// The messages show percent parameters times 100 with a comma decimal, so an efficiency of 1.5 is
// named as 150.
INSTANTIATE_TEST_SUITE_P(Cases, MotorPlausibility,
    ::testing::Values(ImplausibleCase { "sample_motor_makes_sense", [](M&) {}, {} },
        ImplausibleCase { "efficiency_and_power_factor_of_exactly_1_make_sense",
            [](M& m) {
                // 1 is the highest value the efficiency and the power factor may take.
                m.ratedEfficiency = 1;
                m.ratedPowerFactor = 1;
            },
            {} },
        ImplausibleCase { "efficiency_above_100_percent", [](M& m) { m.ratedEfficiency = 1.5; },
            { "Коэффициент полезного действия, % = 150: должен быть больше 0 и не больше 100" } },
        ImplausibleCase { "power_factor_of_0", [](M& m) { m.ratedPowerFactor = 0; },
            { "Номинальный коэффициент мощности = 0: должен быть больше 0 и не больше 1" } },
        ImplausibleCase { "slip_of_100_percent_is_no_slip_of_a_running_motor",
            [](M& m) {
                // A slip of 1 is 100 percent, outside both open ranges; the two slips are equal,
                // so the critical-below-rated message does not appear.
                m.ratedSlip = 1;
                m.criticalSlip = 1;
            },
            { "Номинальное скольжение, % = 100: должно быть больше 0 и меньше 100",
                "Критическое скольжение, % = 100: должно быть больше 0 и меньше 100" } },
        ImplausibleCase { "critical_slip_below_the_rated_slip", [](M& m) { m.criticalSlip = 0.05; },
            { "Критическое скольжение меньше номинального" } },
        ImplausibleCase { "negative_resistances_and_reactances",
            [](M& m) {
                // The values are named as typed, with a comma, so -0.25 shows as "-0,25".
                m.magnetizingReactance = -1;
                m.rotorReactance = -0.25;
            },
            { "Сопротивление цепи намагничивания, Ом = -1: не может быть отрицательным",
                "Прив. индуктивное сопротивление ротора, Ом = -0,25: не может быть отрицательным" } },
        ImplausibleCase { "zero_power_and_negative_speed",
            [](M& m) {
                // Zero power fails the greater-than-0 rule just as the negative speed does.
                m.ratedPower = 0;
                m.synchronousSpeed = -104.7;
            },
            { "Номинальная мощность, кВт = 0: должна быть больше 0",
                "Синхронная скорость, 1/с = -104,7: должна быть больше 0" } }),
    drivetest::CaseName());

} // namespace

namespace {

// A 315 kW two-pole motor's rotor resistance of 0,00266 Ohm shows as "0,003" in its 3-decimal
// field; accepting the window again without editing it must keep 0,00266 (the rounded text is
// +13 %), while an edited field takes the typed number and a loaded file its own values.
TEST(MotorWindow, UneditedFieldKeepsItsStoredPrecisionOnAcceptAgain)
{
    AcWorkingData data = SampleData();
    data.motor.rotorResistance = 0.00266;
    data.motor.statorResistance = 0.0041;
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    // In the 3-decimal field, 0.00266 rounds to "0,003" and 0.0041 to "0,004".
    EXPECT_EQ(window.Edit(12), "0,003");
    EXPECT_EQ(window.Edit(10), "0,004");
    window.Edit(10) = "0,005";
    acdrive::AcceptMotorData(window, data);
    EXPECT_DOUBLE_EQ(data.motor.rotorResistance, 0.00266);
    EXPECT_DOUBLE_EQ(data.motor.statorResistance, 0.005);
    // The untouched percent field also keeps its stored value, instead of a fraction recomputed
    // from "6,4".
    EXPECT_DOUBLE_EQ(data.motor.ratedSlip, 0.064);

    // Typing the shown text back after an edit is no edit: the exact value stays behind it.
    window.Edit(12) = "0,0031";
    // What decides is whether the text equals the text shown, not whether the field was ever
    // changed.
    window.Edit(12) = "0,003";
    acdrive::AcceptMotorData(window, data);
    EXPECT_DOUBLE_EQ(data.motor.rotorResistance, 0.00266);
}

TEST(MotorWindow, LoadedFieldsForgetTheExactValuesShownBefore)
{
    AcWorkingData data = SampleData();
    data.motor.rotorResistance = 0.00266;
    MotorWindowTexts window;
    acdrive::ShowMotorData(data, window);
    std::string bytes;
    // The 13 values in Edit order, written as one double each, with 0.003 where the window showed
    // "0,003".
    for (double v : { 13.0, 220.0, 104.7, 6.4, 36.5, 398.0, 83.5, 0.81, 16.62, 0.363, 0.635, 0.003, 0.831 })
        drive::AppendDouble(bytes, v);
    const std::string path = drivetest::ScratchDir() + "/precision.mot";
    drive::WriteFileAtomically(path, bytes);
    ScriptedPrompter prompter;
    ASSERT_EQ(acdrive::LoadMotorFileNamed(window, prompter, path), MotorLoad::Loaded);
    acdrive::AcceptMotorData(window, data);
    // The loaded text matches the earlier shown "0,003", yet the accept stores 0.003, so loading
    // drops the exact values kept from the showing.
    EXPECT_DOUBLE_EQ(data.motor.rotorResistance, 0.003);
}

} // namespace
