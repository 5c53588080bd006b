#include "drivecalc/answers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace drivecalc {

AnswerFeed::AnswerFeed(
    const std::string& answersFile, std::vector<std::string> extra, std::istream& standardInput)
    : name_(answersFile)
    , extra_(extra.begin(), extra.end())
{
    if (answersFile == "-") {
        in_ = &standardInput;
    } else if (!answersFile.empty()) {
        // A named pipe is a fair answers file (answers typed or piped as they come), so the
        // open may wait for its writer; only a folder is refused here.
        const int fd = ::open(answersFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            Unreadable(std::strerror(errno));
        struct stat info { };
        const int refused = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
        if (refused != 0) {
            ::close(fd);
            Unreadable(std::strerror(refused));
        }
        file_ = ::fdopen(fd, "rb");
        if (!file_) {
            const int error = errno;
            ::close(fd);
            Unreadable(std::strerror(error));
        }
    }
}

AnswerFeed::~AnswerFeed()
{
    if (file_)
        std::fclose(file_);
}

void AnswerFeed::Unreadable(const std::string& why) const
{
    throw AnswersUnreadable("cannot read the answers file " + name_ + " (" + why + ")");
}

int AnswerFeed::NextByte()
{
    if (file_)
        return std::getc(file_);
    return in_->get();
}

std::optional<std::string> AnswerFeed::NextLine()
{
    if (!file_ && !in_)
        return std::nullopt;
    std::string line;
    bool any = false;
    int c = 0;
    while ((c = NextByte()) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() >= kMaxAnswerBytes)
            Unreadable("a line longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
        line.push_back(static_cast<char>(c));
    }
    // The standard input of the program is read through stdio: its read error (a folder given as
    // the input) shows there, where the stream only sees an end.
    const bool stdinFailed = in_ == &std::cin && std::ferror(stdin) != 0;
    if (file_ ? std::ferror(file_) != 0 : in_->bad() || stdinFailed)
        Unreadable(file_ || stdinFailed ? std::strerror(errno) : "the input failed");
    if (!any)
        return std::nullopt;
    if (firstLine_ && line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3);
    firstLine_ = false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<std::string> AnswerFeed::Next()
{
    if (std::optional<std::string> line = NextLine())
        return line;
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    in_ = nullptr;
    if (extra_.empty())
        return std::nullopt;
    std::string answer = std::move(extra_.front());
    extra_.pop_front();
    return answer;
}

} // namespace drivecalc
