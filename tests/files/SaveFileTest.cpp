// Saving whole or not at all, on a disk that fills up: each case saves into a folder of its own,
// a 64 KiB tmpfs when the test may mount one (as root, as CI runs), or else a plain folder with the
// process's file size limit at 64 KiB and SIGXFSZ ignored, so that a write past it fails with
// EFBIG as a write to a full disk fails with ENOSPC. After every case the folder holds exactly
// what the case expects: the old file whole, or the new one whole, and no temporary file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "files/SaveFile.h"
#include "tests/support/SmallDisk.h"

namespace {

// Fits the space with room to spare, with or without an old file beside it.
constexpr qsizetype kSmall = 1000;
// An old file that takes a third of the space, and new contents that cannot fit beside it, nor
// in the space at all.
constexpr qsizetype kOldLarge = 20'000;
constexpr qsizetype kTooLarge = 100'000;

QByteArray Contents(char letter, qsizetype size) { return QByteArray(size, letter); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What stands at the target's name before the save.
enum class Before {
    Nothing,
    OldFile,
    LargeOldFile,
    Device,        // a copy of /dev/full, made with mknod (root only)
    LinkToDevice,  // a link to /dev/null
    Fifo,
    Socket,
    Folder,
    LinkToOldFile,
    LinkToNothing,
    OldFileInReadOnlyFolder,  // the file writable by all, its folder by no one but its owner
    MissingFolder,
};

// What the folder holds afterwards, by name.
enum class After {
    NewFile,        // "target" holds the new contents
    OldFileKept,    // "target" holds the old contents
    NoFile,         // the folder is empty
    NodeKept,       // "target" is still what it was, and nothing else is there
    LinkToNewFile,  // "target" is still a link, and "old" holds the new contents
};

struct SaveCase {
    const char* name;
    Before before;
    qsizetype size;
    After after;
    // nullopt when the save must succeed; else what the reason starts with ("%1" is the folder).
    std::optional<const char*> reason;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase kCases[] = {
    {"New_name", Before::Nothing, kSmall, After::NewFile, std::nullopt},
    {"Over_an_old_file", Before::OldFile, kSmall, After::NewFile, std::nullopt},
    {"Empty_over_an_old_file", Before::OldFile, 0, After::NewFile, std::nullopt},
    {"Through_a_link_to_an_old_file", Before::LinkToOldFile, kSmall, After::LinkToNewFile,
     std::nullopt},
    // The disk fills: nothing of the new contents is left, the old file is whole.
    {"Full_disk_over_an_old_file", Before::LargeOldFile, kTooLarge, After::OldFileKept,
     "cannot be written whole: "},
    {"Full_disk_new_name", Before::Nothing, kTooLarge, After::NoFile, "cannot be written whole: "},
    // Not a file: refused, and the node is left as it was.
    {"Device", Before::Device, kSmall, After::NodeKept, "is a device, not a file"},
    {"Link_to_a_device", Before::LinkToDevice, kSmall, After::NodeKept,
     "is a link to a device, not to a file"},
    {"Fifo", Before::Fifo, kSmall, After::NodeKept, "is a FIFO (a named pipe), not a file"},
    {"Socket", Before::Socket, kSmall, After::NodeKept, "is a socket, not a file"},
    {"Folder", Before::Folder, kSmall, After::NodeKept, "is a folder, not a file"},
    {"Link_to_nothing", Before::LinkToNothing, kSmall, After::NodeKept, "is a link to nothing"},
    {"Writable_file_in_a_read_only_folder", Before::OldFileInReadOnlyFolder, kSmall,
     After::OldFileKept, "the folder %1 cannot take the new copy that a save writes first: "},
    {"Missing_folder", Before::MissingFolder, kSmall, After::NoFile,
     "the folder %1 does not exist"},
};

class SaveFileTest : public testing::TestWithParam<SaveCase> {
protected:
    // Makes what stands at the target; false (with the test skipped) where this user cannot.
    bool prepare(Before before)
    {
        const QByteArray target = QFile::encodeName(target_);
        switch (before) {
        case Before::Nothing:
        case Before::MissingFolder: return true;
        case Before::OldFile:
        case Before::OldFileInReadOnlyFolder: Write(target_, old_); return true;
        case Before::LargeOldFile:
            old_ = Contents('o', kOldLarge);
            Write(target_, old_);
            return true;
        case Before::Device:
            if (::mknod(target.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
                return true;
            if (::geteuid() == 0)
                ADD_FAILURE() << "root could not make a device node: " << std::strerror(errno);
            return false;
        case Before::LinkToDevice: return ::symlink("/dev/null", target.constData()) == 0;
        case Before::Fifo: return ::mkfifo(target.constData(), 0666) == 0;
        case Before::Socket: {
            socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (target.size() >= qsizetype(sizeof address.sun_path))
                return false;
            std::memcpy(address.sun_path, target.constData(), std::size_t(target.size()));
            return ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address)
                   == 0;
        }
        case Before::Folder: return QDir().mkdir(target_);
        case Before::LinkToOldFile:
            Write(disk_.path(QStringLiteral("old")), old_);
            return ::symlink("old", target.constData()) == 0;
        case Before::LinkToNothing: return ::symlink("gone", target.constData()) == 0;
        }
        return false;
    }

    // Runs the save as the user the case needs: a read-only folder holds back anyone but root.
    std::optional<files::SaveFailure> save(const QString& path, const QByteArray& bytes,
                                           bool asAnotherUser)
    {
        if (!asAnotherUser || ::geteuid() != 0)
            return files::SaveWhole(path, bytes);
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(::seteuid(kNobody), 0);
        std::optional<files::SaveFailure> failure = files::SaveWhole(path, bytes);
        EXPECT_EQ(::seteuid(0), 0);
        return failure;
    }

    void TearDown() override
    {
        if (socket_ >= 0)
            ::close(socket_);
        ::chmod(QFile::encodeName(disk_.folder()).constData(), 0755);
    }

    SmallDisk disk_;
    QString target_ = disk_.path(QStringLiteral("target"));
    QByteArray old_ = Contents('o', 500);
    int socket_ = -1;
};

TEST_P(SaveFileTest, SavesWholeOrLeavesWhatWasThere)
{
    const SaveCase& c = GetParam();
    if (!prepare(c.before))
        GTEST_SKIP() << "this user cannot make what the case needs";
    QString path = target_;
    QString folder = disk_.folder();
    if (c.before == Before::MissingFolder) {
        folder = disk_.path(QStringLiteral("missing"));
        path = folder + QStringLiteral("/target");
    }
    const bool readOnlyFolder = c.before == Before::OldFileInReadOnlyFolder;
    if (readOnlyFolder) {
        ::chmod(QFile::encodeName(target_).constData(), 0666);
        ::chmod(QFile::encodeName(disk_.folder()).constData(), 0555);
    }
    const QFileInfo before(target_);
    const QByteArray bytes = Contents('n', c.size);

    const std::optional<files::SaveFailure> failure = save(path, bytes, readOnlyFolder);

    if (c.reason) {
        ASSERT_TRUE(failure.has_value()) << "reported saved";
        EXPECT_EQ(failure->path, path);
        QString reason = QString::fromUtf8(*c.reason);
        if (reason.contains(QStringLiteral("%1")))
            reason = reason.arg(folder);
        EXPECT_TRUE(failure->reason.startsWith(reason)) << failure->reason.toStdString();
    } else {
        EXPECT_FALSE(failure.has_value()) << failure->reason.toStdString();
    }
    ::chmod(QFile::encodeName(disk_.folder()).constData(), 0755);

    const QFileInfo after(target_);
    switch (c.after) {
    case After::NewFile:
        EXPECT_EQ(disk_.names(), QStringList{QStringLiteral("target")});
        EXPECT_EQ(ReadAll(target_), bytes);
        break;
    case After::OldFileKept:
        EXPECT_EQ(disk_.names(), QStringList{QStringLiteral("target")});
        EXPECT_EQ(ReadAll(target_), old_);
        break;
    case After::NoFile: EXPECT_EQ(disk_.names(), QStringList{}); break;
    case After::NodeKept:
        EXPECT_EQ(disk_.names(), QStringList{QStringLiteral("target")});
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        break;
    case After::LinkToNewFile:
        EXPECT_EQ(disk_.names(), (QStringList{QStringLiteral("old"), QStringLiteral("target")}));
        EXPECT_TRUE(after.isSymLink());
        EXPECT_EQ(ReadAll(disk_.path(QStringLiteral("old"))), bytes);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                             return std::string(info.param.name);
                         });

// The old file's permissions go with its new contents; a new file gets 0666 less the umask.
TEST(SaveFilePermissions, KeptFromTheOldFileOrTheUmask)
{
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("old.csv"));
    Write(old, "old");
    ::chmod(QFile::encodeName(old).constData(), 0640);
    ASSERT_FALSE(files::SaveWhole(old, "new").has_value());
    struct stat kept {};
    ::stat(QFile::encodeName(old).constData(), &kept);
    EXPECT_EQ(kept.st_mode & 07777, 0640u);

    const mode_t mask = ::umask(022);
    const QString fresh = folder.filePath(QStringLiteral("new.csv"));
    ASSERT_FALSE(files::SaveWhole(fresh, "new").has_value());
    ::umask(mask);
    struct stat made {};
    ::stat(QFile::encodeName(fresh).constData(), &made);
    EXPECT_EQ(made.st_mode & 07777, 0644u);  // 0666 less 022
}

// A writer that does not look at what its writes return, as QPdfWriter does not, still gets a
// failed save from commit(): the failure is remembered from the write.
TEST(SaveFileDevice, AWriteThatFailedFailsTheCommit)
{
    SmallDisk disk;
    files::SaveFile save(disk.path(QStringLiteral("chart.pdf")));
    ASSERT_TRUE(save.open());
    const QByteArray chunk(16 * 1024, 'p');
    for (int i = 0; i < 8; ++i)  // 128 KiB into 64
        save.device().write(chunk);
    EXPECT_FALSE(save.commit());
    ASSERT_TRUE(save.failure().has_value());
    EXPECT_TRUE(save.failure()->reason.startsWith(QStringLiteral("cannot be written whole: ")));
    EXPECT_EQ(disk.names(), QStringList{});
}

// A save given up before its commit (the writer threw, or the page was closed) leaves nothing.
TEST(SaveFileDevice, ASaveNeverCommittedLeavesNothing)
{
    SmallDisk disk;
    {
        files::SaveFile save(disk.path(QStringLiteral("chart.csv")));
        ASSERT_TRUE(save.open());
        save.device().write("half");
        EXPECT_EQ(disk.names().size(), 1);  // the temporary file, while the save is open
    }
    EXPECT_EQ(disk.names(), QStringList{});
}

}  // namespace
