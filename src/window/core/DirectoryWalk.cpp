/*
 * Walks a directory tree breadth first without recursion: one deque is both the result and the
 * queue of directories still to be listed. Asking for an index lists directories in order until
 * that one is done, and each listing appends the subdirectories it found at the back.
 */
#include "window/core/DirectoryWalk.h"

#include "library/LibraryText.h"
#include "platform/FileSystem.h"

#include <QFileInfo>

namespace murivista {

namespace {

bool Hidden(const DirectoryEntry& entry) {
    return entry.name.startsWith(QLatin1Char('.'));
}

bool Listed(const DirectoryEntry& entry) {
    return !Hidden(entry) && entry.kind != DirectoryEntry::Kind::Other;
}

} // namespace

// A path such as "/" already ends in a separator, so "/" and "a" give "/a", not "//a".
QString PathInside(const QString& directory, const QString& name) {
    return directory.endsWith(QLatin1Char('/')) ? directory + name
                                                : directory + QLatin1Char('/') + name;
}

// The root's device is looked up in the initialisers, before the body moves rootPath away.
DirectoryWalk::DirectoryWalk(QString rootPath, QString rootFolderName, const Volumes* stayOn,
                             LeftOutEntries* leftOut)
    : stayOn_(stayOn), rootDevice_(stayOn ? stayOn->DeviceOf(rootPath) : std::nullopt),
      leftOut_(leftOut) {
    directories_.push_back({std::move(rootPath), std::move(rootFolderName), true, {}});
}

const WalkedDirectory* DirectoryWalk::Directory(qsizetype index) {
    while (listed_ <= index && listed_ < static_cast<qsizetype>(directories_.size())) {
        ListNext();
    }
    return index < static_cast<qsizetype>(directories_.size()) ? &directories_[index] : nullptr;
}

void DirectoryWalk::ListNext() {
    // A deque keeps this reference valid while subdirectories are pushed at its back below; a
    // vector could move the element.
    WalkedDirectory& directory = directories_[listed_++];
    if (!directory.keepable) {
        return;
    }
    std::vector<DirectoryEntry> entries = ListDirectory(directory.path);
    // An empty listing may simply be an empty directory, so only an unreadable one is noted.
    if (entries.empty() && leftOut_ && !QFileInfo(directory.path).isReadable()) {
        leftOut_->Note(LeftOutEntries::Reason::UnreadableDirectory, directory.path);
    }
    for (DirectoryEntry& entry : entries) {
        if (!Listed(entry)) {
            // Links to directories are left alone on purpose, not for a fault.
            if (!Hidden(entry) && !entry.link && leftOut_) {
                leftOut_->Note(LeftOutEntries::Reason::NotAFile,
                               PathInside(directory.path, entry.name));
            }
            continue;
        }
        if (entry.kind == DirectoryEntry::Kind::Directory) {
            const QString path = PathInside(directory.path, entry.name);
            // Without a root device nothing is held back. A directory on another file system is
            // not queued, yet stays in this directory's entries.
            if (!rootDevice_ || stayOn_->DeviceOf(path) == rootDevice_) {
                directories_.push_back(
                    {path, entry.name, entry.nameDecodes && FitsLibraryFile(path), {}});
            }
        }
        directory.entries.push_back(std::move(entry));
    }
}

} // namespace murivista
