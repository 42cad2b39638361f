/*
 * Searches the library for a picture by part of its name. SearchStart turns the selected node into
 * a folder and slot, and FindNextPicture goes on from there.
 */
#include "window/core/PictureSearch.h"

#include "library/Library.h"
#include "platform/Trim.h"

namespace murivista {

PictureSlot SearchStart(const Library& library, const QString& nodeKey, const QString& parentKey) {
    // Folder numbers start at 1; 0 means that no folder has this key.
    if (const qint16 folder = library.FindFolder(nodeKey); folder != 0) {
        return {folder, 1};
    }
    const qint16 folder = library.FindFolder(parentKey);
    if (folder == 0) {
        return {1, 1};
    }
    // A picture in slot 3 starts the search at 4. If that is past the folder's last slot, the
    // search moves on to the next folder.
    return {folder, static_cast<qint16>(library.FindPicture(nodeKey, folder) + 1)};
}

std::optional<PictureSlot> FindNextPicture(const Library& library, PictureSlot start,
                                           const QString& text) {
    const QString wanted = TrimSpaces(text).toUpper();
    if (wanted.isEmpty()) {
        return std::nullopt;
    }
    for (int f = qMax<int>(start.folder, 1); f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(f));
        if (!folder.IsLive()) {
            continue;
        }
        // The starting slot holds for the starting folder only. The counters are int so that they
        // can pass a count of 32767 and end the loop.
        const int first = f == start.folder ? qMax<int>(start.slot, 1) : 1;
        for (int p = first; p <= folder.PictureCount(); ++p) {
            const Picture& picture = folder.Pictures[p];
            if (picture.Deleted == 0 && TrimSpaces(picture.Name).toUpper().contains(wanted)) {
                return PictureSlot{static_cast<qint16>(f), static_cast<qint16>(p)};
            }
        }
    }
    return std::nullopt;
}

} // namespace murivista
