#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace murivista {

class HomeDirectory;
class LibraryTree;
class Library;
class TreeImageList;

// On a screen of more than one device pixel per point, gives each picture's
// image list entry a thumbnail made from the picture at the screen's
// resolution, on the picture workers, so that the tree shows it sharp;
// the stored 32 x 32 thumbnail shows until then. The shipped folder and
// missing-thumbnail pictures are drawn at that resolution; a home's own
// stays as it is.
class SharpTreeImages final : public QObject {
    Q_OBJECT
public:
    SharpTreeImages(TreeImageList& images, LibraryTree& tree, const HomeDirectory& home);

    // Asks for every live picture of `library` with a thumbnail entry of its
    // own that has no sharp picture yet or is asked for by another picture
    // now; a list filled anew gets its fixed pictures drawn.
    void Request(const Library& library);

private:
    void DrawFixedPictures(int side, qreal ratio);
    void Start(int index, const QString& picturePath, int side, qreal ratio);

    TreeImageList& images_;
    LibraryTree& tree_;
    const HomeDirectory& home_;
    quint64 generation_ = 0;
    QSet<QString> requested_; // "index path" of this generation
};

} // namespace murivista
