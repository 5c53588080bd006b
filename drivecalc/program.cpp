#include "drivecalc/program.h"

#include "common/commandline.h"
#include "drivecalc/acrun.h"
#include "drivecalc/dcrun.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/motorrun.h"
#include "drivecalc/usage.h"

#include <ostream>

namespace drivecalc {

int RunProgram(const std::vector<std::string>& args, const Console& console)
{
    if (args.empty()) {
        console.err << kUsage;
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        console.out << kUsage;
        return kExitOk;
    }
    // As the two desktop programs print it.
    if (args[0] == "--version" || args[0] == "-v") {
        console.out << "drivecalc " << drive::ProgramVersion() << "\n";
        return kExitOk;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "ac")
        return RunAc(rest, console);
    if (args[0] == "dc")
        return RunDc(rest, console);
    if (args[0] == "motor")
        return RunMotor(rest, console);
    console.err << "drivecalc: unknown program '" << args[0] << "' (ac, dc or motor)\n" << kUsage;
    return kExitUsage;
}

} // namespace drivecalc
