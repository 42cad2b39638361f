#pragma once

#include "library/LibraryLines.h"
#include "library/PictureFileChecks.h"

#include <QString>
#include <QVector>

namespace murivista {

enum class WallpaperStyle : qint16 { Centred = 0, Tiled = 1, Stretched = 2, Scaled = 3 };

struct Picture {
    QString Name;      // file name with extension; the tree key
    QString Path;      // exactly as stored
    QString ThumbFile; // thumbnail file name inside the thumbnail directory
    QString Position;  // slot at the moment the entry was made, as text
    qint16 Style = 0;
    qint16 ImageIndex = 0;
    qint16 Deleted = 0;
    qint16 Frame = 1;
    QString SoundFile;

    // A picture entry with the fields that follow from its path.
    static Picture FromPath(const QString& path, qint16 slot);
};

// A folder's picture slots. Slot 0 exists and is never used; entries enter
// only through Library::AppendPicture.
class PictureList {
public:
    Picture& operator[](qsizetype slot) { return slots_[slot]; }
    const Picture& operator[](qsizetype slot) const { return slots_[slot]; }
    qint16 Count() const { return static_cast<qint16>(slots_.size() - 1); }

private:
    friend class Library;
    QVector<Picture> slots_{Picture{}};
};

struct Folder {
    QString Name;
    qint16 Index = 0;
    qint16 Deleted = 0;
    PictureList Pictures;

    qint16 PictureCount() const { return Pictures.Count(); }
    bool IsLive() const { return Deleted == 0; }
};

// The thumbnail file name for a picture name: the name cut before its
// first ".", trimmed, then ".wdt".
QString ThumbFileFor(const QString& name);

// The folder table with its unused slot 0, and the lookups every part shares.
class Library {
public:
    Library();

    qint16 FolderCount() const { return static_cast<qint16>(folders_.size() - 1); }
    Folder& FolderAt(qint16 slot) { return folders_[slot]; }
    const Folder& FolderAt(qint16 slot) const { return folders_[slot]; }
    bool HasFolderSlot(qint16 slot) const { return slot >= 1 && slot <= FolderCount(); }
    // The slot's picture count, 0 for folder slot 0 and for slots outside the table.
    qint16 PictureCountOf(qint16 folderSlot) const;
    bool HasPictureSlot(qint16 folderSlot, qint16 pictureSlot) const;
    bool IsLivePicture(qint16 folderSlot, qint16 pictureSlot) const;

    // Appends a folder in the next slot and returns that slot.
    qint16 AppendFolder(const QString& name);
    // Appends a live picture in the next slot of a live folder and returns
    // that slot; 0 (nothing appended) for a folder slot outside the table, a
    // deleted folder or one whose 32767 slots are all in use.
    qint16 AppendPicture(qint16 folderSlot, Picture picture);
    // Takes the last folder out of the table again when it holds no picture
    // slot; false (nothing changed) otherwise.
    bool RemoveLastFolderIfEmpty();
    // Back to slot 0 alone.
    void Release();
    // The same, handing out the folders that were in slots 1 on.
    QVector<Folder> TakeFolders();

    const QString& SelectedKey() const { return selectedKey_; }
    void SetSelectedKey(const QString& key) { selectedKey_ = key; }
    // The sound chosen for all pictures of a drop; kept between drops.
    const QString& GenericSound() const { return genericSound_; }
    void SetGenericSound(const QString& sound) { genericSound_ = sound; }

    qint16 FindFolder(const QString& name) const;
    qint16 FindPicture(const QString& name, qint16 folderSlot) const;
    QString FolderOfPicture(const QString& name) const;
    // Where the pictures' files were found, over every reading of the run.
    PictureFileChecks& fileChecks() { return fileChecks_; }
    // The lines of the library file the last save made, over the run.
    LibraryLines& fileLines() { return fileLines_; }

    qint16 CountFolders() const;
    // Wider than the other counts: the library may hold more than 32767 in all.
    int CountPictures() const;

private:
    QVector<Folder> folders_;
    QString selectedKey_;
    QString genericSound_;
    PictureFileChecks fileChecks_;
    LibraryLines fileLines_;
};

} // namespace murivista
