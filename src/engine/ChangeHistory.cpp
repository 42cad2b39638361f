/*
 * Keeps a list of shown pictures with a current place in it, much like a browser's history. Steps
 * move the place and leave the list alone, while Record cuts the list after the place and appends.
 */
#include "engine/ChangeHistory.h"

#include "library/Library.h"

namespace murivista {

void ChangeHistory::Record(const Entry& entry) {
    // With five entries and place_ at 2, three are kept; at -1 the list is emptied.
    entries_.resize(place_ + 1);
    entries_.append(entry);
    if (entries_.size() > kMaxEntries) {
        entries_.removeFirst();
    }
    place_ = entries_.size() - 1;
}

bool ChangeHistory::StepBack(const Library& library) {
    for (qsizetype earlier = place_ - 1; earlier >= 0; --earlier) {
        qint16 folder = 0;
        qint16 picture = 0;
        if (FindLivePicture(library, entries_[earlier], folder, picture)) {
            place_ = earlier;
            return true;
        }
    }
    return false;
}

bool ChangeHistory::StepForwardTo(const Entry& entry) {
    const Entry* ahead = Ahead();
    if (!ahead || !(*ahead == entry)) {
        return false;
    }
    ++place_;
    return true;
}

const ChangeHistory::Entry* ChangeHistory::Current() const {
    return place_ >= 0 ? &entries_[place_] : nullptr;
}

const ChangeHistory::Entry* ChangeHistory::Ahead() const {
    return place_ + 1 < entries_.size() ? &entries_[place_ + 1] : nullptr;
}

bool FindLivePicture(const Library& library, const ChangeHistory::Entry& entry, qint16& folder,
                     qint16& picture) {
    folder = library.FindFolder(entry.Folder);
    // Slot 0 stands for not found, and a picture is looked up only in a folder that was found.
    picture = folder > 0 ? library.FindPicture(entry.Picture, folder) : 0;
    return folder > 0 && picture > 0 && library.IsLivePicture(folder, picture);
}

} // namespace murivista
