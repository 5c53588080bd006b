// Arbitrary bytes as drivecalc's answers file on standard input ("--answers -"), answering a
// calculation of each AC method on the sample drive through the runner's whole command line:
// every run ends with one of the runner's exit statuses, never with a crash or an escaping
// exception, and no stretch figure it reports is a number that is not finite.

#include "drivecalc/exitstatus.h"
#include "drivecalc/program.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The set-up and method of each run: the sample (a wound rotor) for its methods, the
// squirrel-cage rotor for the mains-fed and frequency methods, two speeds for the multi-speed one.
const std::vector<std::vector<std::string>> kRuns = {
    { "--sample", "--method", "mains", "--rotor", "cage" },
    { "--sample", "--method", "freq", "--rotor", "cage" },
    { "--sample", "--method", "tvr" },
    { "--sample", "--method", "rheostat" },
    { "--sample", "--method", "pulse" },
    { "--sample", "--method", "multispeed", "--speeds", "2" },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string answers(reinterpret_cast<const char*>(data), size);
    for (const std::vector<std::string>& run : kRuns) {
        std::vector<std::string> args = { "ac", "--answers", "-", "--json" };
        args.insert(args.end(), run.begin(), run.end());
        std::istringstream in(answers);
        std::ostringstream out, err;
        const int status = drivecalc::RunProgram(args, drivecalc::Console { in, out, err });
        if (status < drivecalc::kExitOk || status > drivecalc::kExitUnanswered)
            std::abort();
        fuzz::RequireNoNullFigures(out.str(), "stretches");
    }
    return 0;
}
