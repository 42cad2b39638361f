/*
 * Turns pictures into uncompressed Windows bitmaps, either whole in memory with 1, 4, 8 or 24 bits
 * per pixel, or written to a file in 24 bits band by band. The in-memory path flattens
 * transparency, reduces the colours if asked, then lays out info header, palette and rows;
 * WindowsBitmapFile puts the file header in front. The file path shares the header and row size
 * helpers but converts just a band at a time, so a large picture is not held twice. In both, rows
 * run bottom-up and are padded to 32-bit words.
 */
#include "platform/imaging/BitmapFile.h"

#include "platform/imaging/ByteWriter.h"

#include <QPainter>
#include <QtEndian>

namespace murivista {

namespace {

constexpr int kInfoHeaderBytes = 40;
constexpr int kFileHeaderBytes = 14;
// Rows are converted and handed to the file in pieces of about this size,
// small enough for the allocator to reuse rather than map anew each time.
constexpr qsizetype kWriteChunkBytes = qsizetype(256) << 10;

qsizetype RowBytes(int width, int bits) {
    // Five pixels at 24 bits are 15 bytes of colour in a 16-byte row; 33 pixels at 1 bit need two
    // words, 8 bytes.
    return ((qsizetype(width) * bits + 31) / 32) * 4;
}

QVector<QRgb> SixteenColours() {
    // Pixels store positions in this list and the same order is written out as the palette. It
    // must stay at 16 entries or fewer for an index to fit in 4 bits.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// An RGB888 row in the bitmap's blue, green, red order.
void PutBgrRow(char* out, const uchar* rgb, int width) {
    for (int x = 0; x < width; ++x, rgb += 3, out += 3) {
        out[0] = char(rgb[2]);
        out[1] = char(rgb[1]);
        out[2] = char(rgb[0]);
    }
}

// Rows top to bottom of the opaque `image`, in the bitmap's blue, green, red
// order (Qt's BGR888), by Qt's own converters.
QImage BgrRows(const QImage& image, int top, int rows) {
    // Wraps the rows where they lie instead of copying them, so `image` has to outlive the band.
    QImage band(image.constScanLine(top), image.width(), rows, image.bytesPerLine(),
                image.format());
    // The wrapper starts without a colour table, and an indexed picture's pixels mean nothing
    // without it.
    band.setColorTable(image.colorTable());
    return band.convertToFormat(QImage::Format_BGR888);
}

// Writes one row, padded to whole 32-bit words, at `out`.
void WritePixelRow(char* out, const QImage& image, int y, int bits) {
    const uchar* line = image.constScanLine(y);
    // Clears the padding, and gives the packing loop below zero bytes to OR into.
    memset(out, 0, size_t(RowBytes(image.width(), bits)));
    if (bits == 24) {
        PutBgrRow(out, line, image.width());
        return;
    }
    const int perByte = 8 / bits;
    for (int x = 0; x < image.width(); ++x) {
        // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel
        // 1 by 0 within the same byte. An index too large for `bits` would spill into its
        // neighbour.
        out[x / perByte] |= char(line[x] << (8 - bits * (x % perByte + 1)));
    }
}

// The fields add up to kInfoHeaderBytes and their order is fixed; WindowsBitmapFile reads the
// colour count back from byte 32, so a field added or moved before it breaks that.
void PutInfoHeader(QByteArray& out, QSize size, int bits, qsizetype colours) {
    PutLe32(out, kInfoHeaderBytes);
    PutLe32(out, quint32(size.width()));
    PutLe32(out, quint32(size.height())); // positive: rows bottom-up
    PutLe16(out, 1);                      // planes
    PutLe16(out, quint16(bits));
    PutLe32(out, 0); // BI_RGB
    PutLe32(out, quint32(RowBytes(size.width(), bits) * size.height()));
    PutLe32(out, 3780); // 96 dpi in pixels per metre
    PutLe32(out, 3780);
    PutLe32(out, quint32(colours));
    PutLe32(out, 0);
}

void PutFileHeader(QByteArray& out, qsizetype dibBytes, qsizetype paletteBytes) {
    out.append("BM");
    PutLe32(out, quint32(kFileHeaderBytes + dibBytes));
    PutLe32(out, 0);
    // Where the pixels start: 14 + 40 = 54 without a palette, 54 + 64 = 118 with sixteen colours.
    PutLe32(out, quint32(kFileHeaderBytes + kInfoHeaderBytes + paletteBytes));
}

} // namespace

QImage OpaqueRgb(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture.convertToFormat(QImage::Format_RGB888);
    }
    QImage flat(picture.size(), QImage::Format_RGB888);
    // A new QImage holds undefined pixels, so the white has to be laid down before blending; fully
    // transparent areas end up white.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

QImage PaletteImage(const QImage& picture, int bits) {
    const QImage opaque = OpaqueRgb(picture);
    if (bits == 1) {
        // Mono packs eight pixels into a byte, while WritePixelRow reads one index per byte; the
        // second conversion unpacks them and keeps the two colours.
        return opaque.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_Indexed8);
    }
    if (bits == 4) {
        return opaque.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::DiffuseDither);
    }
    return opaque.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QByteArray DeviceIndependentBitmap(const QImage& picture, int bits) {
    const QImage image = bits == 24 ? OpaqueRgb(picture) : PaletteImage(picture, bits);
    const QVector<QRgb> palette = bits == 24 ? QVector<QRgb>() : image.colorTable();
    const qsizetype rowBytes = RowBytes(image.width(), bits);
    QByteArray out;
    out.reserve(kInfoHeaderBytes + palette.size() * 4 + rowBytes * image.height());
    PutInfoHeader(out, image.size(), bits, palette.size());
    for (QRgb colour : palette) {
        // Palette entries are four bytes in blue, green, red order, the last one zero.
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        out.append('\0');
    }
    const qsizetype pixelsAt = out.size();
    out.resize(pixelsAt + rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Image row y lands at height - 1 - y: with three rows, the top one is written last.
        WritePixelRow(out.data() + pixelsAt + (image.height() - 1 - y) * rowBytes, image, y, bits);
    }
    return out;
}

QByteArray WindowsBitmapFile(const QImage& picture, int bits) {
    const QByteArray dib = DeviceIndependentBitmap(picture, bits);
    // The palette's real length, taken from the header's colour count, since the reduction to
    // indexed colours decides it: 16 colours make 64 bytes, 24-bit pictures have 0.
    const quint32 paletteBytes = qFromLittleEndian<quint32>(dib.constData() + 32) * 4;
    QByteArray out;
    PutFileHeader(out, dib.size(), paletteBytes);
    return out + dib;
}

SaveResult WriteWindowsBitmap24(const QImage& picture, const QString& path) {
    const QImage image = picture.hasAlphaChannel() ? OpaqueRgb(picture) : picture;
    const qsizetype rowBytes = RowBytes(image.width(), 24);
    const qsizetype pixelBytes = qsizetype(image.width()) * 3;
    // A row of 1920 pixels takes 5760 bytes, so a band holds 262144 / 5760 = 45 rows. The minimum
    // of one keeps the loop moving when a single row exceeds the chunk.
    const int bandRows = int(qMax<qsizetype>(1, kWriteChunkBytes / rowBytes));
    QByteArray chunk;
    PutFileHeader(chunk, kInfoHeaderBytes + rowBytes * image.height(), 0);
    PutInfoHeader(chunk, image.size(), 24, 0);
    AtomicFileWriter file(path, Links::Replace);
    // Bottom-up, a band of rows at a time.
    for (int bottom = image.height(); bottom > 0; bottom -= bandRows) {
        const int top = qMax(0, bottom - bandRows);
        const QImage band = BgrRows(image, top, bottom - top);
        // The first time round this is 54, behind the headers already in the chunk, so they go out
        // with the first band; afterwards it is 0.
        const qsizetype at = chunk.size();
        chunk.resize(at + rowBytes * band.height());
        char* out = chunk.data() + at;
        for (int y = band.height() - 1; y >= 0; --y, out += rowBytes) {
            // Only the colour bytes are copied, as the padding in a QImage line may hold anything;
            // the file gets zeros there.
            memcpy(out, band.constScanLine(y), size_t(pixelBytes));
            memset(out + pixelBytes, 0, size_t(rowBytes - pixelBytes));
        }
        file.Write(chunk);
        chunk.resize(0);
    }
    file.Write(chunk);
    return file.Commit();
}

} // namespace murivista
