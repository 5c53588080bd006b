#pragma once

// The input windows of the two systems as the tests fill them: the texts the fixtures' reports
// were made with, and the converter-motor calculation run as its two windows run it.

#include "common/linesink.h"
#include "common/prompter.h"
#include "dcdrive/calc/convertermotor.h"
#include "dcdrive/calc/generatormotor.h"
#include "dcdrive/data/windows.h"
#include "dcdrive/data/workingdata.h"

#include <gtest/gtest.h>

namespace dctest {

// TForm5's texts Rгс, Rвг and Lвг.
inline dcdrive::GeneratorMotorForm GeneratorInputs(
    const char* rgs = "1", const char* rvg = "100", const char* lvg = "20")
{
    dcdrive::GeneratorMotorForm form;
    form.edit1 = rgs;
    form.edit2 = rvg;
    form.edit3 = lvg;
    return form;
}

// TForm6's texts Eп and Rп, Px 40, and its ramp-generator box.
inline dcdrive::ConverterMotorForm ConverterInputs(
    const char* ep = "230", const char* rp = "1", bool ramp = false)
{
    dcdrive::ConverterMotorForm form;
    form.edit16 = ep;
    form.edit17 = rp;
    form.edit18 = "40";
    form.rampGenerator = ramp;
    return form;
}

// Accepts the converter inputs (a refusal fails the test) and runs the calculation with the
// coefficient window's texts as it offers them.
inline dcdrive::CalculationEnd CalculateConverter(dcdrive::DcWorkingData& data,
    const dcdrive::ConverterMotorForm& form, drive::Prompter& prompter, drive::LineSink& memo,
    dcdrive::DcWindows& windows)
{
    EXPECT_TRUE(dcdrive::AcceptConverterInputs(form, data, prompter));
    return dcdrive::CalculateConverterMotor(
        dcdrive::CoefficientForm {}, form.sourceData, data, prompter, memo, windows);
}

} // namespace dctest
