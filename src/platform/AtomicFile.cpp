/*
 * Replaces files by writing a temporary and renaming it, so that a failure on the way leaves the
 * old contents whole. A Save object creates the temporary, writes, syncs, compares the size,
 * closes and renames, and its destructor removes what was not renamed. The whole-file functions
 * run these steps in one go, AtomicFileWriter spreads them over several calls, and PreparedFile
 * stops before the rename. The system calls go through one replaceable SaveCalls, chosen when a
 * save starts, and their errors are read from errno right after the failing call.
 */
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace murivista {

namespace {

const QString kTemporaryMark = QStringLiteral(".murivista-");
constexpr int kTemporaryLetters = 6;
constexpr int kCreateAttempts = 100;

SaveCalls& DefaultCalls() {
    static SystemSaveCalls calls;
    return calls;
}

// Null means the real calls. It is a plain global without a lock, so it must not be changed while
// another thread may start a save.
SaveCalls* activeCalls = nullptr;

SaveCalls& Calls() {
    return activeCalls ? *activeCalls : DefaultCalls();
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString RandomLetters() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < kTemporaryLetters; ++i) {
        // sizeof counts the terminating null too: the array has 63 bytes, so the bound is 62 and
        // the index runs from 0 to 61.
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    }
    return text;
}

// The permission bits of the file being replaced, so that the new one keeps
// them; -1 when there is none.
int ModeOf(const QString& path) {
    // Qt's flags are translated one by one: read and write for the owner, read for group and
    // others give 0400 | 0200 | 040 | 04 = 0644.
    const QFileInfo info(path);
    if (!info.exists()) {
        return -1;
    }
    const QFileDevice::Permissions p = info.permissions();
    int mode = 0;
    mode |= p & QFileDevice::ReadOwner ? 0400 : 0;
    mode |= p & QFileDevice::WriteOwner ? 0200 : 0;
    mode |= p & QFileDevice::ExeOwner ? 0100 : 0;
    mode |= p & QFileDevice::ReadGroup ? 040 : 0;
    mode |= p & QFileDevice::WriteGroup ? 020 : 0;
    mode |= p & QFileDevice::ExeGroup ? 010 : 0;
    mode |= p & QFileDevice::ReadOther ? 04 : 0;
    mode |= p & QFileDevice::WriteOther ? 02 : 0;
    mode |= p & QFileDevice::ExeOther ? 01 : 0;
    return mode;
}

// Makes a rename into `directory` last. File systems that cannot sync a
// directory say EINVAL; the file's own bytes are on the disk already.
SaveResult SyncDirectory(SaveCalls& calls, const QString& directory) {
    // A failure here comes after the rename: the result is not ok although the new file is already
    // in place.
    if (calls.SyncDirectory(QFile::encodeName(directory)) != 0 && errno != EINVAL) {
        return {false, QCoreApplication::translate(
                           "AtomicFile", "the file was replaced, but its directory could not be "
                                         "written to the disk: %1")
                           .arg(SystemReason(errno))};
    }
    return {};
}

// One save: the temporary is removed again unless it was renamed into place.
class Save {
public:
    // The temporary is named after `namingPath`, in its directory.
    Save(SaveCalls& calls, const QString& namingPath) : calls_(calls), namingPath_(namingPath) {}
    // The descriptor is still open only when the save failed or was given up before the close in
    // Finish. An empty temporary_ means that nothing was created or that the rename took it away.
    ~Save() {
        if (fd_ >= 0) {
            calls_.Close(fd_);
        }
        if (!temporary_.isEmpty()) {
            calls_.Remove(temporary_);
        }
    }
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    // The whole contents in the temporary, on the disk, the file closed.
    SaveResult Write(const QByteArray& contents) {
        SaveResult result = Begin();
        if (result.ok) {
            result = Append(contents.constData(), contents.size());
        }
        return result.ok ? Finish() : result;
    }

    // The same in pieces: Begin, Append as often as need be, Finish.
    SaveResult Begin() { return CreateTemporary() ? SaveResult{} : Failed(errno); }
    SaveResult Append(const char* data, qint64 size) {
        if (!WriteAll(data, size)) {
            return Failed(errno);
        }
        // Counted from what the caller handed over, not asked of the file, so that Finish has a
        // figure of its own to compare the file's size with.
        appended_ += size;
        return {};
    }
    SaveResult Finish() {
        if (calls_.Sync(fd_) != 0) {
            return Failed(errno);
        }
        const qint64 size = calls_.Size(fd_);
        if (size < 0) {
            return Failed(errno);
        }
        // If 5000 bytes were appended and the file has 4096, the save ends here, before any
        // rename.
        if (size != appended_) {
            return {false, QCoreApplication::translate("AtomicFile",
                                                       "only %1 of %2 bytes reached the disk")
                               .arg(size)
                               .arg(appended_)};
        }
        // Forgotten before the close, even one that fails: Linux releases the descriptor all the
        // same, and a second close in the destructor could hit a file opened meanwhile.
        const int fd = fd_;
        fd_ = -1;
        if (calls_.Close(fd) != 0) {
            return Failed(errno);
        }
        return {};
    }

    // The written temporary renamed over `target`.
    SaveResult Place(const QString& target, bool syncDirectory) {
        if (calls_.Rename(temporary_, QFile::encodeName(target)) != 0) {
            return Failed(errno);
        }
        // After the rename the name no longer belongs to this save, and the destructor must not
        // remove it.
        temporary_.clear();
        return syncDirectory ? SyncDirectory(calls_, QFileInfo(target).absolutePath())
                             : SaveResult{};
    }

private:
    static SaveResult Failed(int error) { return {false, SystemReason(error)}; }

    bool CreateTemporary() {
        const int mode = ModeOf(namingPath_);
        // Only a name that is already taken is worth another try; any other error ends the loop at
        // once. After 100 taken names errno is still EEXIST, and Begin reports that.
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            const QByteArray name =
                QFile::encodeName(namingPath_ + kTemporaryMark + RandomLetters());
            fd_ = calls_.Create(name, mode);
            if (fd_ >= 0) {
                temporary_ = name;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    bool WriteAll(const char* data, qint64 left) {
        // A write may take less than it was given: if 4096 of 10000 bytes go out, the next round
        // continues with the remaining 5904. An interrupted call is repeated, and empty data
        // succeeds without a write.
        while (left > 0) {
            const qint64 written = calls_.Write(fd_, data, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                if (written == 0) {
                    errno = ENOSPC; // a disk that takes no more says so this way too
                }
                return false;
            }
            data += written;
            left -= written;
        }
        return true;
    }

    SaveCalls& calls_;
    const QString namingPath_;
    QByteArray temporary_;
    int fd_ = -1;
    qint64 appended_ = 0;
};

// The file a save of `path` replaces, or why it may not.
QString SaveTarget(const QString& path, Links links, SaveResult& refusal) {
    // With Follow the temporary goes beside the file the link names, not beside the link, so that
    // the rename stays in one directory. The path is returned even on refusal, so callers must
    // look at `refusal` first.
    const QFileInfo info(path);
    const QString target = links == Links::Follow && info.isSymLink() ? info.symLinkTarget() : path;
    // A file the user made read-only stays as it is.
    if (Calls().MayReplace(QFile::encodeName(target)) != 0) {
        refusal = {false, SystemReason(errno)};
    }
    return target;
}

} // namespace

namespace {

enum class Unchanged { Rewrite, Keep };

SaveResult SaveContents(const QString& path, const QByteArray& contents, Links links,
                        Unchanged unchanged) {
    SaveResult refusal;
    const QString target = SaveTarget(path, links, refusal);
    if (!refusal.ok) {
        return refusal;
    }
    // The check for a read-only file has run by now, so such a file is refused even if its
    // contents match. With Replace a link is not read through; it counts as different and gives
    // way to a file.
    if (unchanged == Unchanged::Keep &&
        Calls().Holds(QFile::encodeName(target), contents, links == Links::Follow)) {
        return {};
    }
    Save save(Calls(), target);
    const SaveResult written = save.Write(contents);
    return written.ok ? save.Place(target, true) : written;
}

} // namespace

SaveResult SaveWholeFile(const QString& path, const QByteArray& contents, Links links) {
    return SaveContents(path, contents, links, Unchanged::Rewrite);
}

SaveResult SaveWholeFileIfChanged(const QString& path, const QByteArray& contents, Links links) {
    return SaveContents(path, contents, links, Unchanged::Keep);
}

// The order of the members matters: SaveTarget writes its refusal into `result`, which must be
// constructed before it, and `save` takes its name from the finished `target`. After a refusal no
// temporary is created.
struct AtomicFileWriter::Pieces {
    Pieces(const QString& path, Links links)
        : target(SaveTarget(path, links, result)), save(Calls(), target) {
        if (result.ok) {
            result = save.Begin();
        }
    }
    SaveResult result;
    QString target;
    Save save;
};

AtomicFileWriter::AtomicFileWriter(const QString& path, Links links)
    : pieces_(std::make_unique<Pieces>(path, links)) {}

// Without a Commit this drops the temporary, and the old file stays.
AtomicFileWriter::~AtomicFileWriter() = default;

// After the first failure further pieces are ignored, and the reason is kept for Commit to return.
void AtomicFileWriter::Write(const char* data, qsizetype size) {
    if (pieces_->result.ok) {
        pieces_->result = pieces_->save.Append(data, size);
    }
}

SaveResult AtomicFileWriter::Commit() {
    if (pieces_->result.ok) {
        pieces_->result = pieces_->save.Finish();
    }
    if (pieces_->result.ok) {
        pieces_->result = pieces_->save.Place(pieces_->target, true);
    }
    return pieces_->result;
}

// Held by pointer, so that a moved-from PreparedFile owns no temporary and removes none.
struct PreparedFile::Temporary {
    explicit Temporary(const QString& namingPath) : save(Calls(), namingPath) {}
    Save save;
};

PreparedFile::PreparedFile(std::unique_ptr<Temporary> temporary, SaveResult written)
    : temporary_(std::move(temporary)), written_(std::move(written)) {}

PreparedFile::PreparedFile(PreparedFile&&) noexcept = default;
PreparedFile& PreparedFile::operator=(PreparedFile&&) noexcept = default;
PreparedFile::~PreparedFile() = default;

// `namingPath` gives the temporary its directory, its name and, if that file exists, its
// permission bits. A failed write still returns an object, with the reason in Written().
PreparedFile PreparedFile::Write(const QString& namingPath, const QByteArray& contents) {
    auto temporary = std::make_unique<Temporary>(namingPath);
    SaveResult written = temporary->save.Write(contents);
    return PreparedFile(std::move(temporary), std::move(written));
}

SaveResult PreparedFile::PutInPlace(const QString& path) {
    if (!written_.ok) {
        return written_;
    }
    if (!temporary_) {
        return {false,
                QCoreApplication::translate("AtomicFile", "the file was put in place already")};
    }
    const SaveResult placed = temporary_->save.Place(path, false);
    // Dropped after a failed rename too, which removes the temporary: there is one attempt only.
    temporary_.reset();
    return placed;
}

SaveResult SyncDirectory(const QString& directory) {
    return SyncDirectory(Calls(), directory);
}

std::optional<QString> SavedFileOfTemporary(const QString& fileName) {
    // The mark is escaped because its dot would match any character. The first group is greedy, so
    // of a name with two marks only the last mark and its six letters are cut off.
    static const QRegularExpression pattern(QStringLiteral("^(.+)%1[A-Za-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(kTemporaryMark))
                                                .arg(kTemporaryLetters));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1);
}

// The earlier calls are remembered, so scopes may nest as long as they end in reverse order.
ScopedSaveCalls::ScopedSaveCalls(SaveCalls& calls) : previous_(activeCalls) {
    activeCalls = &calls;
}

ScopedSaveCalls::~ScopedSaveCalls() {
    activeCalls = previous_;
}

} // namespace murivista
