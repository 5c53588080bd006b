#include "drivecalc/answers.h"

#include <fstream>
#include <istream>

namespace drivecalc {

void ReadAnswerLines(std::istream& in, std::deque<std::string>& answers)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        answers.push_back(line);
    }
}

bool CollectAnswers(const std::string& answersFile, const std::vector<std::string>& extra,
    std::istream& standardInput, std::deque<std::string>& answers)
{
    if (answersFile == "-") {
        ReadAnswerLines(standardInput, answers);
    } else if (!answersFile.empty()) {
        std::ifstream in(answersFile, std::ios::binary);
        if (!in)
            return false;
        ReadAnswerLines(in, answers);
    }
    for (const std::string& a : extra)
        answers.push_back(a);
    return true;
}

} // namespace drivecalc
