#include "acdrive/calc/commands.h"
#include "common/errors.h"
#include "common/filedialogs.h"
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "tests/acdrive/calc/calctesting.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using acdrive::AcCommand;
using acdrive::AcWorkingData;
using acdrive::CalculationMenu;
using acdrive::DisabledReason;
using acdrive::MotorFields;

// The motor window as the desktop program runs it: activated with the fields it is asked for,
// then accepted (through the core accept with its menu update) or cancelled.
class MotorWindowStub : public acdrive::MotorDialog {
public:
    MotorWindowStub(AcWorkingData& data, CalculationMenu& menu, bool accept)
        : data_(data)
        , menu_(menu)
        , accept_(accept)
    {
    }

    void ShowModal(MotorFields fields) override
    {
        ++shown;
        acdrive::ShowMotorData(data_, texts, fields);
        if (accept_)
            acdrive::AcceptMotorWindow(texts, data_, menu_, prompter);
    }

    acdrive::MotorWindowTexts texts;
    drive::ScriptedPrompter prompter; // the notices the window shows
    int shown = 0;

private:
    AcWorkingData& data_;
    CalculationMenu& menu_;
    bool accept_;
};

constexpr CalculationMenu kAllOff {};
constexpr CalculationMenu kWoundRotorMethods = { false, false, false, true, true, true, false };
constexpr CalculationMenu kCageRotorMethods = { false, true, true, true, false, false, false };
constexpr CalculationMenu kMultiSpeedOnly = { false, false, false, false, false, false, true };

// Right after start: choosing a rotor and accepting enables the methods of that rotor, even
// before any diagram has been entered; cancelling enables nothing.
TEST(DataCommands, SingleSpeedMotorAcceptEnablesTheMethodsOfItsRotor)
{
    struct Case {
        int rotorType;
        bool accept;
        CalculationMenu menu;
    };
    for (const Case c : { Case { 1, true, kWoundRotorMethods }, Case { 2, true, kCageRotorMethods },
             Case { 1, false, kAllOff } }) {
        AcWorkingData data;
        CalculationMenu menu {};
        MotorWindowStub window(data, menu, c.accept);
        acdrive::SingleSpeedMotorCommand(c.rotorType, data, window, menu);
        EXPECT_EQ(data.rotorType, c.rotorType);
        EXPECT_FALSE(data.multiSpeed);
        EXPECT_EQ(data.motorEntered, c.accept);
        EXPECT_EQ(menu, c.menu);
    }
}

// The update after the single-speed motor and diagram commands waits until both the motor and
// the diagram are entered, then follows the rotor type.
TEST(DataCommands, MenuUpdateWaitsForBothEntries)
{
    AcWorkingData data;
    data.rotorType = 2;
    CalculationMenu menu = kWoundRotorMethods;
    data.motorEntered = true;
    acdrive::UpdateMenuWhenEntered(data, menu);
    EXPECT_EQ(menu, kWoundRotorMethods);
    data.diagramEntered = true;
    acdrive::UpdateMenuWhenEntered(data, menu);
    EXPECT_EQ(menu, kCageRotorMethods);
}

TEST(DataCommands, MultiSpeedMotorEnablesOnlyTheMultiSpeedMethod)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kWoundRotorMethods;
    MotorWindowStub window(data, menu, false);
    drive::ScriptedPrompter prompter({ "2" });
    acdrive::MultiSpeedMotorCommand(data, prompter, window, menu);
    EXPECT_EQ(data.speedCount, 2);
    EXPECT_EQ(window.shown, 2);
    EXPECT_EQ(menu, kMultiSpeedOnly);
}

// The number of speeds cancelled: the rotor, the motor kind and the menu stay as they were.
TEST(DataCommands, CancelledSpeedCountChangesNothing)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kWoundRotorMethods;
    MotorWindowStub window(data, menu, true);
    drive::ScriptedPrompter prompter({ drive::kCancelAnswer });
    EXPECT_THROW(acdrive::MultiSpeedMotorCommand(data, prompter, window, menu), drive::PromptCancelled);
    EXPECT_EQ(data.rotorType, 1);
    EXPECT_FALSE(data.multiSpeed);
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(menu, kWoundRotorMethods);
}

