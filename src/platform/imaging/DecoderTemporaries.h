#pragma once

#include <QByteArray>
#include <QString>

namespace murivista {

// ImageMagick, which libvips hands the older formats to, leaves files of its
// own (magick-*) in the system's temporary directory when a damaged picture
// makes it fail, one or two at every change to such a picture. While this
// lives it writes them to `directory`, a directory of the program's own,
// which is emptied now and again at the end. Made before any decoder runs
// and before the program starts threads of its own: the environment tells
// ImageMagick where to write.
class DecoderTemporaries {
public:
    explicit DecoderTemporaries(const QString& directory);
    ~DecoderTemporaries();
    DecoderTemporaries(const DecoderTemporaries&) = delete;
    DecoderTemporaries& operator=(const DecoderTemporaries&) = delete;

private:
    void Empty() const;

    QString directory_;
    bool inUse_ = false;
    QByteArray earlier_;
};

} // namespace murivista
