/*
 * Recognises PNG data and looks for reasons to refuse it before it is decoded. PngRefusal hops
 * from chunk header to chunk header, seeking past the contents, and returns a message for the user
 * or nothing when it finds no objection. It starts behind the signature without checking it, which
 * is IsPngData's task.
 */
#include "platform/imaging/PngChunks.h"

#include <QCoreApplication>
#include <QtEndian>

namespace murivista {

namespace {

constexpr qint64 kSignatureBytes = 8;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kChunkCrcBytes = 4;
constexpr quint32 kMaxChunkLength = 0x7fffffff;

// Pixel data is streamed through the decoder, never held whole.
bool IsPixelChunk(const QByteArray& type) {
    return type == "IDAT" || type == "fdAT";
}

} // namespace

bool IsPngData(const QByteArray& head) {
    return head.startsWith("\x89PNG\r\n\x1a\n");
}

std::optional<QString> PngRefusal(QIODevice& data) {
    const qint64 size = data.size();
    qint64 at = kSignatureBytes;
    qint64 metadata = 0;
    while (at + kChunkHeaderBytes <= size && data.seek(at)) {
        const QByteArray header = data.read(kChunkHeaderBytes);
        if (header.size() != kChunkHeaderBytes) {
            break;
        }
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4);
        const qint64 left = size - at - kChunkHeaderBytes;
        // Tested before the kind of chunk is looked at, so it holds for pixel chunks too.
        if (length > kMaxChunkLength) {
            return QCoreApplication::translate("PngChunks", "its %1 chunk has an impossible length")
                .arg(QString::fromLatin1(type.toHex()));
        }
        if (IsPixelChunk(type)) {
            // Pixel data cut short is no reason to refuse: the walk stops and the result is empty.
            if (length > left) {
                break;
            }
        } else {
            if (length > left) {
                return QCoreApplication::translate(
                           "PngChunks", "its %1 chunk announces %2 bytes, but the file holds %3")
                    .arg(QString::fromLatin1(type.toPercentEncoding()))
                    .arg(length)
                    .arg(left);
            }
            metadata += length;
            if (metadata > kMaxPngMetadataBytes) {
                return QCoreApplication::translate("PngChunks",
                                                   "it holds more than %1 MB of metadata")
                    .arg(kMaxPngMetadataBytes >> 20);
            }
            if (type == "IEND") {
                break;
            }
        }
        // An IHDR chunk at 8 with 13 bytes of data leads to 8 + 8 + 13 + 4 = 33.
        at += kChunkHeaderBytes + length + kChunkCrcBytes;
    }
    // Rewound for the next reader, on this path only; after a refusal the device stays behind the
    // last header read.
    data.seek(0);
    return std::nullopt;
}

} // namespace murivista
