/*
 * Flattens the library's folders and pictures into the ordered node list that fills the tree, in
 * one variant for a freshly read table and one that leaves out deleted entries. The two are tied
 * together by the pictures' ImageIndex: LayOutBuiltTree() writes it while thumbnails are loaded
 * and LayOutRefreshedTree() only reads it, so the build has to run before a refresh that shows
 * thumbnails. Parents are given as positions in the list, which is why a folder is appended before
 * its pictures. FolderNodeIndex() recomputes such a position from the library alone and must skip
 * the same entries as the refresh.
 */
#include "window/core/TreeLayout.h"

#include <QCoreApplication>

#include "library/Library.h"
#include "library/ThumbnailLimit.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"

namespace murivista {

namespace {

QString FolderText(const QString& name, int pictures) {
    return name + QStringLiteral(" (") + QString::number(pictures) + QStringLiteral(")");
}

int LivePicturesOf(const Folder& folder) {
    int live = 0;
    // Slots start at 1, and PictureCount() includes the deleted ones, so the flag has to be tested
    // slot by slot.
    for (int j = 1; j <= folder.PictureCount(); ++j) {
        live += folder.Pictures[j].Deleted == 0 ? 1 : 0;
    }
    return live;
}

// Hands out image list entries for BuildTree's thumbnails.
class ThumbnailEntries {
public:
    ThumbnailEntries(QStringList& images, const HomeDirectory& home)
        : images_(images), home_(home) {}

    qint16 EntryFor(const Picture& picture) {
        // Counts pictures, not entries. With a limit of 400, picture 400 gets entry 402, picture
        // 401 creates the shared entry 403, and picture 402 is given 403 again.
        if (++pictures_ > kMaxLoadedThumbnails) {
            // 0 can stand for "not made yet" because Append() returns 3 or more.
            if (shared_ == 0) {
                shared_ = Append(QString());
            }
            return shared_;
        }
        const QString file = ThumbnailFilePath(home_, picture.ThumbFile);
        // A missing thumbnail still takes an entry, with an empty path, so the numbers handed out
        // stay in step with the list.
        return Append(IsOrdinaryFile(file) ? file : QString());
    }

private:
    qint16 Append(const QString& file) {
        images_.append(file);
        // The size is read after appending: the first entry gives 2 + 1 = 3, just behind the two
        // folder images.
        return static_cast<qint16>(kClosedFolderImage + images_.size());
    }

    QStringList& images_;
    const HomeDirectory& home_;
    int pictures_ = 0;
    qint16 shared_ = 0;
};

} // namespace

BuiltTree LayOutBuiltTree(Library& library, bool loadThumbnails, const HomeDirectory& home) {
    BuiltTree tree;
    ThumbnailEntries entries(tree.images, home);
    for (int i = 1; i <= library.FolderCount(); ++i) {
        Folder& folder = library.FolderAt(static_cast<qint16>(i));
        tree.nodes.append({folder.Name, FolderText(folder.Name, folder.PictureCount()),
                           kClosedFolderImage, kOpenFolderImage, 0});
        // The folder's own 1-based position. If folder 1 has two pictures, they take positions 2
        // and 3 with parent 1, and the next folder is parent 4.
        const int parent = static_cast<int>(tree.nodes.size());
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            Picture& picture = folder.Pictures[j];
            qint16 image = kClosedFolderImage;
            if (loadThumbnails) {
                picture.ImageIndex = entries.EntryFor(picture);
                image = picture.ImageIndex;
            }
            tree.nodes.append({picture.Name, picture.Name, image, 0, parent});
        }
    }
    return tree;
}

QVector<TreeNodeEntry> LayOutRefreshedTree(const Library& library, bool loadThumbnails) {
    QVector<TreeNodeEntry> nodes;
    for (int i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(i));
        if (!folder.IsLive()) {
            continue;
        }
        nodes.append({folder.Name, FolderText(folder.Name, LivePicturesOf(folder)),
                      kClosedFolderImage, kOpenFolderImage, 0});
        const int parent = static_cast<int>(nodes.size());
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            const Picture& picture = folder.Pictures[j];
            if (picture.Deleted != 0) {
                continue;
            }
            // The index from the build is kept, so a deleted picture leaves its image entry unused
            // and the others need no renumbering.
            nodes.append({picture.Name, picture.Name,
                          loadThumbnails ? picture.ImageIndex : kClosedFolderImage, 0, parent});
        }
    }
    return nodes;
}

int FolderNodeIndex(const Library& library, qint16 folderSlot) {
    int index = 1;
    // Live folders ahead of the slot add themselves and their live pictures: with 2 and 3 pictures
    // in slots 1 and 2, slot 3 is at 1 + 3 + 4 = 8. Deleted folders add nothing, as they have no
    // node.
    for (int i = 1; i < folderSlot && i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(i));
        if (folder.IsLive()) {
            index += 1 + LivePicturesOf(folder);
        }
    }
    return index;
}

QString CountsText(const Library& library) {
    return QCoreApplication::translate("TreeLayout", "%1 Images In %2 Folders.")
        .arg(library.CountPictures())
        .arg(library.CountFolders());
}

float ProgressStep(const Library& library) {
    const int pictures = library.CountPictures();
    // The test avoids a division by zero in a library without live pictures.
    return pictures > 0 ? 100.0f / static_cast<float>(pictures) : 100.0f;
}

} // namespace murivista
