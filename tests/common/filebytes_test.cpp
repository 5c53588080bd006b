#include "common/filebytes.h"
#include "common/filesizesignal.h"
#include "tests/support/testsupport.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <regex>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The user and group "nobody", for the cases that need a process without privileges.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> NamesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat StatOf(const std::string& path)
{
    struct stat info { };
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Runs `step` in a child process that has given up root's privileges (as "nobody"), or in this
// process when it has none; true when the step returned true.
bool RunWithoutPrivileges(const std::function<bool()>& step)
{
    if (::geteuid() != 0)
        return step();
    const pid_t child = ::fork();
    if (child == 0) {
        bool ok = false;
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0) {
            try {
                ok = step();
            } catch (...) {
                ok = false;
            }
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Files of the process may not grow beyond `bytes` while it lives: a write beyond fails as on a
// full disk (EFBIG; the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_ {};
    void (*oldSignal_)(int) = nullptr;
};

// Ends the process if a step waits or loops for longer than the given time, so a read that
// never returns fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

TEST(FileBytes, DoublesAreLittleEndian)
{
    std::string bytes;
    drive::AppendDouble(bytes, 1.0);
    EXPECT_EQ(bytes, std::string("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(drive::DoubleAt(bytes, 0), 1.0);
}

TEST(FileBytes, WriteThroughASymbolicLinkReplacesTheFileItPointsTo)
{
    const std::string dir = drivetest::ScratchDir();
    WriteText(dir + "/motor.mot", "old");
    fs::create_symlink(dir + "/motor.mot", dir + "/link.mot");
    drive::WriteFileAtomically(dir + "/link.mot", "new");
    EXPECT_TRUE(fs::is_symlink(dir + "/link.mot"));
    EXPECT_EQ(FileBytes(dir + "/motor.mot"), "new");
}

TEST(FileBytes, DanglingLinkGetsTheFileCreatedWhereItPoints)
{
    const std::string dir = drivetest::ScratchDir();
    fs::create_directory(dir + "/data");
    fs::create_symlink("data/motor.mot", dir + "/link.mot"); // relative to the link's folder
    fs::create_symlink("link.mot", dir + "/link-to-link.mot");
    drive::WriteFileAtomically(dir + "/link-to-link.mot", "new");
    EXPECT_TRUE(fs::is_symlink(dir + "/link.mot"));
    EXPECT_TRUE(fs::is_symlink(dir + "/link-to-link.mot"));
    EXPECT_EQ(FileBytes(dir + "/data/motor.mot"), "new");
}

TEST(FileBytes, LinkLoopIsRefusedAndLeftAsItWas)
{
    const std::string dir = drivetest::ScratchDir();
    fs::create_symlink("b.tah", dir + "/a.tah");
    fs::create_symlink("a.tah", dir + "/b.tah");
    EXPECT_THROW(drive::WriteFileAtomically(dir + "/a.tah", "new"), drive::FileCreateError);
    EXPECT_EQ(fs::read_symlink(dir + "/a.tah"), "b.tah");
    EXPECT_EQ(fs::read_symlink(dir + "/b.tah"), "a.tah");
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string> { "a.tah", "b.tah" }));
}

TEST(FileBytes, FolderCannotBeReadOrReplaced)
{
    const std::string dir = drivetest::ScratchDir();
    fs::create_directory(dir + "/folder.tah");
    std::string bytes;
    EXPECT_FALSE(drive::FileCanBeOpened(dir + "/folder.tah"));
    EXPECT_FALSE(drive::ReadFileBytes(dir + "/folder.tah", bytes, 100));
    EXPECT_THROW(drive::WriteFileAtomically(dir + "/folder.tah", "x"), drive::FileCreateError);
    EXPECT_THROW(drive::WriteFileAtomically(dir + "/no-such-folder/x.tah", "x"), drive::FileCreateError);
    EXPECT_EQ(NamesIn(dir), std::vector<std::string> { "folder.tah" });
}

// A named pipe with no writer would block an open for reading, and /dev/zero never ends.
TEST(FileBytes, OnlyRegularFilesAreOpenedForReading)
{
    const std::string dir = drivetest::ScratchDir();
    ASSERT_EQ(::mkfifo((dir + "/pipe.tah").c_str(), 0644), 0);
    const Watchdog watchdog(20);
    for (const std::string& name :
        { dir + "/pipe.tah", std::string("/dev/zero"), std::string("/dev/null") }) {
        std::string bytes;
        EXPECT_FALSE(drive::FileCanBeOpened(name)) << name;
        EXPECT_FALSE(drive::ReadFileBytes(name, bytes, 104)) << name;
        EXPECT_EQ(drive::OpenFileForReading(name), nullptr) << name;
    }
}

TEST(FileBytes, PipeAndSocketAreNeverReplaced)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string pipe = dir + "/pipe.tah";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string socketPath = dir + "/socket.tah";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    EXPECT_THROW(drive::WriteFileAtomically(pipe, "new"), drive::FileCreateError);
    EXPECT_THROW(drive::WriteFileAtomically(socketPath, "new"), drive::FileCreateError);
    ::close(sock);
    EXPECT_TRUE(S_ISFIFO(StatOf(pipe).st_mode));
    EXPECT_TRUE(S_ISSOCK(StatOf(socketPath).st_mode));
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string> { "pipe.tah", "socket.tah" }));
}

