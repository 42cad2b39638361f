#pragma once

#include <QSize>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace murivista {

class Library;
class Program;
struct Picture;

// Taller than wide, or not.
enum class Shape { Wide, Tall };

Shape ShapeOf(QSize size);

struct PicturePlace {
    qint16 Folder = 0;
    qint16 Picture = 0;
    bool operator==(const PicturePlace&) const = default;
};

// A picture a monitor shows, with its path as it was then.
struct ShownOnMonitor {
    PicturePlace place;
    QString path;
};

// The places of `shown`, each as none ({0, 0}) where the library, read
// again since and numbered anew, no longer holds that picture there.
QVector<PicturePlace> StillShown(const Library& library, const QVector<ShownOnMonitor>& shown);

// The shape of a picture, when it can be told without decoding it.
using PictureShapes = std::function<std::optional<Shape>(const Picture&)>;

// One change on several monitors: each monitor, in monitor order, takes the
// next picture of the rotation, none taken twice. With `shapes`, a monitor
// takes the next picture of its own shape; the others are set aside for the
// monitors after it, and one of them is taken only when the rotation has
// none of the monitor's shape. With NoRepeat the pictures taken are marked in
// the history and the ones set aside are not.
//
// The first monitor takes the next position when it fits. Afterwards the
// current position is where the rotation stopped, and the caller writes the
// settings (which choose the next one) and the history. Fewer pictures than
// monitors are handed round again; an empty library gives none.
QVector<PicturePlace> TakeMonitorPictures(Program& program, const QVector<Shape>& monitors,
                                          const PictureShapes& shapes = {});

} // namespace murivista
