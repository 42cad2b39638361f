/*
 * Recognises picture and video formats from the first bytes of a file and reads stored facts, such
 * as bit depth, straight from the headers without a decoder. Content is tried before the file
 * name, since a suffix proves nothing. The checks on GIF canvas and bitmap length let the caller
 * refuse a file before its pixels are decoded. The byte readers give 0 beyond the end of the data,
 * so a short head yields zeros instead of a read out of bounds.
 */
#include "platform/imaging/HeaderProbe.h"

#include "platform/imaging/FormatCodes.h"

#include <QFileInfo>
#include <limits>
#include <optional>

namespace murivista {

namespace {

bool StartsWith(const QByteArray& head, const char* magic, qsizetype offset = 0) {
    // Near the end of the data mid() returns fewer bytes, so the comparison simply fails. The
    // magic ends at its first NUL.
    return head.mid(offset, qsizetype(qstrlen(magic))) == magic;
}

quint32 Byte(const QByteArray& head, qsizetype at) {
    return at < head.size() ? quint8(head[at]) : 0;
}
quint32 Le16(const QByteArray& head, qsizetype at) {
    return Byte(head, at) | Byte(head, at + 1) << 8;
}
quint32 Be16(const QByteArray& head, qsizetype at) {
    return Byte(head, at) << 8 | Byte(head, at + 1);
}
quint32 Le32(const QByteArray& head, qsizetype at) {
    return Le16(head, at) | Le16(head, at + 2) << 16;
}
quint32 Be32(const QByteArray& head, qsizetype at) {
    return Be16(head, at) << 16 | Be16(head, at + 2);
}

// Looks only at the major brand, the four bytes after "ftyp". A brand not listed here counts as
// video.
qint16 SniffIsoMedia(const QByteArray& head) {
    if (!StartsWith(head, "ftyp", 4)) {
        return 0;
    }
    const QByteArray brand = head.mid(8, 4);
    if (brand == "avif" || brand == "avis") {
        return format::Avif;
    }
    if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "msf1" ||
        brand == "hevc") {
        return format::Heif;
    }
    return format::OtherVideo;
}

// Runs from distinctive signatures to weaker tests, and the first match wins. The looser tests
// below would claim other files if they came earlier.
qint16 SniffBySignature(const QByteArray& head) {
    struct Signature {
        const char* magic;
        qsizetype offset;
        qint16 format;
    };
    static const Signature signatures[] = {
        {"BM", 0, format::Bmp},
        {"\x89PNG\r\n\x1a\n", 0, format::Png},
        {"GIF8", 0, format::Gif}, // decoders take any GIF8 header, so it counts as GIF
        {"\xff\xd8\xff", 0, format::Jfif},
        {"II*", 0, format::Tiff},
        {"II+", 0, format::Tiff},
        {"8BPS", 0, format::Psd},
        {"\x59\xa6\x6a\x95", 0, format::SunRaster},
        {"\xd7\xcd\xc6\x9a", 0, format::Wmf},
        {"\xffWPC", 0, format::Wpg},
        {"WEBP", 8, format::WebP},
        {"AVI ", 8, format::AviVideo},
        {"\xff\x0a", 0, format::JpegXl},
        {"JXL ", 4, format::JpegXl},
        {"jP  ", 4, format::Jpeg2000},
        {"\xff\x4f\xff\x51", 0, format::Jpeg2000},
        {"\xc5\xd0\xd3\xc6", 0, format::Eps},
        {"%!PS", 0, format::Eps},
        {"DanM", 0, format::MsPaint},
        {"LinS", 0, format::MsPaint},
        {"\x1a\x45\xdf\xa3", 0, format::OtherVideo},
        {"OggS", 0, format::OtherVideo},
        {"FLV", 0, format::OtherVideo},
    };
    for (const Signature& s : signatures) {
        if (StartsWith(head, s.magic, s.offset)) {
            return s.format;
        }
    }
    // These signatures contain a NUL, so their length is given explicitly and they cannot stand in
    // the table above.
    if (head.startsWith(QByteArray("MM\0*", 4)) || head.startsWith(QByteArray("MM\0+", 4))) {
        return format::Tiff;
    }
    // Two zero bytes, a type of 1 or 2 and a count above zero: the count keeps a run of mostly
    // zero bytes from passing as an icon.
    if (head.size() >= 4 && head[0] == 0 && head[1] == 0 && (head[2] == 1 || head[2] == 2) &&
        head[3] == 0 && Le16(head, 4) > 0) {
        return format::Icon;
    }
    // The first byte is just a line feed, so the version, the encoding and a full 128-byte header
    // are asked for as well.
    if (head.size() >= 128 && Byte(head, 0) == 0x0a && Byte(head, 1) <= 5 && Byte(head, 2) == 1) {
        return format::Pcx;
    }
    if (head.size() >= 2 && head[0] == 'P' && head[1] >= '1' && head[1] <= '7') {
        return format::Pnm;
    }
    // The tag may follow an XML declaration or comments, hence a search and not a test at the
    // start.
    if (head.left(512).contains("<svg")) {
        return format::Svg;
    }
    return SniffIsoMedia(head);
}

// The last resort, for formats whose content gave no match. The result is a guess that the decoder
// chosen by it may still reject.
qint16 SniffByExtension(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tga") || suffix == QLatin1String("vda") ||
        suffix == QLatin1String("icb") || suffix == QLatin1String("vst")) {
        return format::Tga;
    }
    if (suffix == QLatin1String("pct") || suffix == QLatin1String("pict")) {
        return format::Pict;
    }
    if (suffix == QLatin1String("mac") || suffix == QLatin1String("pntg")) {
        return format::MacPaint;
    }
    if (suffix == QLatin1String("img")) {
        return format::GemImg;
    }
    if (suffix == QLatin1String("fpx")) {
        return format::FlashPix;
    }
    if (suffix == QLatin1String("cmp")) {
        return format::LeadCmp;
    }
    if (suffix == QLatin1String("wmf")) {
        return format::Wmf;
    }
    return 0;
}

