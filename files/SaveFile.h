#pragma once
// Saving a file so that it is either written whole or left as it was. The new contents go to a
// temporary file in the target's own folder; every write, the flush to the disk (fsync), the close
// and the rename over the target are checked, and only a save that passed them all is reported
// saved. On any failure the temporary file is removed and the old file, if there was one, is
// untouched. A target that exists but is not a regular file (a device, a FIFO, a socket, a folder,
// or a link to one of them) is refused before anything is written: the rename would replace the
// node with a file. A link to a regular file is saved through: the file it names gets the new
// contents and the link stays.
//
//   SaveFile save(path);
//   if (save.open()) { writeTo(save.device()); save.commit(); }
//   if (save.failure()) show(save.failure()->path, save.failure()->reason);
//
//   a new name in a writable folder            ->  saved, nothing else left in the folder
//   an old file on a full disk                 ->  "cannot be written whole: No space left on
//                                                  device"; the old file is as it was
//   /dev/null, or a link to it                 ->  "is a device, not a file"
//   a writable file in a read-only folder      ->  "the folder /data cannot take the new copy that
//                                                  a save writes first: Permission denied"
//
// The temporary file lives only within one call chain (open to commit, or the destructor): a
// termination signal that ends the event loop cleanly leaves no stray file.
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace files {

// What failed and where: path is the file asked for; reason says what went wrong, in words a user
// can act on, ending with the system's own words where it gave any.
struct SaveFailure {
    QString path;
    QString reason;
};

class SaveFile {
public:
    explicit SaveFile(QString path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Checks the target and makes the temporary file; false (with failure()) when either fails.
    bool open();
    // Where the contents go, open for writing between open() and commit(). A write that fails is
    // remembered, and commit() then fails with it.
    QIODevice& device();
    // Puts the contents in the target's place, or reports why not and leaves the old file.
    bool commit();

    const std::optional<SaveFailure>& failure() const { return failure_; }

private:
    bool fail(QString reason);
    void removeTemporary();

    QString path_;
    QString target_;  // path_ with any links followed: the file that is replaced
    QString temporary_;
    int descriptor_ = -1;
    class Device;
    std::unique_ptr<Device> device_;
    std::optional<SaveFailure> failure_;
};

// The whole save of bytes prepared beforehand: nullopt when saved.
std::optional<SaveFailure> SaveWhole(const QString& path, QByteArrayView bytes);

}  // namespace files
