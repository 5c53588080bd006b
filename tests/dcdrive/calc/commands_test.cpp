#include "common/errors.h"
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/commands.h"
#include "tests/dcdrive/calc/systeminputs.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {

// The editor is shown until a count happened there, then the motor window until an acceptance
// got past its completeness check.
TEST(EnsureCalculationInputs, ShowsEachWindowUntilItsInputIsThere)
{
    dcdrive::DcWorkingData data;
    drive::ScriptedPrompter prompter;
    dctest::RecordingWindows windows;
    windows.onEditor = [&] {
        if (windows.editorShown == 2)
            data.tachoPointCount = 1;
    };
    windows.onMotorWindow = [&] { data.motorDataComplete = true; };
    dcdrive::EnsureCalculationInputs(data, prompter, windows);
    EXPECT_EQ(windows.editorShown, 2);
    EXPECT_EQ(windows.motorWindowShown, 1);
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string>({ "Вы не ввели параметры тахограммы", "Вы не ввели параметры тахограммы",
            "Вы не ввели параметры двигателя" }));

    dcdrive::EnsureCalculationInputs(data, prompter, windows);
    EXPECT_EQ(prompter.notices().size(), 3u);
}

using dcdrive::DcWorkingData;

// The example drive accepted as the editor and the motor window accept it.
DcWorkingData ExampleDrive(const dcdrive::DcMotorEdits& motor = dctest::Motor4kw())
{
    return dctest::AcceptedDrive(dctest::ForwardReverse("62,5"), motor);
}

// Runs the generator-motor calculation with the window's texts Rгс, Rвг, Lвг.
void RunGeneratorMotor(DcWorkingData data, const char* rvg = "100")
{
    const dcdrive::GeneratorMotorForm form = dctest::GeneratorInputs("1", rvg);
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    dcdrive::CalculateGeneratorMotor(form, data, prompter, memo, windows);
}

// Accepts the converter window's texts Eп, Rп and runs the calculation with Ki as typed.
void RunConverterMotor(DcWorkingData data, const char* ep, const char* rp = "1", const char* ki = "1,1")
{
    const dcdrive::ConverterMotorForm form = dctest::ConverterInputs(ep, rp);
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    if (!dcdrive::AcceptConverterInputs(form, data, prompter))
        return;
    dcdrive::CoefficientForm coefficients;
    coefficients.edit1 = ki;
    dcdrive::CalculateConverterMotor(coefficients, false, data, prompter, memo, windows);
}

using drivetest::ErrorCase;

class ErrorBoxText : public ::testing::TestWithParam<ErrorCase> { };

