#pragma once

// The batch runner over the calculation core of acdrive and dcdrive, as a library: the
// program's main, the tests and the fuzz targets run the same code.

#include "drivecalc/console.h"

#include <string>
#include <vector>

namespace drivecalc {

// drivecalc ARGS...: the arguments after the program name; returns the exit status.
int RunProgram(const std::vector<std::string>& args, const Console& console);

} // namespace drivecalc
