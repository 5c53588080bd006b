#include "common/errors.h"
#include "common/linesink.h"
#include "common/scriptedprompter.h"
#include "dcdrive/calc/commands.h"
#include "tests/dcdrive/dcsetup.h"
#include "tests/support/testsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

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
    dcdrive::GeneratorMotorForm form;
    form.edit1 = "1";
    form.edit2 = rvg;
    form.edit3 = "20";
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    dcdrive::CalculateGeneratorMotor(form, data, prompter, memo, windows);
}

// Accepts the converter window's texts Eп, Rп and runs the calculation with Ki as typed.
void RunConverterMotor(DcWorkingData data, const char* ep, const char* rp = "1", const char* ki = "1,1")
{
    dcdrive::ConverterMotorForm form;
    form.edit16 = ep;
    form.edit17 = rp;
    form.edit18 = "40";
    drive::ScriptedPrompter prompter;
    drive::LineBuffer memo;
    dctest::RecordingWindows windows;
    if (!dcdrive::AcceptConverterInputs(form, data, prompter))
        return;
    dcdrive::CoefficientForm coefficients;
    coefficients.edit1 = ki;
    dcdrive::CalculateConverterMotor(coefficients, false, data, prompter, memo, windows);
}

struct ErrorCase {
    const char* name;
    std::function<void()> command; // must throw
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorBoxText : public ::testing::TestWithParam<ErrorCase> { };

// What the error box of a window's command says: what went wrong and where.
TEST_P(ErrorBoxText, SaysWhatAndWhere)
{
    try {
        GetParam().command();
        FAIL() << "the command did not fail";
    } catch (const drive::PlatformError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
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
        // Idle running without ramp generator: the cycle's energy is 0 and the efficiency, after
        // the last stretch, divides by it.
        ErrorCase { "fault_after_the_stretches",
            [] {
                dcdrive::DcMotorEdits motor = dctest::Motor4kw();
                motor[9] = "0,0";
                RunConverterMotor(ExampleDrive(motor), "230");
            },
            "Деление на ноль" }),
    drivetest::CaseName());

} // namespace
