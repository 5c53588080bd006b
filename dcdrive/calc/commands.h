#pragma once

// Every operation the dcdrive windows call: the entry checks of the calculation commands below,
// and (through the headers it includes) the load diagram editor's grid operations, the motor
// window's acceptance and file, and the two systems' input windows with their calculations. A
// window's handler calls one of them under Guarded and then shows what changed.

#include "common/prompter.h"
#include "dcdrive/calc/convertermotor.h"
#include "dcdrive/calc/generatormotor.h"
#include "dcdrive/data/motordata.h"
#include "dcdrive/data/tachogrid.h"
#include "dcdrive/data/windows.h"
#include "dcdrive/data/workingdata.h"

namespace dcdrive {

// Run before either calculation window opens: while no load diagram has been counted shows
// "Вы не ввели параметры тахограммы" and the load diagram editor, then while no motor
// acceptance got past its completeness check shows "Вы не ввели параметры двигателя" and the
// motor window. Returns once both hold; `data` is re-read after every window.
void EnsureCalculationInputs(const DcWorkingData& data, drive::Prompter& prompter, DcWindows& windows);

} // namespace dcdrive
