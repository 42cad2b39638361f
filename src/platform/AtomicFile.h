#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace murivista {

struct SaveResult {
    bool ok = true;
    QString error; // the system's reason when not ok
};

// What a save does with a symbolic link where the file should be: the
// user's own files (Folders.wal, config.cfg) may be links into a dotfile
// repository, and the file the link names is replaced; the files the
// program derives replace the link itself and never write through it.
enum class Links { Follow, Replace };

// Writes the whole file to a temporary beside it, checks that every byte
// reached the disk and only then renames it over the old one. Any failure
// leaves the old file as it was and removes the temporary; a read-only file
// is never replaced.
SaveResult SaveWholeFile(const QString& path, const QByteArray& contents,
                         Links links = Links::Follow);

// The same, except that a file that holds exactly `contents` already is
// left as it is: nothing is written or synced, and its stamp stays.
SaveResult SaveWholeFileIfChanged(const QString& path, const QByteArray& contents,
                                  Links links = Links::Follow);

// The same for a file written piece by piece: nothing replaces the old file
// until Commit, and a failed write makes every later step fail.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path, Links links = Links::Follow);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(const char* data, qsizetype size);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
    // Syncs, checks and renames as SaveWholeFile does.
    SaveResult Commit();

private:
    struct Pieces;
    std::unique_ptr<Pieces> pieces_;
};

// A whole file written to a temporary and synced, to be put in place later,
// on another thread if need be. The temporary is removed unless it was.
class PreparedFile {
public:
    // Writes `contents` to a new temporary beside `namingPath`, named after it.
    static PreparedFile Write(const QString& namingPath, const QByteArray& contents);
    PreparedFile(PreparedFile&&) noexcept;
    PreparedFile& operator=(PreparedFile&&) noexcept;
    ~PreparedFile();

    // How the writing went; a failed one cannot be put in place.
    const SaveResult& Written() const { return written_; }
    // Renames the temporary over `path` (on its file system), without
    // syncing the directory: SyncDirectory does that once after a batch.
    SaveResult PutInPlace(const QString& path);

private:
    struct Temporary;
    PreparedFile(std::unique_ptr<Temporary> temporary, SaveResult written);

    std::unique_ptr<Temporary> temporary_;
    SaveResult written_;
};

// Makes the renames into `directory` last.
SaveResult SyncDirectory(const QString& directory);

// The file a save temporary stands for: "Folders.wal" for
// "Folders.wal.murivista-k3J9aQ"; empty for any other name.
std::optional<QString> SavedFileOfTemporary(const QString& fileName);

// The system calls a save is made of, each answering as the system call does
// (-1 with errno set when it fails), so that a test can make one of them fail.
class SaveCalls {
public:
    virtual ~SaveCalls() = default;
    // A new file, failing when the name exists; `mode` < 0 leaves the
    // permissions to the umask.
    virtual int Create(const QByteArray& path, int mode) = 0;
    virtual qint64 Write(int fd, const char* data, qint64 size) = 0;
    virtual int Sync(int fd) = 0;
    virtual qint64 Size(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const QByteArray& from, const QByteArray& to) = 0;
    virtual int Remove(const QByteArray& path) = 0;
    virtual int SyncDirectory(const QByteArray& path) = 0;
    // Whether `path` is a regular file that holds exactly `contents`, read
    // through a link only when `followLinks`; false when it cannot be read.
    virtual bool Holds(const QByteArray& path, const QByteArray& contents, bool followLinks) = 0;
    // 0 when the regular file `path`, if there is one, may be replaced;
    // EROFS on a file system mounted read-only, EACCES for a file without
    // any write permission (which root could write all the same).
    virtual int MayReplace(const QByteArray& path) = 0;
};

// The real calls.
class SystemSaveCalls : public SaveCalls {
public:
    int Create(const QByteArray& path, int mode) override;
    qint64 Write(int fd, const char* data, qint64 size) override;
    int Sync(int fd) override;
    qint64 Size(int fd) override;
    int Close(int fd) override;
    int Rename(const QByteArray& from, const QByteArray& to) override;
    int Remove(const QByteArray& path) override;
    int SyncDirectory(const QByteArray& path) override;
    bool Holds(const QByteArray& path, const QByteArray& contents, bool followLinks) override;
    int MayReplace(const QByteArray& path) override;
};

// Saves go through `calls` while this lives (tests only).
class ScopedSaveCalls {
public:
    explicit ScopedSaveCalls(SaveCalls& calls);
    ~ScopedSaveCalls();
    ScopedSaveCalls(const ScopedSaveCalls&) = delete;
    ScopedSaveCalls& operator=(const ScopedSaveCalls&) = delete;

private:
    SaveCalls* previous_;
};

} // namespace murivista
