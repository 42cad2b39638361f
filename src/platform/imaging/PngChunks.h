#pragma once

#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace murivista {

// What PNG decoders may set aside for a picture's metadata (palettes,
// profiles, texts: every chunk but the pixels'), beyond the pixels
// themselves. libpng reserves a chunk's announced length before it reads it,
// so a file of a few bytes can announce gigabytes.
constexpr qint64 kMaxPngMetadataBytes = qint64(64) << 20;

// Whether `data` starts with the PNG signature.
bool IsPngData(const QByteArray& head);

// Why the PNG in `data` (from its start; the device must be seekable) may
// not be handed to a decoder: a chunk announcing more than the data holds,
// or more metadata than kMaxPngMetadataBytes. Empty when it may: pixels cut
// short are left to the decoders, which refuse or read them as they do.
std::optional<QString> PngRefusal(QIODevice& data);

} // namespace murivista
