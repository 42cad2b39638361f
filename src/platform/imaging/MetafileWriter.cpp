/*
 * Builds a complete metafile in memory, little-endian throughout. The drawing records come first,
 * because the standard header states their total length and the length of the longest. The
 * placeable header and its checksum follow, then the standard header, and the records are joined
 * on at the end.
 */
#include "platform/imaging/MetafileWriter.h"

#include "platform/imaging/ByteWriter.h"

#include "platform/imaging/BitmapFile.h"

#include <QtEndian>

namespace murivista {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr quint16 kSetWindowOrg = 0x020B;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint32 kSourceCopy = 0x00CC0020;

// One record: size in 16-bit words, function, parameters.
void PutRecord(QByteArray& out, quint16 function, const QByteArray& parameters) {
    // The 3 is the record's own head: two words of size and one of function. Parameters must have
    // an even byte count, or the division would leave the last byte out.
    PutLe32(out, quint32(3 + parameters.size() / 2));
    PutLe16(out, function);
    out += parameters;
}

QByteArray Words(std::initializer_list<quint16> words) {
    QByteArray out;
    for (quint16 word : words) {
        PutLe16(out, word);
    }
    return out;
}

} // namespace

QByteArray WindowsMetafile(const QImage& picture) {
    const quint16 width = quint16(picture.width());
    const quint16 height = quint16(picture.height());
    QByteArray dib = DeviceIndependentBitmap(picture, 24);
    if (dib.size() % 2 != 0) {
        dib.append('\0');
    }

    QByteArray records;
    PutRecord(records, kSetWindowOrg, Words({0, 0}));
    PutRecord(records, kSetWindowExt, Words({height, width}));
    QByteArray stretch;
    PutLe32(stretch, kSourceCopy);
    // Parameters stand in reverse order: usage, source size and origin,
    // destination size and origin.
    stretch += Words({0, height, width, 0, 0, height, width, 0, 0});
    PutRecord(records, kStretchDib, stretch + dib);
    PutRecord(records, 0, {}); // end of file

    QByteArray out;
    PutLe32(out, kPlaceableKey);
    for (quint16 word : {quint16(0), quint16(0), quint16(0), width, height, quint16(96)}) {
        PutLe16(out, word);
    }
    PutLe32(out, 0);
    quint16 checksum = 0;
    // Covers the ten words written so far, so it must run before the checksum itself is appended.
    for (int i = 0; i < out.size(); i += 2) {
        checksum ^= qFromLittleEndian<quint16>(out.constData() + i);
    }
    PutLe16(out, checksum);

    // The bitmap record is the longest: 3 words of head, 11 of `stretch` (4 + 18 bytes), then the
    // padded bitmap.
    const quint32 maxRecordWords = quint32(3 + stretch.size() / 2 + dib.size() / 2);
    // The 9 words are the standard header; the placeable header in front is not counted.
    const quint32 totalWords = quint32(9 + records.size() / 2);
    out += Words({1, 9, 0x0300});
    PutLe32(out, totalWords);
    out += Words({0});
    PutLe32(out, maxRecordWords);
    out += Words({0});
    return out + records;
}

} // namespace murivista
