#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drivecalc {

// The answers file cannot be read: it cannot be opened, is a folder, or reading it failed part
// way. The message names the file and says why.
class AnswersUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest answer line read, bytes; a longer line (such as an endless one from a device)
// makes the file unreadable instead of filling the memory.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;

// The answers of a run, read as the questions come: the lines of the answers file ("-" for the
// console's input, none when the name is empty) one at a time, then the --answer values in
// order. A line is one answer: a trailing carriage return is dropped, an empty line is the
// empty answer, a last line without a line end still counts; a UTF-8 byte-order mark at the
// start of the file is skipped.
class AnswerFeed {
public:
    // Opens the answers file; throws AnswersUnreadable when it cannot be opened or is a folder.
    AnswerFeed(const std::string& answersFile, std::vector<std::string> extra, std::istream& standardInput);
    ~AnswerFeed();

    AnswerFeed(const AnswerFeed&) = delete;
    AnswerFeed& operator=(const AnswerFeed&) = delete;

    // The next answer, or nullopt when none is left; throws AnswersUnreadable when reading fails.
    std::optional<std::string> Next();

private:
    std::optional<std::string> NextLine();
    int NextByte();
    [[noreturn]] void Unreadable(const std::string& why) const;

    std::string name_;
    std::FILE* file_ = nullptr; // the answers file, or
    std::istream* in_ = nullptr; // the console's input
    bool firstLine_ = true;
    std::deque<std::string> extra_;
};

} // namespace drivecalc