bool IsTiffJpegCompression(quint32 compression) {
    return compression == 6 || compression == 7;
}

// The initial values are what TIFF prescribes for a tag that is absent.
struct TiffPage {
    quint32 bitsPerSample = 1;
    quint32 samplesPerPixel = 1;
    quint32 compression = 1;
};

// The tags of page `page` (1-based) of a classic TIFF, when its directory lies
// within the probed bytes.
std::optional<TiffPage> ReadTiffPage(const QByteArray& head, int page) {
    if (!StartsWith(head, "II*") && !StartsWith(head, "MM\0*")) {
        return std::nullopt;
    }
    // The first letter gives the byte order for every number in the file.
    const bool little = head[0] == 'I';
    auto u16 = [&](qsizetype at) { return little ? Le16(head, at) : Be16(head, at); };
    auto u32 = [&](qsizetype at) { return little ? Le32(head, at) : Be32(head, at); };
    quint32 ifd = u32(4);
    for (int p = 1; p < page && ifd != 0 && ifd + 2 <= quint32(head.size()); ++p) {
        // The offset of the next directory follows the 12-byte entries: a directory at 8 with 10
        // entries has it at 8 + 2 + 120 = 130. An offset of 0 ends the chain.
        ifd = u32(ifd + 2 + u16(ifd) * 12);
    }
    if (ifd == 0 || ifd + 2 > quint32(head.size())) {
        return std::nullopt;
    }
    TiffPage result;
    const quint32 entries = u16(ifd);
    for (quint32 i = 0; i < entries; ++i) {
        const qsizetype entry = qsizetype(ifd) + 2 + qsizetype(i) * 12;
        // A directory cut off by the end of the probed bytes still gives the tags read so far.
        if (entry + 12 > head.size()) {
            break;
        }
        const quint32 tag = u16(entry);
        const quint32 type = u16(entry + 2);
        const quint32 count = u32(entry + 4);
        // A short stored in the value field, or the first short it points at.
        quint32 value = type == 3 ? u16(entry + 8) : u32(entry + 8);
        // The value field holds two shorts at most. The three depths 8, 8, 8 of an RGB picture lie
        // elsewhere, and the first stands for them all.
        if (type == 3 && count > 2) {
            value = u16(u32(entry + 8));
        }
        if (tag == 258) {
            result.bitsPerSample = value;
        } else if (tag == 259) {
            result.compression = value;
        } else if (tag == 277) {
            result.samplesPerPixel = value;
        }
    }
    return result;
}

