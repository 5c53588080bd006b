// Arbitrary bytes as a DC batch run's load diagram, motor edits and answers, driving both
// systems through the runner's whole command line: the input is split at lines "@@" into the
// ".tah" file's bytes, the motor edits (one "K=TEXT" a line, each a --motor-edit over the
// 4 kW motor) and the answers file (on standard input). Every run ends with one of the
// runner's exit statuses, never with a crash or an escaping exception, and no figure it
// reports or prints is a number that is not finite.

#include "common/filebytes.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/program.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSeparator = "\n@@\n";

// The input's parts between separators; parts missing at the end are empty.
std::vector<std::string> Parts(const std::string& input, std::size_t count)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(kSeparator, from);
        if (at == std::string::npos)
            break;
        parts.push_back(input.substr(from, at - from));
        from = at + std::char_traits<char>::length(kSeparator);
    }
    parts.push_back(from <= input.size() ? input.substr(from) : std::string());
    parts.resize(count);
    return parts;
}

// The 4 kW, 220 V motor of the examples as a ".dpt" file: Uн, Iн, Wн, Rя, Pн kW, Jc, ПВ %, B, K,
// Мс, Iхх, Uвн, Iвн.
std::string MotorFile()
{
    std::string bytes;
    for (double value : { 220.0, 22.0, 157.0, 0.9, 4.0, 0.12, 40.0, 1.0, 2.0, 15.0, 2.0, 220.0, 0.8 })
        drive::AppendDouble(bytes, value);
    return bytes;
}

// The system inputs of each run: the generator-motor system, the converter-motor system
// without and with the ramp generator.
const std::vector<std::vector<std::string>> kSystems = {
    { "--system", "gd", "--rgs", "1", "--rvg", "100", "--lvg", "20", "--source-data" },
    { "--system", "tpd", "--ep", "230", "--rp", "1", "--px", "40" },
    { "--system", "tpd", "--ep", "230", "--rp", "1", "--px", "40", "--ramp", "--ki", "1,15", "--kf", "1,87" },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = Parts(std::string(reinterpret_cast<const char*>(data), size), 3);
    const fuzz::ScratchFile diagram(parts[0], ".tah");
    const fuzz::ScratchFile motor(MotorFile(), ".dpt");
    std::vector<std::string> edits;
    std::istringstream editLines(parts[1]);
    for (std::string line; std::getline(editLines, line);)
        edits.insert(edits.end(), { "--motor-edit", line });

    for (const std::vector<std::string>& system : kSystems) {
        for (const bool json : { false, true }) {
            std::vector<std::string> args
                = { "dc", "--diagram", diagram.name(), "--motor", motor.name(), "--answers", "-" };
            args.insert(args.end(), edits.begin(), edits.end());
            args.insert(args.end(), system.begin(), system.end());
            if (json)
                args.push_back("--json");
            std::istringstream in(parts[2]);
            std::ostringstream out, err;
            const int status = drivecalc::RunProgram(args, drivecalc::Console { in, out, err });
            if (status < drivecalc::kExitOk || status > drivecalc::kExitUnanswered)
                std::abort();
            if (json) {
                for (const char* figures : { "motor", "stretches", "totals" })
                    fuzz::RequireNoNullFigures(out.str(), figures);
            } else {
                std::vector<std::string> memo;
                std::istringstream lines(out.str());
                for (std::string line; std::getline(lines, line);)
                    memo.push_back(line);
                fuzz::RequireFiniteLines(memo);
            }
        }
    }
    return 0;
}
