#pragma once

// The command line of the desktop programs: `acdrive [FILE ...]`, `dcdrive [FILE ...]`, with
// the two options every desktop program understands, -h/--help and -v/--version.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drive {

// What a command line asks for.
struct CommandLine {
    enum class Action {
        Open, // start the program and open `files`
        Help, // print the help and end
        Version, // print the version and end
        BadOption, // an option the program does not know: say so and end
    };
    Action action = Action::Open;
    std::vector<std::string> files; // the file names, in the order given
    std::string badOption; // the first option not known (BadOption)
};

// Reads the arguments after the program's name. "-h"/"--help" and "-v"/"--version" end the
// reading at once, also after a bad option; any other argument that begins with "-" (a lone "-" aside) is a
// bad option; after "--" every argument is a file name, so a file whose name begins with "-" can be named.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The version of both programs, "1.0.0".
const char* ProgramVersion();

// What a command line that does not start the program prints: for Help the program's `help`
// text and for Version "PROGRAM VERSION" on `out` (exit status 0); for BadOption a message
// naming the option on `err` (exit status 2). nullopt for Open: the program starts.
std::optional<int> AnswerCommandLine(const CommandLine& line, const std::string& program,
    const std::string& help, std::ostream& out, std::ostream& err);

} // namespace drive