qint16 JpegBits(const QByteArray& head) {
    // Walks the segments that follow the two-byte start marker until a frame header turns up.
    qsizetype at = 2;
    while (at + 9 < head.size()) {
        if (Byte(head, at) != 0xff) {
            return 0;
        }
        const quint32 marker = Byte(head, at + 1);
        // The three codes left out lie in the same range but do not start a frame.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            // Sample precision times components: 8 * 3 gives 24.
            return qint16(Byte(head, at + 4) * Byte(head, at + 9));
        }
        // The length counts its own two bytes but not the marker's.
        at += 2 + Be16(head, at + 2);
    }
    return 0;
}

qint16 PngBits(const QByteArray& head) {
    // Samples per pixel by colour type, with 0 for types PNG does not define. Type 6 at 8 bits
    // gives 8 * 4 = 32, while a palette picture counts its index only.
    static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const quint32 colourType = Byte(head, 25);
    if (head.size() < 26 || colourType > 6) {
        return 0;
    }
    return qint16(Byte(head, 24) * channels[colourType]);
}

qint16 GifBits(const QByteArray& head) {
    const quint32 packed = Byte(head, 10);
    if (packed & 0x80) {
        return qint16((packed & 7) + 1);
    }
    // No global table: the first image's own table.
    const quint32 local = Byte(head, 13 + 9);
    return (local & 0x80) ? qint16((local & 7) + 1) : 8;
}

qint16 IconBits(const QByteArray& head) {
    const quint32 bits = Le16(head, 6 + 6);
    if (bits != 0) {
        return qint16(bits);
    }
    // An entry may leave its depth at 0; the colour count then decides, so 16 colours mean 4 bits.
    const quint32 colours = Byte(head, 6 + 2);
    return colours == 2 ? 1 : colours == 16 ? 4 : colours > 0 ? 8 : 0;
}

// Skips a chain of GIF data sub-blocks; the position after its terminator.
qsizetype SkipGifSubBlocks(const QByteArray& file, qsizetype at) {
    // Each sub-block starts with its length, and a length of 0 ends the chain. If the data ends
    // first, the result lies past it and stops the caller's loop.
    while (at < file.size() && Byte(file, at) != 0) {
        at += 1 + Byte(file, at);
    }
    return at + 1;
}

qsizetype ColourTableBytes(quint32 packed) {
    // The low three bits give the number of entries: 7 means 2 << 7 = 256 colours, or 768 bytes.
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 7)) : 0;
}

} // namespace

// Grows the declared screen to cover every frame found. A 1 x 1 screen with a frame 500 wide at
// left 100 becomes 600 wide. Sides stay below 2^17, so the product fits easily in 64 bits.
qint64 GifCanvasPixels(const QByteArray& file) {
    qint64 width = Le16(file, 6);
    qint64 height = Le16(file, 8);
    qsizetype at = 13 + ColourTableBytes(Byte(file, 10));
    while (at < file.size()) {
        const quint32 block = Byte(file, at);
        if (block == 0x21) {
            at = SkipGifSubBlocks(file, at + 2);
        } else if (block == 0x2c) {
            width = qMax<qint64>(width, qint64(Le16(file, at + 1)) + Le16(file, at + 5));
            height = qMax<qint64>(height, qint64(Le16(file, at + 3)) + Le16(file, at + 7));
            // Past the 10-byte image descriptor, its own colour table if present and the one byte
            // before the compressed data.
            at = SkipGifSubBlocks(file, at + 10 + ColourTableBytes(Byte(file, at + 9)) + 1);
        } else if (block == 0x3b) {
            break;
        } else {
            // Decoders step over stray bytes between blocks to the frames after.
            ++at;
        }
    }
    return width * height;
}

