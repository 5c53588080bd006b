#include "drivecalc/answers.h"
#include "tests/support/testsupport.h"

#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LinesCase {
    const char* name;
    std::string text;
    std::deque<std::string> answers;
};

class AnswerLinesTable : public ::testing::TestWithParam<LinesCase> { };

TEST_P(AnswerLinesTable, GiveOneAnswerALine)
{
    std::istringstream in(GetParam().text);
    std::deque<std::string> answers;
    drivecalc::ReadAnswerLines(in, answers);
    EXPECT_EQ(answers, GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerLinesTable,
    ::testing::Values(LinesCase { "unix_line_ends", "0\n1\n0,95\n", { "0", "1", "0,95" } },
        LinesCase {
            "windows_line_ends_lose_the_carriage_return", "0\r\n1\r\n0,95\r\n", { "0", "1", "0,95" } },
        LinesCase { "last_line_without_line_end_counts", "2\n0,5", { "2", "0,5" } },
        LinesCase { "empty_line_is_the_empty_answer", "\n1\n", { "", "1" } },
        LinesCase { "no_text_no_answers", "", {} }),
    drivetest::CaseName());

TEST(CollectAnswers, FileLinesComeBeforeTheAnswerOptions)
{
    const std::string file = drivetest::ScratchDir() + "/answers.txt";
    std::ofstream(file, std::ios::binary) << "0\r\n1\r\n";
    std::istringstream unused;
    std::deque<std::string> answers;
    ASSERT_TRUE(drivecalc::CollectAnswers(file, { "2", "0" }, unused, answers));
    EXPECT_EQ(answers, (std::deque<std::string> { "0", "1", "2", "0" }));
}

TEST(CollectAnswers, DashReadsStandardInput)
{
    std::istringstream in("0,5\n");
    std::deque<std::string> answers;
    ASSERT_TRUE(drivecalc::CollectAnswers("-", { "1" }, in, answers));
    EXPECT_EQ(answers, (std::deque<std::string> { "0,5", "1" }));
}

TEST(CollectAnswers, FileThatCannotBeReadIsReported)
{
    std::istringstream unused;
    std::deque<std::string> answers;
    EXPECT_FALSE(drivecalc::CollectAnswers(drivetest::ScratchDir() + "/none.txt", { "1" }, unused, answers));
}

} // namespace
