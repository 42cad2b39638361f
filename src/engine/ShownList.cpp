/*
 * Keeps one row of flags per folder, indexed directly by folder and picture number, and lets the
 * rows grow only when something is marked as shown. Whatever lies outside the stored rows counts
 * as not shown.
 */
#include "engine/ShownList.h"

#include "library/Library.h"

namespace murivista {

bool ShownList::IsShown(int folder, int picture) const {
    if (folder < 0 || picture < 0 || folder >= static_cast<int>(rows_.size())) {
        return false;
    }
    const std::vector<bool>& row = rows_[folder];
    return picture < static_cast<int>(row.size()) && row[picture];
}

void ShownList::Mark(int folder, int picture, bool shown) {
    if (folder < 0 || picture < 0) {
        return;
    }
    if (folder >= static_cast<int>(rows_.size())) {
        // Unmarking an entry that is not stored changes nothing, so no room is made for it.
        // Marking folder 3, picture 5 in an empty list makes 4 rows and 6 flags in the last.
        if (!shown) {
            return;
        }
        rows_.resize(folder + 1);
    }
    std::vector<bool>& row = rows_[folder];
    if (picture >= static_cast<int>(row.size())) {
        if (!shown) {
            return;
        }
        row.resize(picture + 1, false);
    }
    row[picture] = shown;
}

void ShownList::Clear() {
    rows_.clear();
}

bool AllShown(const Library& library, const ShownList& shown) {
    for (int i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(i));
        if (!folder.IsLive()) {
            continue;
        }
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            if (folder.Pictures[j].Deleted == 0 && !shown.IsShown(i, j)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace murivista
