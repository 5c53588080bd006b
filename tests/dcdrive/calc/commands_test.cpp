#include "common/errors.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/commands.h"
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

// A cell beyond the file's rows that is not a number stops the accept with the conversion
// error; the count it had made is undone.
TEST(LoadDiagramIntoMain, ACellThatIsNotANumberLeavesTheCount)
{
    dcdrive::DcWorkingData data;
    drive::ScriptedPrompter prompter;
    drive::TextGrid grid = dcdrive::MakeTachoGrid();
    grid.SetCell(35, 2, "x");
    EXPECT_THROW(dcdrive::LoadDiagramIntoMainNamed(
                     grid, data, prompter, drivetest::DataPath("dc-forward-reverse-pause-10s.tah")),
        drive::ConversionError);
    EXPECT_EQ(data.tachoPointCount, 0);
    EXPECT_EQ(grid.Cell(2, 2), "150");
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

} // namespace
