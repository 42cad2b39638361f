#include "platform/imaging/MonochromeFiles.h"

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
        mono.invertPixels();
        mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    }
    return mono;
}

void PutBe16(QByteArray& out, quint16 value) {
    out.append(char(value >> 8)).append(char(value));
}

// Apple PackBits: literal runs of up to 128 bytes and repeats of 2 to 128.
QByteArray PackBits(const uchar* row, int length) {
    QByteArray out;
    int at = 0;
    while (at < length) {
        int repeat = 1;
        while (at + repeat < length && repeat < 128 && row[at + repeat] == row[at]) {
            ++repeat;
        }
        if (repeat >= 2) {
            out.append(char(257 - repeat)).append(char(row[at]));
            at += repeat;
            continue;
        }
        int literal = 1;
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
    painter.drawImage(0, 0, OpaqueRgb(picture));
    painter.end();
    const QImage mono = BlackIsOne(page);
    QByteArray out(kMacPaintHeaderBytes, '\0');
    for (int y = 0; y < kMacPaintHeight; ++y) {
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
        for (int at = 0; at < rowBytes; at += 255) {
            const int count = qMin(255, rowBytes - at);
            out.append(char(0x80)).append(char(count)).append(row + at, count);
        }
    }
    return out;
}

} // namespace murivista