qint16 SniffFormat(const QByteArray& head, const QString& path) {
    if (head.isEmpty()) {
        return 0;
    }
    const qint16 bySignature = SniffBySignature(head);
    // Both kinds of TIFF share a signature, so the first page's compression tells them apart.
    if (bySignature == format::Tiff && IsJpegCompressedTiff(head)) {
        return format::Jtif;
    }
    if (bySignature != 0) {
        return bySignature;
    }
    // This mark closes a file, so it is found only when the head reaches the file's end.
    if (head.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18))) {
        return format::Tga;
    }
    if (StartsWith(head, "PNTG", 65)) {
        return format::MacPaint;
    }
    return SniffByExtension(path);
}

std::optional<qint64> BitmapPixelsEnd(const QByteArray& head) {
    constexpr quint32 kCoreHeader = 12;
    constexpr quint32 kInfoHeader = 40;
    constexpr quint32 kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    const quint32 headerSize = Le32(head, 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    if (headerSize == kCoreHeader) {
        width = Le16(head, 18);
        height = Le16(head, 20);
        bits = Le16(head, 24);
    } else if (headerSize >= kInfoHeader && head.size() >= 34) {
        const quint32 compression = Le32(head, 30);
        // With any other compression the length of the pixel data does not follow from width and
        // height, so no end is given and the caller skips its check.
        if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
            return std::nullopt;
        }
        width = qint32(Le32(head, 18));
        // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        height = qAbs(qint64(qint32(Le32(head, 22)))); // negative: rows top down
        bits = Le16(head, 28);
    } else {
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || bits <= 0) {
        return std::nullopt;
    }
    // Rows are padded to 4 bytes, but the last one counts without padding, so a file lacking only
    // that passes. Two rows of 3 pixels at 24 bits from offset 54 end at 54 + 12 + 9 = 75.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 lastRowBytes = (width * bits + 7) / 8;
    const qint64 offset = Le32(head, 10);
    // A header may claim more than 64 bits can count; no file is that long.
    constexpr qint64 kBeyondAnyFile = std::numeric_limits<qint64>::max();
    // Dividing the room left avoids the overflow that multiplying first could cause; rowBytes is
    // at least 4 here.
    if (height - 1 > (kBeyondAnyFile - offset - lastRowBytes) / rowBytes) {
        return kBeyondAnyFile;
    }
    return offset + rowBytes * (height - 1) + lastRowBytes;
}

bool IsJpegCompressedTiff(const QByteArray& head) {
    const std::optional<TiffPage> first = ReadTiffPage(head, 1);
    return first && IsTiffJpegCompression(first->compression);
}

// Gives 0 when the header does not tell the depth; for pending pictures the caller then uses the
// decoder's figure. The page matters for TIFF only.
qint16 StoredBitsPerPixel(qint16 fileFormat, const QByteArray& head, int page) {
    switch (fileFormat) {
    case format::Bmp:
        return qint16(Le16(head, 28));
    case format::Png:
        return PngBits(head);
    case format::Gif:
        return GifBits(head);
    case format::Jfif:
        return JpegBits(head);
    case format::Tiff:
    case format::Jtif: {
        const std::optional<TiffPage> tiff = ReadTiffPage(head, page);
        return tiff ? qint16(tiff->bitsPerSample * tiff->samplesPerPixel) : 0;
    }
    case format::Pcx:
        // Bits per plane times planes, so 8 * 3 gives 24.
        return qint16(Byte(head, 3) * Byte(head, 65));
    case format::Tga:
        return qint16(Byte(head, 16));
    case format::Icon:
        return IconBits(head);
    default:
        return 0;
    }
}

} // namespace murivista