TEST(DataCommands, RefusedSpeedCountLeavesTheMenu)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kAllOff;
    MotorWindowStub window(data, menu, true);
    drive::ScriptedPrompter prompter({ "12" });
    acdrive::MultiSpeedMotorCommand(data, prompter, window, menu);
    EXPECT_EQ(menu, kAllOff);
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(prompter.notices(), std::vector<std::string> { acdrive::kSpeedCountRefused });
}

// A field that is not a number ends the accept before the menu update: the window stays open
// and the menu keeps its state.
TEST(DataCommands, MotorAcceptWithABadFieldLeavesTheMenu)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kAllOff;
    acdrive::MotorWindowTexts texts;
    texts.Edit(3) = "1.5";
    drive::ScriptedPrompter prompter;
    EXPECT_THROW(acdrive::AcceptMotorWindow(texts, data, menu, prompter), drive::ConversionError);
    EXPECT_FALSE(data.motorEntered);
    EXPECT_EQ(menu, kAllOff);
    EXPECT_TRUE(prompter.notices().empty());
}

// Values outside physical sense are accepted as typed, and named in one notice after the accept.
TEST(DataCommands, MotorAcceptNamesValuesOutsidePhysicalSenseInOneNotice)
{
    AcWorkingData data;
    data.rotorType = 1;
    CalculationMenu menu = kAllOff;
    acdrive::MotorWindowTexts texts;
    const char* sample[] = { "13", "220", "104,7", "6,4", "36,5", "398", "83,5", "0,81", "16,62", "0,363",
        "0,635", "0,597", "0,831" };
    for (int k = 1; k <= acdrive::kMotorFieldCount; ++k)
        texts.Edit(k) = sample[k - 1];
    drive::ScriptedPrompter prompter;
    // The sample motor makes physical sense, but its circuit is off its nameplate by over 10 %
    // in three figures (by hand: 25,8 / 29,1 A, 13 876 / 15 569 W, 352,4 / 398 N*m).
    const std::string offNameplate
        = "Схема замещения расходится с паспортными данными двигателя более чем на "
          "10 %: ток статора -11,4 %; потребляемая мощность -10,9 %; критический "
          "момент -11,5 %";
    EXPECT_EQ(
        acdrive::AcceptMotorWindow(texts, data, menu, prompter), std::vector<std::string> { offNameplate });
    EXPECT_EQ(prompter.notices(), std::vector<std::string> { offNameplate });

    // A negative R2' leaves the circuit unchecked: only the values outside sense are named.
    texts.Edit(7) = "150";
    texts.Edit(12) = "-0,5";
    const std::vector<std::string> named = acdrive::AcceptMotorWindow(texts, data, menu, prompter);
    EXPECT_TRUE(data.motorEntered);
    EXPECT_EQ(data.motor.ratedEfficiency, 1.5);
    EXPECT_EQ(menu, kWoundRotorMethods);
    EXPECT_EQ(named,
        (std::vector<std::string> {
            "Коэффициент полезного действия, % = 150: должен быть больше 0 и не больше 100",
            "Прив. активное сопротивление ротора, Ом = -0,5: не может быть отрицательным" }));
    EXPECT_EQ(prompter.notices(),
        (std::vector<std::string> { offNameplate,
            "Параметры двигателя вне физического смысла:\r" + named[0] + "\r" + named[1]
                + "\rРасчет будет выполнен с этими значениями." }));
}

TEST(DataCommands, SampleDriveEnablesTheWoundRotorMethods)
{
    AcWorkingData data;
    CalculationMenu menu = kMultiSpeedOnly;
    acdrive::UseSampleDrive(data, menu);
    EXPECT_TRUE(data.diagramEntered);
    EXPECT_TRUE(data.motorEntered);
    EXPECT_EQ(menu, kWoundRotorMethods);
}

