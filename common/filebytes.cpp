#include "common/filebytes.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace drive {
namespace {

// Symbolic links followed for one name before it counts as a loop, as the system's own limit.
constexpr int kMaxLinksFollowed = 40;
// The longest name a folder entry may have, bytes.
constexpr std::size_t kMaxNameBytes = 255;
// What follows the target's name in the name of its temporary file.
constexpr char kTempSuffix[] = ".save-XXXXXX";

// Why a file could not be written or read, in the user's words: the system's own texts are
// English, so the usual reasons have a Russian text and any other is named by its number.
std::string IoErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "превышена дисковая квота";
    case EFBIG:
        return "файл больше допустимого размера";
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOENT:
        return "нет такой папки";
    case ENOTDIR:
        return "часть пути не является папкой";
    case EISDIR:
        return "это папка";
    case ELOOP:
        return "символьные ссылки образуют петлю";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case EIO:
        return "ошибка ввода-вывода";
    default:
        return "системная ошибка " + std::to_string(error);
    }
}

[[noreturn]] void ThrowIoError(int error)
{
    throw FileIoError(IoErrorText(error));
}

[[noreturn]] void ThrowCreateError(int error)
{
    throw FileCreateError(IoErrorText(error));
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save writes: symbolic links of the last name are followed, so a save through a
// link replaces the file it points to, and creates it there when the link dangles. A loop of
// links is refused.
std::string FileBehindLinks(const std::string& path)
{
    std::string current = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            ThrowCreateError(errno);
        if (static_cast<std::size_t>(length) == sizeof target)
            ThrowCreateError(ENAMETOOLONG);
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    ThrowCreateError(ELOOP);
}

// The temporary file of a save: ".NAME.save-XXXXXX" beside the target, removed unless it has
// been renamed over the target.
class TempFile {
public:
    explicit TempFile(const std::string& target)
    {
        std::string name = NameOf(target);
        const std::size_t room = kMaxNameBytes - 1 - (sizeof kTempSuffix - 1);
        if (name.size() > room) {
            // Cut a long name where a character starts, so the temporary name stays readable.
            std::size_t cut = room;
            while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
                --cut;
            name.resize(cut);
        }
        path_ = FolderOf(target) + "/." + name + kTempSuffix;
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        error_ = fd_ < 0 ? errno : 0;
    }

    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_ && error_ == 0)
            ::unlink(path_.c_str());
    }

    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    const std::string& path() const { return path_; }

    // Closes the file; false (errno set) when the data could not be flushed.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

    void Renamed() { renamed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool renamed_ = false;
};

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the new file the old one's owner and group (as far as the process may set them), its
// permissions and its extended attributes, ACLs included. The owner goes first, since changing
// it clears the set-user-ID bits, and the attributes last, since an ACL sets the group bits.
void CopyFileProperties(const std::string& from, const struct stat& old, int to)
{
    if (::fchown(to, old.st_uid, old.st_gid) != 0)
        (void)::fchown(to, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(to, old.st_mode & 07777);

    const ssize_t listLength = ::listxattr(from.c_str(), nullptr, 0);
    if (listLength <= 0)
        return;
    std::vector<char> names(static_cast<std::size_t>(listLength));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got <= 0)
        return;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t read = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (read >= 0)
            (void)::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
    }
}

// Writes over an existing file in place: from its first byte, then cut to the new length, then
// flushed to the disk. Used where the temporary file cannot stand in for the target (several
// hard links, or a folder the process may not write); a failure part way leaves the file
// half-written, so callers convert every value before they write.
void WriteInPlace(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        ThrowCreateError(errno);
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowCreateError(EPERM);
    }
    // Two saves of the file at once (through two of its names) take turns under an advisory
    // lock: each writes and cuts the file whole, so it always holds one whole version. A file
    // system without such locks is written as it is.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
    if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowIoError(error);
    }
    if (::close(fd) != 0)
        ThrowIoError(errno);
}

// Flushes the folder's list of names to the disk, so the new name survives a crash right after
// the save. A file system that cannot sync folders is taken as it is.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL && error != EROFS)
        ThrowIoError(error);
}

} // namespace

void AppendDouble(std::string& bytes, double value)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (int k = 0; k < 8; ++k) {
        bytes.push_back(static_cast<char>(bits & 0xFF));
        bits >>= 8;
    }
}

double DoubleAt(const std::string& bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(k)]);
    return std::bit_cast<double>(bits);
}

std::FILE* OpenFileForReading(const std::string& path)
{
    // The name is looked at before it is opened, so a device is never opened at all; the open
    // does not wait for a named pipe's writer, and the opened file is checked again.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f)
        ::close(fd);
    return f;
}

bool FileCanBeOpened(const std::string& path)
{
    std::FILE* f = OpenFileForReading(path);
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::size_t limit)
{
    bytes.clear();
    std::FILE* f = OpenFileForReading(path);
    if (!f)
        return false;
    char buffer[4096];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const std::size_t got = std::fread(buffer, 1, want, f);
        bytes.append(buffer, got);
        if (got < want) {
            const bool failed = std::ferror(f) != 0;
            const int error = errno;
            std::fclose(f);
            if (failed)
                ThrowIoError(error != 0 ? error : EIO);
            return true;
        }
    }
    std::fclose(f);
    return true;
}

void WriteFileAtomically(const std::string& target, const std::string& bytes)
{
    const std::string path = FileBehindLinks(target);
    // An existing file is replaced only where it could have been overwritten in place, and only
    // when it is a plain file: a pipe, a device or a socket is never written to.
    struct stat existing { };
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            ThrowCreateError(EISDIR);
        if (!S_ISREG(existing.st_mode))
            ThrowCreateError(EPERM);
        if (::access(path.c_str(), W_OK) != 0)
            ThrowCreateError(errno);
        // A file with several names (hard links) is written in place, so that every name keeps
        // showing the same content; a new file renamed over one name would part it from the
        // others. The protection of the temporary file cannot apply there.
        if (existing.st_nlink > 1) {
            WriteInPlace(path, bytes);
            return;
        }
    }

    TempFile temp(path);
    if (temp.fd() < 0) {
        // A writable file in a folder the process may not write is written in place.
        if (exists && (temp.error() == EACCES || temp.error() == EPERM)) {
            WriteInPlace(path, bytes);
            return;
        }
        ThrowCreateError(temp.error());
    }

    if (exists) {
        CopyFileProperties(path, existing, temp.fd());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(temp.fd(), 0666 & ~mask);
    }

    if (!WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0)
        ThrowIoError(errno);
    if (!temp.Close())
        ThrowIoError(errno);
    if (std::rename(temp.path().c_str(), path.c_str()) != 0)
        ThrowCreateError(errno);
    temp.Renamed();
    SyncFolder(FolderOf(path));
}

} // namespace drive
