#include "window/core/DirectoryWalk.h"

#include "library/LibraryText.h"
#include "platform/FileSystem.h"

namespace murivista {

namespace {

bool Hidden(const DirectoryEntry& entry) {
    return entry.name.startsWith(QLatin1Char('.'));
}

bool Listed(const DirectoryEntry& entry) {
    return !Hidden(entry) && entry.kind != DirectoryEntry::Kind::Other;
}

} // namespace

QString PathInside(const QString& directory, const QString& name) {
    return directory.endsWith(QLatin1Char('/')) ? directory + name
                                                : directory + QLatin1Char('/') + name;
}

DirectoryWalk::DirectoryWalk(QString rootPath, QString rootFolderName, const Volumes* stayOn)
    : stayOn_(stayOn), rootDevice_(stayOn ? stayOn->DeviceOf(rootPath) : std::nullopt) {
    directories_.push_back({std::move(rootPath), std::move(rootFolderName), true, {}});
}

const WalkedDirectory* DirectoryWalk::Directory(qsizetype index) {
    while (listed_ <= index && listed_ < static_cast<qsizetype>(directories_.size())) {
        ListNext();
    }
    return index < static_cast<qsizetype>(directories_.size()) ? &directories_[index] : nullptr;
}

void DirectoryWalk::ListNext() {
    WalkedDirectory& directory = directories_[listed_++];
    if (!directory.keepable) {
        return;
    }
    for (DirectoryEntry& entry : ListDirectory(directory.path)) {
        if (!Listed(entry)) {
            continue;
        }
        if (entry.kind == DirectoryEntry::Kind::Directory) {
            const QString path = PathInside(directory.path, entry.name);
            if (!rootDevice_ || stayOn_->DeviceOf(path) == rootDevice_) {
                directories_.push_back(
                    {path, entry.name, entry.nameDecodes && FitsLibraryFile(path), {}});
            }
        }
        directory.entries.push_back(std::move(entry));
    }
}

} // namespace murivista
