#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace drivecalc {

// Appends the lines of `in`, one answer a line: a trailing carriage return is dropped, an empty
// line is the empty answer, a last line without a line end still counts.
void ReadAnswerLines(std::istream& in, std::deque<std::string>& answers);

// Answer lines from a file ("-" is `standardInput`), then the --answer values in order. Returns
// false when the file cannot be read.
bool CollectAnswers(const std::string& answersFile, const std::vector<std::string>& extra,
    std::istream& standardInput, std::deque<std::string>& answers);

} // namespace drivecalc
