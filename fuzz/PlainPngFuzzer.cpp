// Feeds arbitrary bytes to the plain PNG reader and decoder: nothing may
// crash, hang or read outside the file, and a picture decoded must have the
// size its header told. Checksums stop a mutated file at the first chunk,
// so the first byte picks how the input becomes a file: as it is, with
// every chunk's CRC made right, or as a header's fields and filtered rows
// that are compressed into pixel chunks here, so that the unfiltering and
// the row layout get every kind of row.
#include "platform/imaging/PlainPng.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <zlib.h>

namespace {

void AppendChunk(QByteArray& file, const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()));
    file += QByteArray(4, '\0');
    qToBigEndian(quint32(data.size()), file.data() + file.size() - 4);
    file += body;
    file += QByteArray(4, '\0');
    qToBigEndian(quint32(crc), file.data() + file.size() - 4);
}

const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);

// Every chunk of `input` (after a signature) with its CRC recomputed.
QByteArray WithRightCrcs(const QByteArray& input) {
    QByteArray file = kSignature;
    qsizetype at = 0;
    while (at + 8 <= input.size()) {
        const qsizetype length = qFromBigEndian<quint32>(input.constData() + at) & 0xffff;
        const QByteArray type = input.mid(at + 4, 4);
        const QByteArray data = input.mid(at + 8, length);
        AppendChunk(file, type.constData(), data);
        at += 8 + length + 4;
    }
    return file;
}

// A header from the input's first 6 bytes (width, height, colour type,
// interlace), then its rest compressed as the rows, split in two chunks.
QByteArray FromRows(const QByteArray& input) {
    if (input.size() < 7) {
        return {};
    }
    const auto* head = reinterpret_cast<const uchar*>(input.constData());
    QByteArray header(13, '\0');
    qToBigEndian(quint32(head[0] % 64 + 1), header.data());
    qToBigEndian(quint32(head[1] % 64 + 1), header.data() + 4);
    header[8] = 8;
    header[9] = char((head[2] & 1) ? 6 : 2); // RGBA or RGB
    header[12] = char(head[3] & 1);
    const QByteArray rows = input.mid(6);
    uLongf size = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size())) != Z_OK) {
        return {};
    }
    packed.truncate(qsizetype(size));
    const qsizetype split = packed.isEmpty() ? 0 : head[4] % packed.size();
    QByteArray file = kSignature;
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", packed.left(split));
    AppendChunk(file, "IDAT", packed.mid(split));
    AppendChunk(file, "IEND", {});
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QByteArray file = data[0] % 3 == 0   ? input
                            : data[0] % 3 == 1 ? WithRightCrcs(input.mid(8))
                                               : FromRows(input);
    const std::optional<murivista::PlainPngLayout> layout = murivista::ReadPlainPngLayout(file);
    constexpr qint64 kMaxPixels = 4096 * 4096;
    for (const murivista::PngPixels pixels :
         {murivista::PngPixels::AsStored, murivista::PngPixels::OverWhite}) {
        const std::optional<QImage> picture = murivista::DecodePlainPng(file, kMaxPixels, pixels);
        if (picture && (!layout || picture->size() != layout->size)) {
            std::abort(); // decoded a picture whose header did not read
        }
    }
    return 0;
}
