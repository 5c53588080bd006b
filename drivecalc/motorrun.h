#pragma once

#include "drivecalc/console.h"

#include <string>
#include <vector>

namespace drivecalc {

// drivecalc motor ...: fits the equivalent circuit of an induction motor to its catalogue
// figures (optionally writing the ".mot" file), or checks a stored ".mot" against its nameplate;
// returns the exit status.
int RunMotor(const std::vector<std::string>& args, const Console& console);

} // namespace drivecalc
