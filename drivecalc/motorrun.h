#pragma once

#include "acdrive/calc/motorcheck.h"
#include "drivecalc/console.h"
#include "drivecalc/json.h"

#include <string>
#include <vector>

namespace drivecalc {

// drivecalc motor ...: fits the equivalent circuit of an induction motor to its catalogue
// figures (optionally writing the ".mot" file), or checks a stored ".mot" against its nameplate;
// returns the exit status.
int RunMotor(const std::vector<std::string>& args, const Console& console);

// One self-check table of a motor against its nameplate as a JSON array: an object per row
// (quantity, circuit, nameplate, deviationPercent, marked); shared by "drivecalc motor" and the
// "motorCheck" member of "drivecalc ac".
void WriteMotorCheckRows(JsonWriter& w, const acdrive::MotorCheck& check);

} // namespace drivecalc
