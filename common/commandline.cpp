/*
 * Turns the arguments into a single CommandLine, then answers the actions that end the program
 * before it starts. ReadCommandLine comes first. AnswerCommandLine then prints the help, the
 * version or an error and returns an exit status, or returns nullopt so the program opens
 * line.files.
 */
#include "common/commandline.h"

namespace drive {

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool onlyFiles = false;
    for (const std::string& argument : arguments) {
        // Arguments of one character, a lone "-" among them, count as file names, and so does
        // everything after "--".
        if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
            line.files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == "-h" || argument == "--help") {
            // Help and version return at once, dropping any files gathered so far and replacing an
            // earlier bad option.
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == "-v" || argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (line.action != CommandLine::Action::BadOption) {
            line.action = CommandLine::Action::BadOption;
            line.badOption = argument;
        }
    }
    return line;
}

const char* ProgramVersion()
{
    return DRIVE_VERSION;
}

std::optional<int> AnswerCommandLine(const CommandLine& line, const std::string& program,
    const std::string& help, std::ostream& out, std::ostream& err)
{
    switch (line.action) {
    case CommandLine::Action::Open:
        return std::nullopt;
    case CommandLine::Action::Help:
        out << help;
        return 0;
    case CommandLine::Action::Version:
        out << program << ' ' << ProgramVersion() << '\n';
        return 0;
    case CommandLine::Action::BadOption:
        err << program << ": неизвестный параметр «" << line.badOption << "»\n"
            << "Справка: " << program << " --help\n";
        // Exit status 2 separates a usage error from the 0 returned for help and version.
        return 2;
    }
    // Reached only for a value outside the four enumerators.
    return std::nullopt;
}

} // namespace drive
