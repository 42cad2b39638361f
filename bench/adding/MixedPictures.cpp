/*
 * Builds the picture set the import benchmark runs on, then multiplies it into directory trees of
 * a requested size. CopyMixedPictures takes the copied wallpapers without the drawings, has
 * libvips derive smaller files from installed ones and mixes these in. Its list is the input to
 * MakeTree, which walks it round and round, so the list's order decides how kinds alternate in a
 * tree.
 */
#include "MixedPictures.h"

#include "platform/imaging/VipsLoader.h"
#include "support/Wallpapers.h"

#include <vips/vips8>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace murivista::bench {

namespace {

const QString kMate = QStringLiteral("/usr/share/backgrounds/mate/");

// Drawings are no pictures an import of photographs meets.
constexpr int kSvgKind = 6;

void SaveSmaller(const QString& from, const QString& to, int side) {
    // libvips has to be started before its first operation.
    StartVips();
    // `side` bounds both width and height with the proportions kept, and the suffix of `to`
    // selects the output format, which is how a JPEG becomes a GIF.
    vips::VImage::thumbnail(from.toLocal8Bit().constData(), side)
        .write_to_file(to.toLocal8Bit().constData());
}

// GIFs and small pictures cut down from the photographs and drawings.
QStringList DrawSmallerPictures(const QString& directory) {
    const struct {
        const char* from;
        const char* to;
        int side;
    } smaller[] = {
        {"nature/Storm.jpg", "Storm-1280.gif", 1280},
        {"nature/Wood.jpg", "Wood-400.gif", 400},
        {"abstract/Elephants.jpg", "Elephants-1280.gif", 1280},
        {"nature/Garden.jpg", "Garden-400.gif", 400},
        {"nature/Storm.jpg", "Storm-640.jpg", 640},
        {"nature/LadyBird.jpg", "LadyBird-320.jpg", 320},
        {"abstract/Flow.png", "Flow-500.png", 500},
        {"desktop/Ubuntu-Mate-Warm-no-logo.png", "Warm-800.png", 800},
    };
    QStringList made;
    for (const auto& picture : smaller) {
        const QString to = QDir(directory).filePath(QLatin1String(picture.to));
        SaveSmaller(kMate + QLatin1String(picture.from), to, picture.side);
        made.append(to);
    }
    return made;
}

} // namespace

QStringList CopyMixedPictures(const QString& directory) {
    QStringList pictures;
    for (const Wallpaper& wallpaper : CopyWallpapers(directory)) {
        if (wallpaper.kind != kSvgKind) {
            pictures.append(wallpaper.path);
        }
    }
    const QStringList smaller = DrawSmallerPictures(directory);
    // Spread among the others, one after every few.
    const qsizetype step = pictures.size() / smaller.size() + 1;
    for (qsizetype i = 0; i < smaller.size(); ++i) {
        // The extra `i` makes up for those already inserted. With 24 pictures and 8 smaller ones
        // the step is 4, giving places 0, 5, 10 and so on; the last, 35, is past the end and is
        // held to 31.
        pictures.insert(qMin(pictures.size(), i * step + i), smaller[i]);
    }
    return pictures;
}

// `pictures` must not be empty when `count` is above zero, since its size is the divisor; a
// `count` of zero creates nothing. With 40 pictures, n = 250 takes picture 10 and puts it in d002
// as p00250_ plus its file name, the number keeping repeats apart.
void MakeTree(const QString& tree, const QStringList& pictures, int count) {
    for (int n = 0; n < count; ++n) {
        const QString& picture = pictures[n % pictures.size()];
        const QString directory =
            QDir(tree).filePath(QStringLiteral("d%1").arg(n / 100, 3, 10, QLatin1Char('0')));
        QDir().mkpath(directory);
        const QString name = QDir(directory).filePath(
            QStringLiteral("p%1_").arg(n, 5, 10, QLatin1Char('0')) + QFileInfo(picture).fileName());
        // Linked names share one file's data, so writing through one would change the others and
        // the source picture.
        if (::link(QFile::encodeName(picture).constData(), QFile::encodeName(name).constData()) !=
            0) {
            QFile::copy(picture, name);
        }
    }
}

} // namespace murivista::bench
