#pragma once

// Reading a run's command line: the option tables of the AC and DC runs and the options both
// take (answers, transcript, JSON output).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drivecalc {

// A command line the runner cannot use; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --help was given.
struct HelpRequested { };

// Walks the arguments one option at a time.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args)
        : args_(args)
    {
    }

    // The next option, or nullopt at the end.
    std::optional<std::string> Next();
    // The value that follows the current option; UsageError when there is none.
    const std::string& Value();
    // The value as a file name: UsageError when there is none or it is empty.
    const std::string& FileName();

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    std::string current_;
};

// One option of a table: its name and how it sets the options (reading its value, if any).
template <typename Options> struct OptionRule {
    const char* name;
    void (*take)(Options& options, ArgumentReader& reader);
};

// Applies the rule of `table` named `option` to `options`; false when none is named so.
template <typename Options, std::size_t N>
bool TakeOption(const OptionRule<Options> (&table)[N], const std::string& option, Options& options,
    ArgumentReader& reader)
{
    const auto rule = std::find_if(
        std::begin(table), std::end(table), [&](const OptionRule<Options>& r) { return option == r.name; });
    if (rule == std::end(table))
        return false;
    rule->take(options, reader);
    return true;
}

// The options every run takes: answers, transcript, JSON output.
struct AnswerOptions {
    std::string answersFile;
    std::vector<std::string> answers;
    bool transcript = false;
    bool json = false;

    // Takes `option` (and its value) when it is one of these or --help; false otherwise.
    bool Take(const std::string& option, ArgumentReader& reader);
};

// Reads `args` into a program's options: the answer and totals options every run takes
// (members `run` and `totals`), then the program's own from `table`. UsageError names an option
// no table has. The program checks the options as a whole afterwards.
template <typename Options, std::size_t N>
Options ReadOptions(const std::vector<std::string>& args, const OptionRule<Options> (&table)[N])
{
    Options options;
    ArgumentReader reader(args);
    while (const std::optional<std::string> option = reader.Next()) {
        if (options.run.Take(*option, reader) || options.totals.Take(*option, reader)
            || TakeOption(table, *option, options, reader))
            continue;
        throw UsageError("unknown option '" + *option + "'");
    }
    return options;
}

} // namespace drivecalc
