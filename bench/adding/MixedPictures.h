#pragma once

#include <QString>
#include <QStringList>

namespace murivista::bench {

// Real pictures of every kind an import meets, copied into `directory`: the
// wallpapers of Debian's mate-backgrounds and gnome-backgrounds (JPEGs up
// to 5640 pixels, opaque and RGBA PNGs, 4096 x 4096 WebPs), 5120 x 2880
// RGBA PNGs, 8000 x 8000 JPEGs, 256 x 256 WebPs, GIFs of the photographs at
// 1280 and 400 pixels and small JPEGs and PNGs; the kinds take turns.
QStringList CopyMixedPictures(const QString& directory);

// `count` of `pictures` in turn under distinct names, 100 a directory, as
// hard links where the file system allows (copies elsewhere).
void MakeTree(const QString& tree, const QStringList& pictures, int count);

} // namespace murivista::bench