// The main window's motor-load button: the values read reach the fields the user then sees
// (13 kW in Edit1), while a cancelled dialog leaves the activation to refill them from the
// data set (0 in its fixed format); accepting them updates the menu.
TEST(DataCommands, MotorLoadShowsTheValuesReadInTheWindow)
{
    for (const bool cancelled : { false, true }) {
        AcWorkingData data;
        data.rotorType = 1;
        CalculationMenu menu {};
        MotorWindowStub window(data, menu, true);
        drive::FixedFileDialogs dialogs;
        if (!cancelled)
            dialogs.openName = drivetest::DataPath("sample-motor.mot");
        drive::ScriptedPrompter prompter;
        const acdrive::MotorLoad load
            = acdrive::LoadMotorFileAndShow(window.texts, dialogs, prompter, window);
        EXPECT_EQ(load, cancelled ? acdrive::MotorLoad::Cancelled : acdrive::MotorLoad::Loaded);
        EXPECT_EQ(window.shown, 1);
        EXPECT_EQ(window.texts.Edit(1), cancelled ? "0,000" : "13");
        EXPECT_EQ(data.motor.ratedPower, cancelled ? 0 : 13);
        EXPECT_EQ(menu, kWoundRotorMethods);
    }
}

// The main window's diagram load reads the grid and counts its points (the file's four); a
// cancelled dialog changes nothing.
TEST(DataCommands, DiagramLoadCountsThePointsAndACancelledDialogChangesNothing)
{
    for (const bool cancelled : { false, true }) {
        drive::TextGrid grid = acdrive::NewDiagramGrid();
        grid.SetCell(3, acdrive::kSpeedColumn, "1.5"); // a bad cell the read would stop at
        drive::FixedFileDialogs dialogs;
        if (!cancelled)
            dialogs.openName = drivetest::DataPath("sample-four-points.tah");
        drive::ScriptedPrompter prompter;
        AcWorkingData data;
        data.pointCount = 9;
        const acdrive::DiagramLoadResult result = acdrive::LoadDiagramCommand(grid, data, dialogs, prompter);
        EXPECT_EQ(result.load, cancelled ? drive::DiagramLoad::Cancelled : drive::DiagramLoad::Loaded);
        EXPECT_TRUE(result.gridRead);
        EXPECT_EQ(data.pointCount, cancelled ? 9 : 4);
        EXPECT_EQ(data.diagramEntered, !cancelled);
        EXPECT_EQ(data.tachoPoints[2].speed, cancelled ? 0 : 98);
        EXPECT_EQ(grid.Cell(3, acdrive::kSpeedColumn), cancelled ? "1.5" : "98");
    }
}

// How the data set and the menu were reached, through the program's own commands.
enum class SetUp {
    Nothing, // right after start
    RotorWithoutDiagram, // motor entered and the wound rotor chosen, no load diagram
    WoundRotorSample, // the sample tool button
    CageSample, // the sample, then the squirrel-cage rotor chosen
    TwoSpeedSample, // the sample, then a two-speed motor described
    NoRotorType, // diagram and motor entered, no rotor type chosen
};

void Reach(SetUp setUp, AcWorkingData& data, CalculationMenu& menu)
{
    switch (setUp) {
    case SetUp::Nothing:
        break;
    case SetUp::RotorWithoutDiagram:
        data.rotorType = 1;
        data.motorEntered = true;
        acdrive::UpdateMenuWhenEntered(data, menu);
        break;
    case SetUp::WoundRotorSample:
        acdrive::UseSampleDrive(data, menu);
        break;
    case SetUp::CageSample:
        acdrive::UseSampleDrive(data, menu);
        data.rotorType = 2;
        acdrive::UpdateMenuWhenEntered(data, menu);
        break;
    case SetUp::TwoSpeedSample:
        acdrive::UseSampleDrive(data, menu);
        data.multiSpeed = true;
        data.speedCount = 2;
        menu = acdrive::UpdateCalculationMenu(data, menu);
        break;
    case SetUp::NoRotorType:
        data.motorEntered = true;
        data.diagramEntered = true;
        acdrive::UpdateMenuWhenEntered(data, menu);
        break;
    }
}

struct ReasonCase {
    const char* name;
    SetUp setUp;
    AcCommand command;
    DisabledReason reason;
};

class DisabledReasonTable : public ::testing::TestWithParam<ReasonCase> { };

TEST_P(DisabledReasonTable, NamesWhatKeepsTheItemDisabled)
{
    AcWorkingData data;
    CalculationMenu menu {};
    Reach(GetParam().setUp, data, menu);
    const DisabledReason reason = acdrive::CalculationDisabledReason(GetParam().command, data, menu);
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(reason == DisabledReason::None, menu[static_cast<std::size_t>(GetParam().command)]);
}