// The access ACL of a file as the system stores it: the owner rw-, the user "nobody" r--, the
// owning group r--, the mask r--, others ---.
std::string NobodyMayReadAcl()
{
    std::string acl;
    auto put = [&acl](std::uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k)
            acl.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
    };
    put(2, 4); // version
    const std::uint32_t entries[][3] = { { 0x01, 6, 0xFFFFFFFF }, { 0x02, 4, kNobody },
        { 0x04, 4, 0xFFFFFFFF }, { 0x10, 4, 0xFFFFFFFF }, { 0x20, 0, 0xFFFFFFFF } };
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return acl;
}

std::string Attribute(const std::string& path, const char* name)
{
    char value[256];
    const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
}

TEST(FileBytes, ReplacedFileKeepsOwnerGroupModeAndExtendedAttributes)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string path = dir + "/motor.mot";
    WriteText(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
    }
    const std::string acl = NobodyMayReadAcl();
    const bool attributes = ::setxattr(path.c_str(), "user.drive.note", "kept", 4, 0) == 0
        && ::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    const struct stat before = StatOf(path);

    drive::WriteFileAtomically(path, "new");

    const struct stat after = StatOf(path);
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_NE(after.st_ino, before.st_ino); // replaced, not written in place
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, kNobody);
        EXPECT_EQ(after.st_gid, kNoGroup);
    }
    if (attributes) {
        EXPECT_EQ(Attribute(path, "user.drive.note"), "kept");
        EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
    }
}

TEST(FileBytes, FileWithSeveralHardLinksIsWrittenInPlaceUnderEveryName)
{
    const std::string dir = drivetest::ScratchDir();
    WriteText(dir + "/drive.tah", "old contents");
    fs::create_hard_link(dir + "/drive.tah", dir + "/copy.tah");
    const ino_t inode = StatOf(dir + "/drive.tah").st_ino;
    drive::WriteFileAtomically(dir + "/drive.tah", "new");
    EXPECT_EQ(FileBytes(dir + "/drive.tah"), "new");
    EXPECT_EQ(FileBytes(dir + "/copy.tah"), "new");
    EXPECT_EQ(StatOf(dir + "/copy.tah").st_ino, inode);
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string> { "copy.tah", "drive.tah" }));
}

TEST(FileBytes, WritableFileInAFolderThatCannotBeWrittenIsWrittenInPlace)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string folder = dir + "/locked";
    fs::create_directory(folder);
    const std::string path = folder + "/motor.mot";
    WriteText(path, "old contents");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    EXPECT_TRUE(RunWithoutPrivileges([&] {
        drive::WriteFileAtomically(path, "new");
        return true;
    }));
    EXPECT_TRUE(RunWithoutPrivileges([&] {
        try {
            drive::WriteFileAtomically(folder + "/other.mot", "new");
        } catch (const drive::FileCreateError&) {
            return true; // a new file cannot be made there
        }
        return false;
    }));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(NamesIn(folder), std::vector<std::string> { "motor.mot" });
}

// What the folder saw during a save, in order: "+NAME" created, "<NAME" renamed away, ">NAME"
// renamed in, "-NAME" removed, "open" the folder itself opened.
std::vector<std::string> FolderEvents(int watch)
{
    std::vector<std::string> events;
    alignas(inotify_event) char buffer[8192];
    ssize_t got = 0;
    while ((got = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const std::string name = event->len > 0 ? std::string(event->name) : std::string();
            if (event->mask & IN_CREATE)
                events.push_back("+" + name);
            if (event->mask & IN_MOVED_FROM)
                events.push_back("<" + name);
            if (event->mask & IN_MOVED_TO)
                events.push_back(">" + name);
            if (event->mask & IN_DELETE)
                events.push_back("-" + name);
            if ((event->mask & IN_OPEN) && name.empty())
                events.push_back("open");
            at += sizeof(inotify_event) + event->len;
        }
    }
    return events;
}

