/*
 * Makes a private tmpfs for full-disk tests and lowers the process's file-size limit; each
 * destructor undoes its own change.
 */
#include "tests/support/ui/smalldisk.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace uitest {

SmallDisk::SmallDisk(int kilobytes)
{
    const QByteArray folder = QFile::encodeName(folder_.path());
    // A size of 64 gives the option text "size=64k".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (!folder_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder");
    } else if (::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        // errno comes from the first call that failed, since || stops there; the private remount
        // of / keeps the new mount from spreading outside this namespace.
        whyNot_ = QStringLiteral("cannot mount a small tmpfs here: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        mounted_ = true;
    }
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // SIGXFSZ is ignored, so an oversized write fails with EFBIG instead of ending the process.
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit changes; the hard limit stays.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
}

} // namespace uitest