INSTANTIATE_TEST_SUITE_P(Table, DisabledReasonTable,
    ::testing::Values(
        ReasonCase { "enabled_item", SetUp::WoundRotorSample, AcCommand::Rheostat, DisabledReason::None },
        ReasonCase { "nothing_entered", SetUp::Nothing, AcCommand::Pulse, DisabledReason::NotEntered },
        ReasonCase { "no_diagram_for_a_suited_method", SetUp::RotorWithoutDiagram, AcCommand::Rheostat,
            DisabledReason::NotEntered },
        ReasonCase { "mains_for_a_wound_rotor", SetUp::WoundRotorSample, AcCommand::Mains,
            DisabledReason::WoundRotor },
        ReasonCase { "multispeed_for_a_wound_rotor", SetUp::WoundRotorSample, AcCommand::MultiSpeed,
            DisabledReason::WoundRotor },
        ReasonCase {
            "pulse_for_a_squirrel_cage", SetUp::CageSample, AcCommand::Pulse, DisabledReason::SquirrelCage },
        ReasonCase { "single_speed_method_for_two_speeds", SetUp::TwoSpeedSample, AcCommand::Rheostat,
            DisabledReason::MultiSpeedMotor },
        ReasonCase {
            "no_rotor_type_chosen", SetUp::NoRotorType, AcCommand::Rheostat, DisabledReason::NoRotorType }),
    drivetest::CaseName());

// The status bar says why the disabled items are disabled, grouped by reason in the menu's order.
struct StatusCase {
    SetUp setUp;
    const char* status;
};

const StatusCase kStatusCases[] = {
    { SetUp::Nothing,
        "Расчеты недоступны: не введены данные двигателя или нагрузочная диаграмма (меню «Данные»)" },
    { SetUp::NoRotorType,
        "Расчеты недоступны: не выбран тип ротора: выберите его в «Данные → Двигатель → односкоростной»" },
    { SetUp::WoundRotorSample,
        "Недоступно: «Сеть - АД», «ПЧ - АД», «Многоск. АД» — способ не подходит для двигателя с фазным "
        "ротором" },
    { SetUp::TwoSpeedSample,
        "Недоступно: «Сеть - АД», «ПЧ - АД», «ТРН - АД», «РСР», «ИРР» — введен многоскоростной двигатель: "
        "для него только расчет «Многоск. АД»" },
};

TEST(DataCommands, MenuStatusSaysWhyTheItemsAreDisabled)
{
    for (const StatusCase& c : kStatusCases) {
        AcWorkingData data;
        CalculationMenu menu {};
        Reach(c.setUp, data, menu);
        EXPECT_EQ(acdrive::CalculationMenuStatus(data, menu), c.status);
    }
}

// A save refused for a cell that is not a number says that the file was not written, and which
// cell is at fault; no file is left.
TEST(DataCommands, EditorSaveWithABadCellSaysTheFileWasNotWritten)
{
    const std::string dir = drivetest::ScratchDir();
    drive::TextGrid grid = acdrive::NewDiagramGrid();
    grid.SetCell(4, acdrive::kInertiaColumn, "0.5");
    drive::FixedFileDialogs dialogs;
    dialogs.saveName = dir + "/cycle";
    drive::ScriptedPrompter prompter;
    EXPECT_FALSE(acdrive::SaveDiagramGrid(grid, dialogs, prompter));
    EXPECT_EQ(prompter.notices(),
        std::vector<std::string> { "Не могу сохранить фаил: " + dir
            + "/cycle.tah\r«0.5» — не число (строка 4, столбец «Момент инерции, кг-м:^2»)" });
    EXPECT_FALSE(std::filesystem::exists(dir + "/cycle.tah"));
}

// Runs `command` on the sample drive with the scripted answers.
void RunOnSample(AcCommand command, const std::vector<std::string>& answers,
    const std::function<void(AcWorkingData&)>& change = {})
{
    AcWorkingData data;
    CalculationMenu menu {};
    acdrive::UseSampleDrive(data, menu);
    if (change)
        change(data);
    drive::ScriptedPrompter prompter({ answers.begin(), answers.end() });
    drive::LineBuffer pane;
    acdrive::RunCalculationCommand(command, data, prompter, pane);
}

