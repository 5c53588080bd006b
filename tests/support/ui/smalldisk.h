#pragma once

// Disks that fill up, for the tests of saves that must survive a full disk.

#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace uitest {

// A small file system of its own (tmpfs of `bytes` bytes), mounted in a mount namespace private
// to the test process, so it vanishes with the process and no one else sees it. Mounting needs
// privileges: where the system refuses it, mounted() is false and whyNot() says why (the test
// then skips).
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    // The name of a file on the disk.
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};

// While it lives, no file of the process may grow beyond `bytes`: a write beyond fails as on a
// full disk (EFBIG), with the signal that would end the process ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_ {};
    void (*oldSignal_)(int) = nullptr;
};

} // namespace uitest
