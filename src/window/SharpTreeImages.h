#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace murivista {

class LibraryTree;
class Library;
class TreeImageList;

// On a screen of more than one device pixel per point, gives each picture's
// image list entry a thumbnail made from the picture at the screen's
// resolution, on the picture workers, so that the tree shows it sharp;
// the stored 32 x 32 thumbnail shows until then.
class SharpTreeImages final : public QObject {
    Q_OBJECT
public:
    SharpTreeImages(TreeImageList& images, LibraryTree& tree);

    // Asks for every live picture of `library` with an entry of its own that
    // has no sharp picture yet or is asked for by another picture now.
    void Request(const Library& library);

private:
    void Start(int index, const QString& picturePath, int side, qreal ratio);

    TreeImageList& images_;
    LibraryTree& tree_;
    quint64 generation_ = 0;
    QSet<QString> requested_; // "index path" of this generation
};

} // namespace murivista
