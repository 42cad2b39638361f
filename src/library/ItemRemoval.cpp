/*
 * Deletes folders and pictures from the library by marking their entries, and removes the
 * thumbnail files that belong to them. Entries stay in their slots, so the numbers held by
 * positions and by the shown list keep pointing at the same pictures. Saving the library is left
 * to the caller.
 */
#include "library/ItemRemoval.h"

#include "engine/Program.h"
#include "library/ThumbnailPaths.h"
#include "platform/DirectoryListing.h"
#include "platform/FileSystem.h"
#include "platform/Trim.h"

#include <QDir>
#include <QFile>

namespace murivista {

namespace {

void DeleteThumbnailOf(const HomeDirectory& home, const Picture& picture) {
    const QString path = ThumbnailFilePath(home, picture.ThumbFile);
    if (IsOrdinaryFile(path)) {
        // Noted, so that deleting a folder of thumbnails lists the directory once.
        DeleteThumbnailFile(home, path);
    }
}

// The pictures keep their own Deleted marks unchanged; only the folder is marked, while the
// thumbnails of all its slots are removed.
bool DeleteFolder(Program& program, const QString& key) {
    Library& library = program.library();
    const qint16 slot = library.FindFolder(TrimSpaces(key));
    if (slot == 0) {
        return false;
    }
    Folder& folder = library.FolderAt(slot);
    folder.Deleted = -1;
    for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
        DeleteThumbnailOf(program.Home(), folder.Pictures[j]);
    }
    return true;
}

bool DeletePicture(Program& program, const TreeItem& item) {
    Library& library = program.library();
    const qint16 folder = library.FindFolder(TrimSpaces(item.parentKey));
    // Searched only once the folder is found, as slot 0 stands for no match and not for a folder
    // to look in.
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(item.key, folder);
    if (slot == 0) {
        return false;
    }
    Picture& picture = library.FolderAt(folder).Pictures[slot];
    picture.Deleted = -1;
    DeleteThumbnailOf(program.Home(), picture);
    return true;
}

} // namespace

bool DeleteItem(Program& program, const TreeItem& item) {
    return item.kind == TreeItem::Kind::Folder ? DeleteFolder(program, item.key)
                                               : DeletePicture(program, item);
}

void DeleteThumbnailFiles(const HomeDirectory& home) {
    const QString directory = ThumbnailDirectory(home);
    if (!IsPlainDirectory(directory)) {
        return;
    }
    const QDir dir(directory);
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
        // The path is rebuilt from the decoded name, so an entry whose name does not decode is
        // left alone rather than risk naming another file.
        if (entry.kind == DirectoryEntry::Kind::File && !entry.link && entry.nameDecodes) {
            QFile::remove(dir.filePath(entry.name));
        }
    }
}

} // namespace murivista
