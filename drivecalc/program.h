#pragma once

// The batch runner over the calculation core of acdrive and dcdrive, as a library: the
// program's main, the tests and the fuzz targets run the same code.

#include "drivecalc/console.h"

#include <string>
#include <vector>

namespace drivecalc {

// drivecalc ARGS...: the arguments after the program name; returns the exit status. SIGXFSZ is
// ignored (drive::IgnoreFileSizeSignal), and a standard output that cannot be written to its end
// is exit status 2 with a message on the standard error.
int RunProgram(const std::vector<std::string>& args, const Console& console);

} // namespace drivecalc