// What the error box of a window's command says: what went wrong and where.
TEST_P(ErrorBoxText, SaysWhatAndWhere)
{
    EXPECT_TRUE(drivetest::FailsWith(GetParam().command, GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorBoxText,
    ::testing::Values(ErrorCase { "editor_cell",
                          [] {
                              drive::TextGrid grid = dctest::GridWithPoints(dctest::ForwardReverse("62,5"));
                              grid.SetCell(4, 2, "150.0");
                              DcWorkingData data;
                              drive::ScriptedPrompter prompter;
                              dcdrive::AcceptTachogram(grid, data, prompter);
                          },
                          "«150.0» — не число (строка 4, столбец «Скорость, 1/c»)" },
        ErrorCase { "motor_field",
            [] {
                dcdrive::DcMotorEdits motor = dctest::Motor4kw();
                motor[5] = "0.12";
                DcWorkingData data;
                drive::ScriptedPrompter prompter;
                dctest::RecordingWindows windows;
                dcdrive::AcceptDcMotorData(motor, data, prompter, windows);
            },
            "«0.12» — не число (поле «Момент инерции суммарный Jc, кг*м*м»)" },
        ErrorCase { "generator_motor_field", [] { RunGeneratorMotor(ExampleDrive(), "100 Ом"); },
            "«100 Ом» — не число (поле «- генератора Rвг, Ом»)" },
        ErrorCase { "converter_motor_field", [] { RunConverterMotor(ExampleDrive(), ""); },
            "«» — не число (поле «Э.Д.С. ТП Еп, В»)" },
        ErrorCase { "coefficient_field", [] { RunConverterMotor(ExampleDrive(), "230", "1", "1.1"); },
            "«1.1» — не число (поле «Кi =»)" },
        // K = 1 and Мс = Mн = 4000 W / 160 1/s: the motor has no torque left to speed up, and the
        // transient time J·Δw / (K·Mн − Мс) of the first stretch divides by zero.
        ErrorCase { "fault_in_a_stretch",
            [] {
                dcdrive::DcMotorEdits motor = dctest::Motor4kw();
                motor[2] = "160";
                motor[8] = "1";
                motor[9] = "25";
                RunGeneratorMotor(dctest::AcceptedDrive(
                    { { "10", "150" }, { "20", "150" }, { "30", "0" }, { "60", "0" } }, motor));
            },
            "Деление на ноль, участок №1" },
        // Rя = 0 and Rп = 0: the stiffness c² / R of the constants, before the first stretch.
        ErrorCase { "fault_before_the_stretches",
            [] {
                dcdrive::DcMotorEdits motor = dctest::Motor4kw();
                motor[3] = "0,0";
                RunConverterMotor(ExampleDrive(motor), "230", "0");
            },
            "Деление на ноль" },
        // B = 0: Σ B·t is 0 and the heating current, after the last stretch, divides by it.
        ErrorCase { "fault_after_the_stretches",
            [] {
                dcdrive::DcMotorEdits motor = dctest::Motor4kw();
                motor[7] = "0,0";
                RunGeneratorMotor(ExampleDrive(motor));
            },
            "Деление на ноль" }),
    drivetest::CaseName());
// Writes the grid's rows 1 .. 31 as a ".tah" file in a scratch folder; its name.
std::string SavedDiagram(const drive::TextGrid& grid)
{
    drive::FixedFileDialogs dialogs;
    dialogs.saveName = drivetest::ScratchDir() + "/diagram.tah";
    drive::ScriptedPrompter prompter;
    EXPECT_TRUE(dcdrive::SaveTachoFile(grid, dialogs, prompter));
    return *dialogs.saveName;
}

// The main window's load accepts what it loads: the calculations walk the loaded points, and
// the chart shows them.
TEST(LoadDiagramIntoMain, AcceptsTheLoadedDiagram)
{
    dcdrive::DcWorkingData data;
    drive::ScriptedPrompter prompter;
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    drive::FixedFileDialogs dialogs;
    dialogs.openName = drivetest::DataPath("dc-forward-reverse-pause-10s.tah");
    const dcdrive::MainDiagramLoad loaded = dcdrive::LoadDiagramIntoMain(grid, data, dialogs, prompter);
    EXPECT_EQ(loaded.load, drive::DiagramLoad::Loaded);
    EXPECT_TRUE(loaded.accepted);
    EXPECT_EQ(data.tachoPointCount, 10);
    EXPECT_EQ(data.tachoMaxSpeed, 150);
    EXPECT_EQ(data.tachoTime[9], 37.5);
    EXPECT_EQ(data.tachoSpeed[6], -100);
    ASSERT_EQ(loaded.chart.points.size(), 10u);
    EXPECT_EQ(loaded.chart.points[1].speed, 150);
    EXPECT_EQ(grid.Cell(2, 2), "150");
    EXPECT_TRUE(prompter.notices().empty());
}

// A diagram the time check refuses, a file that cannot be read whole and a cancelled dialog
// leave the accepted diagram, count included, as it was; the chart shows that diagram.
TEST(LoadDiagramIntoMain, WhatIsNotAcceptedLeavesTheAcceptedDiagram)
{
    const std::string equalTimes = SavedDiagram(
        dctest::GridWithPoints({ { "2", "100" }, { "4", "100" }, { "4", "0" }, { "9", "0" } }));
    struct Case {
        const char* name;
        std::optional<std::string> file;
        drive::DiagramLoad load;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        { "equal adjacent times", equalTimes, drive::DiagramLoad::Loaded,
            { "У вас одному и томуже времени соответствуют 2 точки тахограммы ( 3 и 4 )" } },
        { "file ending inside a row", drivetest::DataPath("ends-inside-row-2.tah"),
            drive::DiagramLoad::ReadError, { "Произошла ошибка при чтении файла" } },
        { "dialog cancelled", std::nullopt, drive::DiagramLoad::Cancelled, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing accepted yet: the count stays 0, so the entry checks still ask for a diagram.
        dcdrive::DcWorkingData fresh;
        drive::ScriptedPrompter prompter;
        drive::TextGrid grid = dcdrive::MakeTachoGrid();
        drive::FixedFileDialogs dialogs;
        dialogs.openName = c.file;
        dcdrive::MainDiagramLoad loaded = dcdrive::LoadDiagramIntoMain(grid, fresh, dialogs, prompter);
        EXPECT_EQ(loaded.load, c.load);
        EXPECT_FALSE(loaded.accepted);
        EXPECT_EQ(fresh.tachoPointCount, 0);
        EXPECT_TRUE(loaded.chart.points.empty());
        EXPECT_EQ(prompter.notices(), c.notices);

        // A diagram accepted before stays the one calculated and shown.
        dcdrive::DcWorkingData data = dctest::AcceptedDrive(
            { { "1,5", "150" }, { "11,5", "150" }, { "13,5", "0" } }, dctest::Motor4kw());
        grid = dcdrive::MakeTachoGrid();
        loaded = dcdrive::LoadDiagramIntoMain(grid, data, dialogs, prompter);
        EXPECT_FALSE(loaded.accepted);
        EXPECT_EQ(data.tachoPointCount, 4);
        EXPECT_EQ(data.tachoMaxSpeed, 150);
        EXPECT_TRUE(data.tachoTimesValid);
        EXPECT_EQ(data.tachoTime[3], 13.5);
        ASSERT_EQ(loaded.chart.points.size(), 4u);
        EXPECT_EQ(loaded.chart.points[3].time, 13.5);
    }
}

// A value of the file that is not a number (a NaN speed in row 3) stops the accept with the
// conversion error; the count it had made is undone. A cell beyond the file's rows is cleared by
// the load, so it can no longer stop it.
TEST(LoadDiagramIntoMain, ACellThatIsNotANumberLeavesTheCount)
{
    dcdrive::DcWorkingData data;
    drive::ScriptedPrompter prompter;
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    grid.SetCell(35, 2, "x");
    EXPECT_THROW(dcdrive::LoadDiagramIntoMainNamed(
                     grid, data, prompter, drivetest::DataPath("speed-nan-in-row-3.tah")),
        drive::ConversionError);
    EXPECT_EQ(data.tachoPointCount, 0);
    EXPECT_EQ(grid.Cell(2, 2), "98");
    EXPECT_EQ(grid.Cell(35, 2), "0");
}

// The named load, for files named when the program starts, does the same without the dialog.
TEST(LoadDiagramIntoMain, NamedFileIsAcceptedLikeTheChosenOne)
{
    dcdrive::DcWorkingData data;
    drive::ScriptedPrompter prompter;
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    const dcdrive::MainDiagramLoad loaded = dcdrive::LoadDiagramIntoMainNamed(
        grid, data, prompter, drivetest::DataPath("dc-forward-reverse-pause-10s.tah"));
    EXPECT_TRUE(loaded.accepted);
    EXPECT_EQ(data.tachoPointCount, 10);

    const dcdrive::MainDiagramLoad missing
        = dcdrive::LoadDiagramIntoMainNamed(grid, data, prompter, drivetest::ScratchDir() + "/missing.tah");
    EXPECT_EQ(missing.load, drive::DiagramLoad::CannotOpen);
    EXPECT_FALSE(missing.accepted);
    EXPECT_EQ(data.tachoPointCount, 10);
}

// A file opened by name goes to the load of its type: a ".tah" into the editor's grid, accepted
// as the main window's load accepts it, a ".dpt" into the motor window's edits, and the window
// is shown for the user to accept them; a file that cannot be opened or of another type changes
// nothing but a message.
TEST(OpenFileNamed, GoesToTheLoadOfItsType)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string missing = dir + "/missing.dpt";
    const std::string acMotor = dir + "/motor.mot";
    struct Case {
        std::string name;
        drive::DocumentOpen open;
        const char* speed2; // grid: speed of row 2
        const char* edit1; // motor window: Uн
        int motorShown;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        { drivetest::DataPath("dc-forward-reverse-pause-10s.tah"), drive::DocumentOpen::Read, "150", "0", 0,
            {} },
        { drivetest::DataPath("dc-motor-4kw-220v.dpt"), drive::DocumentOpen::Read, "0", "220", 1, {} },
        { missing, drive::DocumentOpen::CannotOpen, "0", "0", 0,
            { " Ошибка при попытке открытия файла " + missing } },
        { acMotor, drive::DocumentOpen::Refused, "0", "0", 0, { dcdrive::NotOurFileMessage(acMotor) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive::TextGrid grid = dcdrive::MakeTachoGrid();
        dcdrive::DcMotorEdits edits = dcdrive::MakeMotorEdits();
        drive::ScriptedPrompter prompter;
        dctest::RecordingWindows windows;
        dcdrive::DcWorkingData data;
        const dcdrive::FileOpenResult result
            = dcdrive::OpenFileNamed(c.name, grid, edits, data, prompter, windows);
        EXPECT_EQ(result.open, c.open);
        EXPECT_EQ(grid.Cell(2, 2), c.speed2);
        const bool accepted = std::string(c.speed2) == "150";
        EXPECT_EQ(result.diagram.accepted, accepted);
        EXPECT_EQ(data.tachoSpeed[1], accepted ? 150 : 0);
        EXPECT_EQ(result.diagram.chart.points.size(), accepted ? 10u : 0u);
        EXPECT_EQ(edits[0], c.edit1);
        EXPECT_EQ(windows.motorWindowShown, c.motorShown);
        EXPECT_EQ(windows.editorShown, 0);
        EXPECT_EQ(prompter.notices(), c.notices);
    }
}

} // namespace
