#pragma once
// A folder with little space, for the tests of what a save does when the disk is full: a tmpfs of
// that size when the test may mount one (as root, as CI runs), or else a plain folder with the
// process's file size limit at that size and SIGXFSZ ignored, so that a write past it fails with
// EFBIG as a write to a full disk fails with ENOSPC. Unmounted, or the limit put back, at the end.
//   SmallDisk disk(8 * 1024);
//   save(disk.path("chart.csv"));
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class SmallDisk {
public:
    static constexpr long kDefaultSpace = 64 * 1024;

    explicit SmallDisk(long space = kDefaultSpace)
    {
        folder_ = base_.filePath(QStringLiteral("disk"));
        QDir().mkpath(folder_);
        // Everyone may pass through, so that a case can look at it as another user.
        ::chmod(QFile::encodeName(base_.path()).constData(), 0755);
        mounted_ =
            ::geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                       QByteArray("size=" + QByteArray::number(qlonglong(space)) + ",mode=0755")
                           .constData())
                   == 0;
        if (!mounted_) {
            ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
            const rlimit limit{rlim_t(space), savedLimit_.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        }
    }
    ~SmallDisk()
    {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        } else {
            ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
            std::signal(SIGXFSZ, savedSignal_);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString path(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    QString folder() const { return folder_; }
    bool mounted() const { return mounted_; }

    // Every name in the folder, hidden ones (a temporary file) included.
    QStringList names() const
    {
        return QDir(folder_).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir base_;
    QString folder_;
    bool mounted_ = false;
    rlimit savedLimit_{};
    void (*savedSignal_)(int) = SIG_DFL;
};
