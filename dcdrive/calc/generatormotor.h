#pragma once

// The generator-motor system ("Схема Г-Д"): the input window TForm5 and its calculation.

#include "common/linesink.h"
#include "common/prompter.h"
#include "common/real.h"
#include "dcdrive/calc/dutycycle.h"
#include "dcdrive/data/windows.h"
#include "dcdrive/data/workingdata.h"

#include <string>

namespace dcdrive {

// What TForm5 holds: the texts of its edits (each starts "0") and its tick box.
struct GeneratorMotorForm {
    std::string edit1 = "0"; // Rгс, generator armature resistance, Ohm
    std::string edit2 = "0"; // Rвг, generator field resistance, Ohm
    std::string edit3 = "0"; // Lвг, generator field inductance, H
    bool sourceData = false; // CheckBox1 "Выводить исходные данные"
};

// The window's "ОК": reads the three inputs (drive::ConversionError naming the field for a text
// that is not a number; "Вы ввели не все значения" and Refused when one is 0), computes R, Tв, Tм and β and
// walks the cycle, appending to the memo. When the acceleration check fails and the user
// answers Yes, shows the load diagram editor and starts again from the inputs (the lines
// written before stay); No clears the whole memo and ends. Completed keeps the totals as the
// system's last completed calculation (RecordCompletedRun) and closes the window.
CalculationEnd CalculateGeneratorMotor(const GeneratorMotorForm& form, DcWorkingData& data,
    drive::Prompter& prompter, drive::LineSink& memo, DcWindows& windows);

// The share f of a speed change that the motor reaches within a stretch of τ = Δt/Tм behind the
// generator field lagging with m = Tв/Tм: ((1 − e^(−τ/m))·m − (1 − e^(−τ)))/(m − 1), at m = 1
// (within 1e-6) its limit 1 − e^(−τ)·(1 + τ).
drive::Real GeneratorSpeedShare(drive::Real tau, drive::Real m);

// The generator-motor results of a stretch: a steady run loses the static current's copper
// loss and the motor's constant losses (ΔPк·ν² + Pв) over its own duration; a changing stretch gets its loss
// with the static and cross parts, the current K * Iн / 9 and the transient duration. Records in
// data.trail ΔPк·ν² of a steady stretch; m, Aдин and, under a static torque, f of a changing one.
StretchOutcome GeneratorMotorStretch(const DcWorkingData& data, const DutyStretch& stretch);

} // namespace dcdrive
