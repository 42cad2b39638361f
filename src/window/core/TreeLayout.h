#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace murivista {

class HomeDirectory;
class Library;

// Entries of the tree's image list, 1-based.
inline constexpr qint16 kOpenFolderImage = 1;   // OFS.DAT
inline constexpr qint16 kClosedFolderImage = 2; // CFS.DAT

// One node as the tree shows it, in the order nodes are added: each folder
// node directly followed by its picture nodes.
struct TreeNodeEntry {
    QString key;
    QString text;
    qint16 image = 0;
    qint16 expandedImage = 0; // 0: none
    int parent = 0;           // position (1-based) of the folder node; 0 for a folder

    bool operator==(const TreeNodeEntry&) const = default;
};

// The tree of a freshly read table, and the image list entries after the
// first two: a thumbnail file to read, or an empty path for NIF.DAT.
struct BuiltTree {
    QVector<TreeNodeEntry> nodes;
    QStringList images;
};

// BuildTree's layout: every slot, deleted or not. While thumbnails are
// loaded each picture gets an image list entry of its own and its
// ImageIndex points at it; past the first 400 pictures they all share one
// NIF.DAT entry instead, so no picture ever shows another's thumbnail.
BuiltTree LayOutBuiltTree(Library& library, bool loadThumbnails, const HomeDirectory& home);

// RefreshTree's layout: live entries only, the pictures keeping their
// ImageIndex; folder texts count the live pictures.
QVector<TreeNodeEntry> LayOutRefreshedTree(const Library& library, bool loadThumbnails);

// The position of folder slot `folderSlot`'s node in the refreshed tree.
int FolderNodeIndex(const Library& library, qint16 folderSlot);

// "12 Images In 3 Folders."
QString CountsText(const Library& library);

// What the progress bar grows by per picture: 100 divided by the number of
// live pictures, or 100 without any.
float ProgressStep(const Library& library);

} // namespace murivista