TEST(FileBytes, SaveWritesATemporaryNamedAfterTheTargetThenSyncsTheFolder)
{
    const std::string dir = drivetest::ScratchDir();
    const int watch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(
                  watch, dir.c_str(), IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_OPEN),
        0);
    drive::WriteFileAtomically(dir + "/drive.tah", "new");
    const std::vector<std::string> events = FolderEvents(watch);
    ::close(watch);

    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(std::regex_match(events[0], std::regex(R"(\+\.drive\.tah\.save-[A-Za-z0-9]{6})")))
        << events[0];
    EXPECT_EQ(events[1], "<" + events[0].substr(1));
    EXPECT_EQ(events[2], ">drive.tah");
    EXPECT_EQ(events[3], "open"); // the folder, opened after the rename to be synced
    EXPECT_EQ(FileBytes(dir + "/drive.tah"), "new");
}

TEST(FileBytes, FailedWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    const std::string dir = drivetest::ScratchDir();
    WriteText(dir + "/motor.mot", "old");
    {
        const FileSizeLimit limit(64);
        EXPECT_THROW(
            drive::WriteFileAtomically(dir + "/motor.mot", std::string(4096, 'x')), drive::FileIoError);
        EXPECT_THROW(
            drive::WriteFileAtomically(dir + "/new.mot", std::string(4096, 'x')), drive::FileIoError);
    }
    EXPECT_EQ(FileBytes(dir + "/motor.mot"), "old");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string> { "motor.mot" });
}

// Runs `step` in a child process with SIGXFSZ at its default disposition (which ends the
// process) and its files limited to `bytes`; the child's wait status (exit 0 when `step` held).
int RunUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool ok = false;
        try {
            ok = step();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Past the file-size limit the system ends a process by SIGXFSZ mid-save, leaving the temporary
// file; with the signal ignored as the programs ignore it, the save fails with its reason in
// Russian, the old file stays and nothing is left behind.
TEST(FileBytes, SavePastTheFileSizeLimitFailsWithItsReasonWhenTheSignalIsIgnored)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string killed = dir + "/killed";
    const std::string kept = dir + "/kept";
    fs::create_directories(killed);
    fs::create_directories(kept);
    for (const std::string& folder : { killed, kept })
        WriteText(folder + "/motor.mot", "old");

    const int unprotected = RunUnderFileSizeLimit(64, [&] {
        drive::WriteFileAtomically(killed + "/motor.mot", std::string(4096, 'x'));
        return true;
    });
    EXPECT_TRUE(WIFSIGNALED(unprotected) && WTERMSIG(unprotected) == SIGXFSZ); // what the programs met

    const int status = RunUnderFileSizeLimit(64, [&] {
        drive::IgnoreFileSizeSignal();
        try {
            drive::WriteFileAtomically(kept + "/motor.mot", std::string(4096, 'x'));
        } catch (const drive::FileIoError& error) {
            return std::string(error.what()) == "файл больше допустимого размера";
        }
        return false;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes(kept + "/motor.mot"), "old");
    EXPECT_EQ(NamesIn(kept), std::vector<std::string> { "motor.mot" });
}

// Saves at once through two names of one file (written in place) take turns: whatever the
// order, the file ends as one whole version, never a short one followed by the rest of a long one
// or by NUL bytes. The savers are child processes, as two programs would be.
TEST(FileBytes, SavesAtOnceThroughTwoHardLinksLeaveOneWholeVersion)
{
    const std::string dir = drivetest::ScratchDir();
    WriteText(dir + "/drive.tah", "old");
    fs::create_hard_link(dir + "/drive.tah", dir + "/copy.tah");
    const std::string longer(1 << 20, 'L');
    const std::string shorter(1000, 's');
    std::vector<pid_t> savers;
    for (int k = 0; k < 4; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            bool ok = true;
            for (int round = 0; round < 20 && ok; ++round) {
                try {
                    drive::WriteFileAtomically(
                        dir + (k % 2 == 0 ? "/drive.tah" : "/copy.tah"), k % 2 == 0 ? longer : shorter);
                } catch (...) {
                    ok = false;
                }
            }
            ::_exit(ok ? 0 : 1);
        }
        savers.push_back(child);
    }
    for (const pid_t saver : savers) {
        int status = 0;
        ::waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string result = FileBytes(dir + "/copy.tah");
    EXPECT_TRUE(result == longer || result == shorter)
        << result.size() << " bytes, starting " << result.substr(0, 8);
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string> { "copy.tah", "drive.tah" }));
}

TEST(FileBytes, LongNameGetsATemporaryThatFitsTheFolder)
{
    const std::string dir = drivetest::ScratchDir();
    const std::string name(250, 'n');
    drive::WriteFileAtomically(dir + "/" + name, "new");
    EXPECT_EQ(FileBytes(dir + "/" + name), "new");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string> { name });
}

} // namespace
