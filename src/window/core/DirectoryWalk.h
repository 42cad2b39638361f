#pragma once

#include "platform/DirectoryListing.h"
#include "platform/Volumes.h"
#include "window/core/LeftOutEntries.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace murivista {

// One directory of a dropped tree as the import works through it.
struct WalkedDirectory {
    QString path;
    // The folder it becomes: the part of its path after the last separator
    // (the root's is given).
    QString folderName;
    // The library file can keep its path and its name; a directory that
    // fails is never listed, and nothing below it is walked.
    bool keepable = true;
    // Its directories and ordinary files in name order; hidden entries
    // (names starting with ".") and everything else are not listed.
    std::vector<DirectoryEntry> entries;
};

// The directories below a dropped directory, breadth first: the root, then
// its subdirectories in name order, then theirs, and so on. Links are never
// followed into directories, so every directory comes once; with
// `stayOn` set, directories of other file systems than the root's are left
// out (as find -xdev does). Directories are listed when first asked for, so
// the import can look ahead of where it works. Directories that cannot be
// read and entries that are neither directories nor files go into `leftOut`.
class DirectoryWalk {
public:
    DirectoryWalk(QString rootPath, QString rootFolderName, const Volumes* stayOn,
                  LeftOutEntries* leftOut = nullptr);

    // Directory `index` (0 the root), listed by now; null past the last.
    // References stay valid while the walk lives.
    const WalkedDirectory* Directory(qsizetype index);

private:
    void ListNext();

    const Volumes* stayOn_;
    std::optional<quint64> rootDevice_;
    LeftOutEntries* leftOut_;
    std::deque<WalkedDirectory> directories_;
    qsizetype listed_ = 0;
};

// The path of `name` inside `directory`.
QString PathInside(const QString& directory, const QString& name);

} // namespace murivista
