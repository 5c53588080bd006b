#include "drivecalc/answers.h"
#include "drivecalc/exitstatus.h"
#include "drivecalc/program.h"
#include "tests/support/testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Every answer the feed gives, in order.
std::vector<std::string> AllAnswers(drivecalc::AnswerFeed& feed)
{
    std::vector<std::string> answers;
    while (std::optional<std::string> answer = feed.Next())
        answers.push_back(*answer);
    return answers;
}

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> answers;
};

class AnswerLinesTable : public ::testing::TestWithParam<LinesCase> { };

TEST_P(AnswerLinesTable, GiveOneAnswerALine)
{
    std::istringstream in(GetParam().text);
    drivecalc::AnswerFeed feed("-", {}, in);
    EXPECT_EQ(AllAnswers(feed), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerLinesTable,
    ::testing::Values(LinesCase { "unix_line_ends", "0\n1\n0,95\n", { "0", "1", "0,95" } },
        LinesCase {
            "windows_line_ends_lose_the_carriage_return", "0\r\n1\r\n0,95\r\n", { "0", "1", "0,95" } },
        LinesCase { "last_line_without_line_end_counts", "2\n0,5", { "2", "0,5" } },
        LinesCase { "empty_line_is_the_empty_answer", "\n1\n", { "", "1" } },
        LinesCase { "no_text_no_answers", "", {} },
        LinesCase { "byte_order_mark_of_an_editor_is_skipped",
            "\xEF\xBB\xBF"
            "2\r\n1\r\n",
            { "2", "1" } },
        LinesCase { "byte_order_mark_only_at_the_start",
            "1\n\xEF\xBB\xBF"
            "2\n",
            { "1",
                "\xEF\xBB\xBF"
                "2" } }),
    drivetest::CaseName());

TEST(AnswerFeed, FileLinesComeBeforeTheAnswerOptions)
{
    const std::string file = drivetest::ScratchDir() + "/answers.txt";
    std::ofstream(file, std::ios::binary) << "0\r\n1\r\n";
    std::istringstream unused;
    drivecalc::AnswerFeed feed(file, { "2", "0" }, unused);
    EXPECT_EQ(AllAnswers(feed), (std::vector<std::string> { "0", "1", "2", "0" }));
}

TEST(AnswerFeed, DashReadsStandardInput)
{
    std::istringstream in("0,5\n");
    drivecalc::AnswerFeed feed("-", { "1" }, in);
    EXPECT_EQ(AllAnswers(feed), (std::vector<std::string> { "0,5", "1" }));
}

// A missing file and a folder cannot be read (a folder once read as an empty file whose
// answers ran out), and neither can a device that never ends a line.
TEST(AnswerFeed, FileThatCannotBeReadIsReportedWithItsName)
{
    const std::string dir = drivetest::ScratchDir();
    std::istringstream unused;
    for (const std::string& name : { dir + "/none.txt", dir }) {
        try {
            drivecalc::AnswerFeed feed(name, { "1" }, unused);
            ADD_FAILURE() << name << " was read";
        } catch (const drivecalc::AnswersUnreadable& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot read the answers file " + name + " (", 0), 0u)
                << e.what();
        }
    }
    drivecalc::AnswerFeed zeros("/dev/zero", {}, unused);
    EXPECT_THROW(zeros.Next(), drivecalc::AnswersUnreadable);
}

// Input that serves one line per read and fails when asked for more than `lines` lines.
class FailingAfterLines : public std::streambuf {
public:
    FailingAfterLines(std::vector<std::string> lines)
        : lines_(std::move(lines))
    {
    }

    std::size_t linesServed() const { return next_; }

protected:
    int_type underflow() override
    {
        if (next_ == lines_.size())
            throw std::runtime_error("input failed");
        current_ = lines_[next_++];
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    std::string current_;
    std::size_t next_ = 0;
};

TEST(AnswerFeed, InputThatFailsPartWayCannotBeRead)
{
    FailingAfterLines failing({ "1\n", "2\n" });
    std::istream in(&failing);
    drivecalc::AnswerFeed feed("-", { "3" }, in);
    EXPECT_EQ(feed.Next(), "1");
    EXPECT_EQ(feed.Next(), "2");
    EXPECT_THROW(feed.Next(), drivecalc::AnswersUnreadable);
}

// The answers are read as the questions come: the desktop program's first calculation needs
// five answers, reads five lines, and never reaches the input's failing part.
TEST(AnswerFeed, RunReadsOnlyTheAnswersItsQuestionsNeed)
{
    const std::vector<std::string> args = { "ac", "--sample", "--method", "rheostat", "--answers", "-" };
    FailingAfterLines failing({ "0\n", "1\n", "0\n", "2\n", "0\n" });
    std::istream in(&failing);
    std::ostringstream out, err;
    EXPECT_EQ(drivecalc::RunProgram(args, drivecalc::Console { in, out, err }), drivecalc::kExitOk)
        << err.str();
    EXPECT_EQ(failing.linesServed(), 5u);

    // A run that does need the failing part stops as a usage error, not as answers that ran out.
    FailingAfterLines early({ "0\n", "1\n" });
    std::istream shortIn(&early);
    std::ostringstream out2, err2;
    EXPECT_EQ(drivecalc::RunProgram(args, drivecalc::Console { shortIn, out2, err2 }), drivecalc::kExitUsage);
    // (after the sample motor's nameplate warning of the set-up)
    EXPECT_TRUE(err2.str().ends_with("%\ncannot read the answers file - (the input failed)\n")) << err2.str();
}

TEST(AnswerFeed, FolderAsTheAnswersFileIsAUsageError)
{
    const std::string dir = drivetest::ScratchDir();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(drivecalc::RunProgram({ "ac", "--sample", "--method", "tvr", "--answers", dir },
                  drivecalc::Console { in, out, err }),
        drivecalc::kExitUsage);
    EXPECT_EQ(err.str(), "drivecalc ac: cannot read the answers file " + dir + " (Is a directory)\n");
    EXPECT_EQ(out.str(), "");
}

// A message quotes at most the first 200 characters of an answer, whatever its length.
TEST(AnswerFeed, MessageQuotesTheFirst200CharactersOfAnAnswer)
{
    std::string answer;
    for (int k = 0; k < 150; ++k)
        answer += "Ж1"; // 300 characters, 450 bytes
    std::istringstream in("2\n" + answer + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(drivecalc::RunProgram({ "ac", "--sample", "--method", "tvr", "--answers", "-" },
                  drivecalc::Console { in, out, err }),
        drivecalc::kExitRunError);
    EXPECT_NE(err.str().find("«" + answer.substr(0, 300) + "…»"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find(answer.substr(0, 303)), std::string::npos);
}

} // namespace
