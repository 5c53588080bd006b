/*
 * Parses the answer options that every run shares and drives ArgumentReader, whose Next steps over
 * options while Value and FileName consume the argument after one, so each rule reads its value
 * before the loop resumes.
 */
#include "drivecalc/options.h"

namespace drivecalc {
namespace {

// --help and -h throw HelpRequested rather than set a flag; --answer appends, while a repeated
// --answers keeps only the last file.
constexpr OptionRule<AnswerOptions> kAnswerOptions[] = {
    { "--help", [](AnswerOptions&, ArgumentReader&) { throw HelpRequested(); } },
    { "-h", [](AnswerOptions&, ArgumentReader&) { throw HelpRequested(); } },
    { "--answers", [](AnswerOptions& o, ArgumentReader& r) { o.answersFile = r.FileName(); } },
    { "--answer", [](AnswerOptions& o, ArgumentReader& r) { o.answers.push_back(r.Value()); } },
    { "--transcript", [](AnswerOptions& o, ArgumentReader&) { o.transcript = true; } },
    { "--json", [](AnswerOptions& o, ArgumentReader&) { o.json = true; } },
};

} // namespace

std::optional<std::string> ArgumentReader::Next()
{
    if (next_ >= args_.size())
        return std::nullopt;
    current_ = args_[next_++];
    return current_;
}

// Takes the next argument whatever it is, so "--answer --json" gives the answer "--json".
const std::string& ArgumentReader::Value()
{
    if (next_ >= args_.size())
        throw UsageError(current_ + " needs a value");
    return args_[next_++];
}

const std::string& ArgumentReader::FileName()
{
    const std::string& name = Value();
    if (name.empty())
        throw UsageError(current_ + " needs a file name, not an empty text");
    return name;
}

bool AnswerOptions::Take(const std::string& option, ArgumentReader& reader)
{
    return TakeOption(kAnswerOptions, option, *this, reader);
}

} // namespace drivecalc
