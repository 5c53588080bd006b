#include "drivecalc/program.h"

#include "common/commandline.h"
#include "common/filesizesignal.h"
#include "drivecalc/acrun.h"
#include "drivecalc/dcrun.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/motorrun.h"
#include "drivecalc/usage.h"

#include <ostream>

namespace drivecalc {

namespace {

int RunCommand(const std::vector<std::string>& args, const Console& console)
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

} // namespace

int RunProgram(const std::vector<std::string>& args, const Console& console)
{
    drive::IgnoreFileSizeSignal();
    const int status = RunCommand(args, console);
    // Output that did not reach its file (a full disk, /dev/full, the file-size limit) is a
    // failure, never exit status 0 over an empty or cut JSON.
    console.out.flush();
    if (!console.out) {
        console.err << "drivecalc: the standard output could not be written; the output is incomplete\n";
        return kExitUsage;
    }
    return status;
}

} // namespace drivecalc
