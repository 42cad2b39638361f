#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace murivista {

// PNG copies of the wallpaper beside the bitmap, for desktops that cannot
// read Windows bitmaps or that keep showing a file they have already seen
// under the same name: the copies alternate between two names, so every
// change hands the desktop a path other than the one it shows. Written
// atomically: a copy that fails leaves the one there whole.
class WallpaperCopy {
public:
    // Empty when the copy cannot be written. Each `part` (one monitor's
    // picture, say: letters and digits) has copies of its own.
    QString Write(const QString& bitmapPath, const QImage& image, const QString& part = {});
    // Each image under its part, made side by side; empty when one cannot
    // be written.
    QStringList Write(const QString& bitmapPath, const QVector<QImage>& images,
                      const QStringList& parts);
    // The parts stem0, stem1, ... for `count` monitors.
    static QStringList NumberedParts(const QString& stem, qsizetype count);
    // The bitmap itself, as a PNG.
    QString Write(const QString& bitmapPath);

private:
    // The copy of `part` the desktop shows, 1 or 2, as far as this run knows.
    int NumberShown(const QString& bitmapPath, const QString& part);

    QHash<QString, int> lastUsed_; // per part 1 or 2; none before its first copy of this run
};

} // namespace murivista
