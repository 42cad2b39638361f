/*
 * Converts pictures to one-bit rows and packs them as MacPaint or GEM IMG files, and unpacks GEM
 * IMG files again. Both writers go through BlackIsOne, so a set bit means black whichever way Qt
 * orders its two colours. The reader checks the header first, then decodes one scanline at a time,
 * carrying the file position from line to line. Data that ends early gives a null image, not a
 * partial one.
 */
#include "platform/imaging/MonochromeFiles.h"

#include "platform/imaging/ByteWriter.h"

#include "platform/imaging/BitmapFile.h"

#include <QPainter>

namespace murivista {

namespace {

constexpr int kMacPaintWidth = 576;
constexpr int kMacPaintHeight = 720;
constexpr int kMacPaintHeaderBytes = 512;

// Rows of packed bits, most significant bit first, 1 for black.
QImage BlackIsOne(const QImage& picture) {
    QImage mono = OpaqueRgb(picture).convertToFormat(QImage::Format_Mono, Qt::DiffuseDither);
    // Qt may put either colour at index 0; make index 1 the dark one.
    if (qGray(mono.color(1)) > qGray(mono.color(0))) {
        // Bits and colour table change together: flipping the bits alone would show the picture as
        // its negative.
        mono.invertPixels();
        mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    }
    return mono;
}

// Apple PackBits: literal runs of up to 128 bytes and repeats of 2 to 128.
QByteArray PackBits(const uchar* row, int length) {
    QByteArray out;
    int at = 0;
    while (at < length) {
        int repeat = 1;
        // A run stops at 128 because its length has to fit the single code byte written below.
        while (at + repeat < length && repeat < 128 && row[at + repeat] == row[at]) {
            ++repeat;
        }
        if (repeat >= 2) {
            // A repeat of 2 is stored as 255 and one of 128 as 129, so the code never collides
            // with the literal codes 0 to 127.
            out.append(char(257 - repeat)).append(char(row[at]));
            at += repeat;
            continue;
        }
        int literal = 1;
        // The literal ends just before two equal bytes, leaving them to the next repeat. For
        // example A A A B C C becomes 254 A, 0 B, 255 C.
        while (at + literal < length && literal < 128 &&
               !(at + literal + 1 < length && row[at + literal] == row[at + literal + 1])) {
            ++literal;
        }
        out.append(char(literal - 1)).append(reinterpret_cast<const char*>(row + at), literal);
        at += literal;
    }
    return out;
}

} // namespace

QByteArray MacPaintFile(const QImage& picture) {
    QImage page(kMacPaintWidth, kMacPaintHeight, QImage::Format_RGB888);
    page.fill(Qt::white);
    QPainter painter(&page);
    // A smaller picture leaves white around it and a larger one is clipped by the page, so the
    // dithering below always gets the fixed size.
    painter.drawImage(0, 0, OpaqueRgb(picture));
    painter.end();
    const QImage mono = BlackIsOne(page);
    QByteArray out(kMacPaintHeaderBytes, '\0');
    for (int y = 0; y < kMacPaintHeight; ++y) {
        // Each row of 72 bytes is packed on its own, so no run crosses into the next row.
        out += PackBits(mono.constScanLine(y), kMacPaintWidth / 8);
    }
    return out;
}

QByteArray GemImageFile(const QImage& picture) {
    const QImage mono = BlackIsOne(picture);
    const int rowBytes = (mono.width() + 7) / 8;
    QByteArray out;
    // version, header words, planes, pattern length, pixel size in microns, size
    for (quint16 word : {quint16(1), quint16(8), quint16(1), quint16(2), quint16(85), quint16(85),
                         quint16(mono.width()), quint16(mono.height())}) {
        PutBe16(out, word);
    }
    for (int y = 0; y < mono.height(); ++y) {
        const char* row = reinterpret_cast<const char*>(mono.constScanLine(y));
        // The count is one byte, so longer rows are split: 2050 pixels make 257 bytes, written as
        // strings of 255 and 2.
        for (int at = 0; at < rowBytes; at += 255) {
            const int count = qMin(255, rowBytes - at);
            out.append(char(0x80)).append(char(count)).append(row + at, count);
        }
    }
    return out;
}

namespace {

quint32 Be16At(const QByteArray& file, qsizetype at) {
    // Past the end this reads as 0, so header fields can be fetched before the file's length is
    // checked.
    return at + 1 < file.size() ? quint32(quint8(file[at])) << 8 | quint8(file[at + 1]) : 0;
}

// Decodes one scanline's runs into `row`; the position after them, or -1
// when the data ends early. `repeat` receives a vertical replication count.
qsizetype DecodeGemLine(const QByteArray& file, qsizetype at, QByteArray& row, int patternLength,
                        int& repeat) {
    qsizetype filled = 0;
    auto put = [&](char byte) {
        // A run may be longer than the rest of the line. The excess is counted but not stored, and
        // the position still moves past the whole run.
        if (filled < row.size()) {
            row[filled] = byte;
        }
        ++filled;
    };
    repeat = 1;
    while (filled < row.size()) {
        if (at >= file.size()) {
            return -1;
        }
        const quint8 code = quint8(file[at]);
        if (code == 0x00) {
            if (at + 1 >= file.size()) {
                return -1;
            }
            const quint8 count = quint8(file[at + 1]);
            if (count == 0) { // 00 00 FF n: the next line n times
                if (at + 3 >= file.size()) {
                    return -1;
                }
                // This code fills no pixels, so the loop goes on to read the line it applies to.
                repeat = quint8(file[at + 3]);
                at += 4;
                continue;
            }
            // The pattern is stored once after the count and laid down `count` times; it must lie
            // wholly within the file.
            if (at + 2 + patternLength > file.size()) {
                return -1;
            }
            for (int i = 0; i < count; ++i) {
                for (int p = 0; p < patternLength; ++p) {
                    put(file[at + 2 + p]);
                }
            }
            at += 2 + patternLength;
        } else if (code == 0x80) {
            if (at + 1 >= file.size()) {
                return -1;
            }
            const int count = quint8(file[at + 1]);
            if (at + 2 + count > file.size()) {
                return -1;
            }
            for (int i = 0; i < count; ++i) {
                put(file[at + 2 + i]);
            }
            at += 2 + count;
        } else {
            // The top bit gives the colour and the low seven bits the length in bytes: 0x83 is
            // three bytes of black, 0x05 five of white. The length is at least 1, as 0x00 and 0x80
            // were handled above.
            const char fill = (code & 0x80) ? char(0xff) : char(0);
            for (int i = 0; i < (code & 0x7f); ++i) {
                put(fill);
            }
            at += 1;
        }
    }
    return at;
}

} // namespace

std::optional<GemImageHeader> ReadGemImageHeader(const QByteArray& file) {
    const quint32 headerWords = Be16At(file, 2);
    GemImageHeader header{int(Be16At(file, 12)), int(Be16At(file, 14)), int(Be16At(file, 4))};
    if (file.size() < 16 || headerWords < 8 || header.planes != 1 || header.width == 0 ||
        header.height == 0) {
        return std::nullopt;
    }
    return header;
}

QImage ReadGemImage(const QByteArray& file, qint64 maxPixels) {
    const std::optional<GemImageHeader> header = ReadGemImageHeader(file);
    // Checked before the image is allocated; the 64-bit product cannot overflow with two 16-bit
    // sides.
    if (!header || qint64(header->width) * header->height > maxPixels) {
        return {};
    }
    QImage mono(header->width, header->height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QByteArray row((header->width + 7) / 8, '\0');
    const int patternLength = qMax(1, int(Be16At(file, 6)));
    // The header gives its length in words, at least 8, so the data starts at byte 16 or later.
    qsizetype at = qsizetype(Be16At(file, 2)) * 2;
    for (int y = 0; y < header->height;) {
        int repeat = 1;
        at = DecodeGemLine(file, at, row, patternLength, repeat);
        if (at < 0) {
            return {};
        }
        // A count of 0 still draws the line once, and a count reaching past the bottom is cut off
        // at the last row.
        for (int r = 0; r < qMax(repeat, 1) && y < header->height; ++r, ++y) {
            memcpy(mono.scanLine(y), row.constData(), size_t(row.size()));
        }
    }
    return mono;
}

} // namespace murivista
