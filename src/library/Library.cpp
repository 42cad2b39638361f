/*
 * Keeps folders and their pictures in tables whose slot 0 is a filler, so slot numbers start at 1
 * and 0 can mean "none" in the results of lookups and appends. Deleted entries stay in their slots
 * with a mark, which keeps the other slot numbers steady; lookups and live counts test that mark.
 * Slots are given out by appending, and folder slots are taken back only from the end or all at
 * once.
 */
#include "library/Library.h"

#include "platform/FileSystem.h"
#include "platform/Trim.h"

#include <iterator>
#include <limits>

namespace murivista {

// For "beach.2.jpg" in slot 4, ThumbFile is "beach.wdt" and Position is "4"; Style, Frame and
// SoundFile keep their defaults for the caller to set.
Picture Picture::FromPath(const QString& path, qint16 slot) {
    Picture picture;
    picture.Path = path;
    picture.Name = FileNamePart(path);
    picture.ThumbFile = ThumbFileFor(picture.Name);
    picture.Position = QString::number(slot);
    return picture;
}

QString ThumbFileFor(const QString& name) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        // Real thumbnail names hold no "." before ".wdt", so this one
        // cannot collide with any of them.
        return TrimSpaces(name) + QStringLiteral(".noext.wdt");
    }
    return TrimSpaces(name.left(dot)) + QStringLiteral(".wdt");
}

Library::Library() : folders_(1) {}

qint16 Library::PictureCountOf(qint16 folderSlot) const {
    if (folderSlot < 0 || folderSlot > FolderCount()) {
        return 0;
    }
    // Deleted pictures count too, as this is the number of slots.
    return folders_[folderSlot].PictureCount();
}

bool Library::HasPictureSlot(qint16 folderSlot, qint16 pictureSlot) const {
    return HasFolderSlot(folderSlot) && pictureSlot >= 1 &&
           pictureSlot <= folders_[folderSlot].PictureCount();
}

bool Library::IsLivePicture(qint16 folderSlot, qint16 pictureSlot) const {
    // The range check must come first, since the tables are indexed right after it.
    return HasPictureSlot(folderSlot, pictureSlot) && folders_[folderSlot].IsLive() &&
           folders_[folderSlot].Pictures[pictureSlot].Deleted == 0;
}

qint16 Library::AppendFolder(const QString& name) {
    Folder folder;
    folder.Name = name;
    // The size before the append is the new slot: with slot 0 alone it is 1.
    folder.Index = static_cast<qint16>(folders_.size());
    folders_.append(folder);
    return folder.Index;
}

qint16 Library::AppendPicture(qint16 folderSlot, Picture picture) {
    if (!HasFolderSlot(folderSlot)) {
        return 0;
    }
    Folder& folder = folders_[folderSlot];
    // The count is a qint16, so one picture more than 32767 would wrap it to a negative number.
    if (!folder.IsLive() || folder.PictureCount() == std::numeric_limits<qint16>::max()) {
        return 0;
    }
    picture.Deleted = 0;
    folder.Pictures.slots_.append(std::move(picture));
    return folder.PictureCount();
}

bool Library::RemoveLastFolderIfEmpty() {
    // Slots of deleted pictures count, so a folder holding only those stays.
    if (FolderCount() == 0 || folders_.last().PictureCount() != 0) {
        return false;
    }
    folders_.removeLast();
    return true;
}

void Library::Release() {
    folders_.resize(1);
}

QVector<Folder> Library::TakeFolders() {
    // Starts after slot 0, so the folder of slot 1 becomes element 0 of the result; each folder
    // keeps its old Index.
    QVector<Folder> taken(std::make_move_iterator(folders_.begin() + 1),
                          std::make_move_iterator(folders_.end()));
    Release();
    return taken;
}

// The name must come already trimmed, since only the stored one is trimmed here; case matters.
qint16 Library::FindFolder(const QString& name) const {
    for (int i = 1; i <= FolderCount(); ++i) {
        const Folder& folder = folders_[i];
        if (folder.IsLive() && TrimSpaces(folder.Name) == name) {
            return folder.Index;
        }
    }
    return 0;
}

qint16 Library::FindPicture(const QString& name, qint16 folderSlot) const {
    if (!HasFolderSlot(folderSlot)) {
        return 0;
    }
    const QString wanted = TrimSpaces(name);
    const Folder& folder = folders_[folderSlot];
    // The counter is an int, as a qint16 could not step past 32767 to end the loop in a full
    // folder.
    for (int j = 1; j <= folder.PictureCount(); ++j) {
        const Picture& picture = folder.Pictures[j];
        if (picture.Deleted == 0 && TrimSpaces(picture.Name) == wanted) {
            return static_cast<qint16>(j);
        }
    }
    return 0;
}

// When two live folders hold the same picture name, the one in the lower slot wins.
QString Library::FolderOfPicture(const QString& name) const {
    const QString wanted = TrimSpaces(name);
    for (int i = 1; i <= FolderCount(); ++i) {
        const Folder& folder = folders_[i];
        if (!folder.IsLive()) {
            continue;
        }
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            const Picture& picture = folder.Pictures[j];
            if (picture.Deleted == 0 && TrimSpaces(picture.Name) == wanted) {
                return TrimSpaces(folder.Name);
            }
        }
    }
    return QString();
}

qint16 Library::CountFolders() const {
    qint16 count = 0;
    for (int i = 1; i <= FolderCount(); ++i) {
        count += folders_[i].IsLive() ? 1 : 0;
    }
    return count;
}

int Library::CountPictures() const {
    int count = 0;
    for (int i = 1; i <= FolderCount(); ++i) {
        const Folder& folder = folders_[i];
        // Pictures of a deleted folder are left out whatever their own marks say.
        if (!folder.IsLive()) {
            continue;
        }
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            count += folder.Pictures[j].Deleted == 0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace murivista
