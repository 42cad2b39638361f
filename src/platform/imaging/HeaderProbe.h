#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace murivista {

// How many leading bytes the probes below look at.
constexpr qsizetype kHeaderProbeBytes = 64 * 1024;

// The format code of a file from its first bytes, falling back on the
// extension for formats without a signature (TGA, PICT, MacPaint, GEM IMG).
// 0 when neither tells.
qint16 SniffFormat(const QByteArray& head, const QString& path);

// Bits per pixel as the header stores them (BMP, PNG, GIF, TIFF page
// `page`, JPEG, PCX, TGA, ICO); 0 when the header does not say.
qint16 StoredBitsPerPixel(qint16 format, const QByteArray& head, int page);

// The canvas a GIF decoder needs for all frames of the file, in pixels:
// frames may reach beyond the logical screen, and decoders grow the canvas
// to hold them.
qint64 GifCanvasPixels(const QByteArray& file);

// Where the pixels of an uncompressed Windows bitmap end: the file must be
// at least this long (the last row's padding may be missing). Nothing when
// the bitmap is compressed or its header does not say.
std::optional<qint64> BitmapPixelsEnd(const QByteArray& head);

// A TIFF whose first page is JPEG-compressed.
bool IsJpegCompressedTiff(const QByteArray& head);

} // namespace murivista
