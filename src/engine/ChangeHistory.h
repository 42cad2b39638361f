#pragma once

#include <QString>
#include <QVector>

namespace murivista {

class Library;

// The pictures shown in this run, oldest first, by folder and picture name
// (the library window may renumber slots in between), and the place the
// desktop is at in that list: stepping back leaves the later pictures ahead,
// and the next changes step forward through them again.
class ChangeHistory {
public:
    struct Entry {
        QString Folder;
        QString Picture;
        bool operator==(const Entry&) const = default;
    };

    // A picture shown by a change that did not step forward: what lay ahead
    // is dropped.
    void Record(const Entry& entry);
    // Steps back to the latest earlier picture still in `library`; false
    // (nothing moved) when there is none.
    bool StepBack(const Library& library);
    // Steps forward when `entry` is the one ahead, and tells whether it was.
    bool StepForwardTo(const Entry& entry);

    const Entry* Current() const;
    // The picture a forward step shows; null at the end of the list.
    const Entry* Ahead() const;

    // Kept to this many: older pictures are dropped.
    static constexpr int kMaxEntries = 200;

private:
    QVector<Entry> entries_;
    qsizetype place_ = -1;
};

// The slots of a live picture of a live folder; false when there is none.
bool FindLivePicture(const Library& library, const ChangeHistory::Entry& entry, qint16& folder,
                     qint16& picture);

} // namespace murivista
