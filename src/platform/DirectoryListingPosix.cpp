/*
 * Lists a directory through POSIX calls and sorts its entries into directories, files and
 * everything else. One open stream feeds the whole listing: each name read from it is examined
 * relative to the stream's descriptor, and the result is ordered by name at the end. Links are
 * told apart from their targets, so a walk descending only into the kind Directory is not led in a
 * circle by a link.
 */
#include "platform/DirectoryListing.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murivista {

namespace {

// Closes the directory stream whichever way the listing ends.
class DirectoryStream {
public:
    explicit DirectoryStream(const QString& path) : stream_(::opendir(QFile::encodeName(path))) {}
    ~DirectoryStream() {
        if (stream_ != nullptr) {
            ::closedir(stream_);
        }
    }
    // A copy would close the same stream a second time.
    DirectoryStream(const DirectoryStream&) = delete;
    DirectoryStream& operator=(const DirectoryStream&) = delete;

    DIR* get() const { return stream_; }

private:
    DIR* stream_;
};

DirectoryEntry::Kind KindOfLinkTarget(int directory, const char* name) {
    struct stat target {};
    // Flags of 0 follow the link, through a chain of links to its end; a dangling link fails here
    // and stays Other.
    if (::fstatat(directory, name, &target, 0) == 0 && S_ISREG(target.st_mode)) {
        return DirectoryEntry::Kind::File;
    }
    return DirectoryEntry::Kind::Other;
}

// Examines one entry; the file type from the listing saves a call for
// regular files, the commonest kind.
DirectoryEntry Examine(int directory, const dirent& raw) {
    DirectoryEntry entry;
    const QByteArray bytes(raw.d_name);
    entry.name = QFile::decodeName(bytes);
    // Bytes the encoding cannot represent do not survive decoding, and the name encoded again
    // would then miss the file on disk.
    entry.nameDecodes = QFile::encodeName(entry.name) == bytes;
    if (raw.d_type == DT_REG) {
        entry.kind = DirectoryEntry::Kind::File;
        return entry;
    }
    struct stat status {};
    // Some file systems report no type (DT_UNKNOWN), so whatever is not known to be regular is
    // asked for here. An entry that has vanished meanwhile keeps the kind Other.
    if (::fstatat(directory, raw.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return entry;
    }
    if (S_ISDIR(status.st_mode)) {
        entry.kind = DirectoryEntry::Kind::Directory;
    } else if (S_ISREG(status.st_mode)) {
        entry.kind = DirectoryEntry::Kind::File;
    } else if (S_ISLNK(status.st_mode)) {
        entry.link = true;
        entry.kind = KindOfLinkTarget(directory, raw.d_name);
    }
    return entry;
}

} // namespace

std::vector<DirectoryEntry> ListDirectory(const QString& directory) {
    std::vector<DirectoryEntry> entries;
    const DirectoryStream stream(directory);
    if (stream.get() == nullptr) {
        return entries;
    }
    // Belongs to the stream and is closed with it, so it must not be closed here.
    const int descriptor = ::dirfd(stream.get());
    while (const dirent* raw = ::readdir(stream.get())) {
        const char* name = raw->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        entries.push_back(Examine(descriptor, *raw));
    }
    // The system lists in no particular order; an import must come out the
    // same on every machine.
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
}

bool IsPlainDirectory(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<quint64> DeviceOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0) {
        return std::nullopt;
    }
    return static_cast<quint64>(status.st_dev);
}

} // namespace murivista