using drivetest::ErrorCase;

class ErrorBoxText : public ::testing::TestWithParam<ErrorCase> { };

// What the error box of a window's command says: what went wrong and where.
TEST_P(ErrorBoxText, SaysWhatAndWhere)
{
    EXPECT_TRUE(drivetest::FailsWith(GetParam().command, GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorBoxText,
    ::testing::Values(ErrorCase { "editor_cell_read",
                          [] {
                              drive::TextGrid grid = acdrive::NewDiagramGrid();
                              grid.SetCell(4, acdrive::kInertiaColumn, "0.5");
                              grid.SetCell(5, acdrive::kTimeColumn, "1,5x");
                              acdrive::ThrowFirstBadCell(grid);
                          },
                          "«0.5» — не число (строка 4, столбец «Момент инерции, кг-м:^2»)" },
        ErrorCase { "motor_field",
            [] {
                AcWorkingData data;
                CalculationMenu menu {};
                acdrive::MotorWindowTexts texts;
                texts.Edit(3) = "1.5";
                drive::ScriptedPrompter prompter;
                acdrive::AcceptMotorWindow(texts, data, menu, prompter);
            },
            "«1.5» — не число (поле «Синхронная скорость, 1/с»)" },
        ErrorCase { "answer_to_a_calculation",
            [] {
                RunOnSample(AcCommand::Rheostat, { "0", "1", "1.5" });
            },
            "«1.5» — не число (ответ на вопрос «Участок №2»)" },
        ErrorCase { "number_of_speeds",
            [] {
                AcWorkingData data;
                CalculationMenu menu {};
                MotorWindowStub window(data, menu, true);
                drive::ScriptedPrompter prompter({ "2,5" });
                acdrive::MultiSpeedMotorCommand(data, prompter, window, menu);
            },
            "«2,5» — не целое число (ответ на вопрос «Введите количество скоростей»)" },
        // The steady run of stretch 2 made to take no time: P1 = 0 / 0 there.
        ErrorCase { "fault_in_a_stretch",
            [] {
                RunOnSample(AcCommand::Rheostat, { "0", "1", "0" },
                    [](AcWorkingData& d) { d.tachoPoints[3].time = d.tachoPoints[2].time; });
            },
            "Недопустимая операция: корень или логарифм отрицательного числа либо 0/0, участок №2" },
        // Zero reactances: the motor's dynamic-braking ratio, before the first stretch.
        ErrorCase { "fault_before_the_stretches",
            [] {
                RunOnSample(AcCommand::Pulse, { "2", "2" }, [](AcWorkingData& d) {
                    d.motor.magnetizingReactance = 0;
                    d.motor.rotorReactance = 0;
                });
            },
            "Деление на ноль" }),
    drivetest::CaseName());

struct CancelCase {
    const char* name;
    AcCommand command;
    AcWorkingData (*data)();
    std::vector<std::string> answers; // every question of a whole run on the sample
};

class CancelledQuestion : public ::testing::TestWithParam<CancelCase> { };

// "Отмена" at any question of a run ends it at once: the cancel passes out of the command,
// nothing is printed or filed, and no later question is asked; every stretch keeps either the
// figures this run gave it before the cancel or what it held before the run.
TEST_P(CancelledQuestion, EndsTheRunWithoutReportAndKeepsTheStretchesComputed)
{
    const CancelCase& c = GetParam();
    AcWorkingData whole = c.data();
    drive::ScriptedPrompter all({ c.answers.begin(), c.answers.end() });
    drive::LineBuffer wholePane;
    acdrive::RunCalculationCommand(c.command, whole, all, wholePane);
    ASSERT_EQ(all.questions().size(), c.answers.size());
    ASSERT_FALSE(wholePane.lines().empty());

    for (std::size_t at = 0; at < c.answers.size(); ++at) {
        AcWorkingData d = c.data();
        const AcWorkingData before = d;
        std::deque<std::string> answers(c.answers.begin(), c.answers.begin() + static_cast<long>(at));
        answers.push_back(drive::kCancelAnswer);
        drive::ScriptedPrompter p(answers);
        drive::LineBuffer pane;
        EXPECT_THROW(acdrive::RunCalculationCommand(c.command, d, p, pane), drive::PromptCancelled) << at;
        EXPECT_EQ(p.questions().size(), at + 1);
        EXPECT_TRUE(pane.lines().empty()) << at;
        const int m = static_cast<int>(c.command);
        EXPECT_EQ(d.methodResults[m].rows, before.methodResults[m].rows) << at;
        for (int i = 1; i < d.pointCount; ++i) {
            const double e = d.stretchEfficiency[i];
            EXPECT_TRUE(e == whole.stretchEfficiency[i] || e == before.stretchEfficiency[i])
                << at << ", " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CancelledQuestion,
    ::testing::Values(CancelCase { "mains", AcCommand::Mains, actest::CageSample, { "2" } },
        CancelCase { "frequency", AcCommand::Frequency, actest::CageSample, { "", "2", "2", "1" } },
        CancelCase { "voltage_regulator", AcCommand::VoltageRegulator, actest::WoundRotorSample,
            { "2", "0,95", "0" } },
        CancelCase { "rheostat", AcCommand::Rheostat, actest::WoundRotorSample, { "0", "1", "0", "2", "0" } },
        CancelCase { "pulse", AcCommand::Pulse, actest::WoundRotorSample, { "2", "2", "1", "100" } },
        CancelCase { "multispeed", AcCommand::MultiSpeed, actest::TwoSpeedSample, { "1", "10" } }),
    drivetest::CaseName());

// A file opened by name goes to the load of its type: a ".tah" into the grid and the data set
// as the diagram load command does, a ".mot" into the motor window shown for the user to
// accept; a file that cannot be opened or of another type changes nothing but a message.
TEST(DataCommands, FileOpenedByNameGoesToTheLoadOfItsType)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string missing = dir + "/missing.tah";
    const std::string dcMotor = dir + "/motor.dpt";
    struct Case {
        std::string name;
        drive::DocumentOpen open;
        int motorShown;
        const char* edit1; // Edit1 of the motor window when it was shown
        double speed2; // data set: speed of point 2
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        { drivetest::DataPath("sample-four-points.tah"), drive::DocumentOpen::Read, 0, "", 98, {} },
        { drivetest::DataPath("sample-motor.mot"), drive::DocumentOpen::Read, 1, "13", 0, {} },
        { drivetest::DataPath("short-by-four-bytes.mot"), drive::DocumentOpen::ReadInPart, 1, "0,000", 0,
            { "Произошла ошибка при чтении файла" } },
        { missing, drive::DocumentOpen::CannotOpen, 0, "", 0, { "Не могу открыть фаил: " + missing } },
        { dcMotor, drive::DocumentOpen::Refused, 0, "", 0, { acdrive::NotOurFileMessage(dcMotor) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcWorkingData data;
        data.pointCount = 4;
        CalculationMenu menu {};
        MotorWindowStub window(data, menu, false);
        drive::TextGrid grid = acdrive::NewDiagramGrid();
        drive::ScriptedPrompter prompter;
        const acdrive::FileOpenResult result
            = acdrive::OpenFileNamed(c.name, grid, window.texts, data, prompter, window);
        EXPECT_EQ(result.open, c.open);
        EXPECT_TRUE(result.gridRead);
        EXPECT_EQ(window.shown, c.motorShown);
        if (c.motorShown) {
            EXPECT_EQ(window.texts.Edit(1), c.edit1);
        }
        EXPECT_EQ(data.tachoPoints[2].speed, c.speed2);
        EXPECT_EQ(grid.Cell(2, 2), c.speed2 == 0 ? "0" : "98");
        EXPECT_EQ(data.diagramEntered, c.speed2 != 0);
        EXPECT_EQ(data.pointCount, 4);
        EXPECT_EQ(prompter.notices(), c.notices);
    }
    EXPECT_EQ(acdrive::NotOurFileMessage("/a/b.dpt"),
        "Файл /a/b.dpt не открыт:\rпрограмма читает файлы тахограмм (.tah)\rи параметров двигателя (.mot)");
}

} // namespace
