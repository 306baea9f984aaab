#include "files/SaveFile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString SystemWords(int error) { return qt_error_string(error); }

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Why a node that exists cannot be saved over, or an empty text for a regular file.
QString NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (a named pipe)");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("not a regular file");
}

// The permissions a new file gets from open(2): 0666 less the process's umask, which can only be
// read by setting it (and the program has a single thread that touches files).
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// The temporary file as Qt's writers need it. Unbuffered, so that every failed write is seen
// here, where it is remembered for commit(); QPdfWriter, for one, does not check its writes.
class SaveFile::Device : public QIODevice {
public:
    explicit Device(int descriptor) : descriptor_(descriptor)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    int error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (error_ != 0)
            return -1;
        qint64 written = 0;
        while (written < size) {
            const ssize_t now = ::write(descriptor_, data + written, std::size_t(size - written));
            if (now < 0 && errno == EINTR)
                continue;
            if (now <= 0) {
                error_ = now < 0 ? errno : ENOSPC;
                setErrorString(SystemWords(error_));
                return -1;
            }
            written += now;
        }
        return written;
    }

private:
    int descriptor_ = -1;
    int error_ = 0;
};

SaveFile::SaveFile(QString path) : path_(std::move(path)) {}

SaveFile::~SaveFile() { removeTemporary(); }

bool SaveFile::fail(QString reason)
{
    if (!failure_)
        failure_ = SaveFailure{path_, std::move(reason)};
    removeTemporary();
    return false;
}

void SaveFile::removeTemporary()
{
    device_.reset();
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(Encoded(temporary_).constData());
    temporary_.clear();
}

bool SaveFile::open()
{
    if (path_.isEmpty())
        return fail(QStringLiteral("no file name was given"));
    struct stat old {};
    bool exists = false;
    target_ = path_;
    if (::lstat(Encoded(path_).constData(), &old) == 0) {
        exists = true;
        if (S_ISLNK(old.st_mode)) {
            // Saved through to the file the link names, so that the link stays a link.
            if (::stat(Encoded(path_).constData(), &old) != 0)
                return fail(
                    QStringLiteral("is a link to %1")
                        .arg(errno == ENOENT ? QStringLiteral("nothing") : SystemWords(errno)));
            const QString kind = NotAFile(old.st_mode);
            if (!kind.isEmpty())
                return fail(QStringLiteral("is a link to %1, not to a file").arg(kind));
            char resolved[PATH_MAX];
            if (::realpath(Encoded(path_).constData(), resolved) == nullptr)
                return fail(QStringLiteral("is a link that cannot be followed: %1")
                                .arg(SystemWords(errno)));
            target_ = QFile::decodeName(resolved);
        }
        const QString kind = NotAFile(old.st_mode);
        if (!kind.isEmpty())
            return fail(QStringLiteral("is %1, not a file").arg(kind));
    } else if (errno != ENOENT) {
        return fail(QStringLiteral("cannot be reached: %1").arg(SystemWords(errno)));
    }

    const QString folder = FolderOf(target_);
    QByteArray name = Encoded(folder + QStringLiteral("/.")
                              + target_.mid(target_.lastIndexOf(QLatin1Char('/')) + 1)
                              + QStringLiteral(".XXXXXX"));
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        const int error = errno;
        const bool refusedByFolder = error == EACCES || error == EPERM || error == EROFS;
        if (refusedByFolder && exists && ::access(Encoded(target_).constData(), W_OK) == 0) {
            return fail(QStringLiteral("the folder %1 cannot take the new copy that a save writes "
                                       "first: %2")
                            .arg(folder, SystemWords(error)));
        }
        if (error == ENOENT || error == ENOTDIR)
            return fail(QStringLiteral("the folder %1 does not exist").arg(folder));
        return fail(QStringLiteral("the folder %1 cannot take a new file: %2")
                        .arg(folder, SystemWords(error)));
    }
    temporary_ = QFile::decodeName(name);
    // The old file's permissions stay; a new file gets what any new file would.
    if (::fchmod(descriptor_, exists ? old.st_mode & 07777 : NewFileMode()) != 0)
        return fail(QStringLiteral("cannot be given its permissions: %1").arg(SystemWords(errno)));
    device_ = std::make_unique<Device>(descriptor_);
    return true;
}

QIODevice& SaveFile::device()
{
    if (!device_)
        device_ = std::make_unique<Device>(-1);  // writes to it fail, and so does commit()
    return *device_;
}

bool SaveFile::commit()
{
    if (failure_)
        return false;
    if (descriptor_ < 0)
        return fail(QStringLiteral("was not opened for saving"));
    if (device_->error() != 0)
        return fail(
            QStringLiteral("cannot be written whole: %1").arg(SystemWords(device_->error())));
    // The contents must be on the disk before they take the old file's place: a rename that is
    // kept while the data is not would leave an empty or short file after a crash.
    if (::fsync(descriptor_) != 0)
        return fail(QStringLiteral("cannot be written to the disk: %1").arg(SystemWords(errno)));
    const int descriptor = std::exchange(descriptor_, -1);
    device_.reset();
    if (::close(descriptor) != 0)
        return fail(QStringLiteral("cannot be written to the disk: %1").arg(SystemWords(errno)));
    if (::rename(Encoded(temporary_).constData(), Encoded(target_).constData()) != 0) {
        return fail(
            QStringLiteral("cannot take the place of the old file: %1").arg(SystemWords(errno)));
    }
    temporary_.clear();
    // The folder's record of the rename, so that it too survives a crash. Not every file system
    // can sync a folder; and the new file is in place by now, so a failure here is not told as a
    // failed save, which would have the user believe the old file is still there.
    const int folder =
        ::open(Encoded(FolderOf(target_)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::optional<SaveFailure> SaveWhole(const QString& path, QByteArrayView bytes)
{
    SaveFile save(path);
    if (save.open()) {
        save.device().write(bytes.data(), bytes.size());
        save.commit();
    }
    return save.failure();
}

}  // namespace files
