/*
 * Builds a whole TGA file in memory: an 18-byte header, the pixels row by row, then a 26-byte
 * footer.
 */
#include "platform/imaging/TargaFile.h"

#include "platform/imaging/ByteWriter.h"

#include "platform/imaging/BitmapFile.h"

namespace murivista {

namespace {

constexpr char kTrueColour = 2;
constexpr char kTopLeftOrigin = 0x20;

} // namespace

QByteArray TargaFile(const QImage& picture) {
    const QImage rgb = OpaqueRgb(picture);
    QByteArray out;
    // The exact final size, so appending never reallocates: a 2 x 2 picture takes 18 + 12 + 26 =
    // 56 bytes.
    out.reserve(18 + qsizetype(rgb.width()) * rgb.height() * 3 + 26);
    out.append('\0').append('\0').append(kTrueColour);
    out.append(QByteArray(5, '\0')); // no colour map
    PutLe16(out, 0);                 // x origin
    PutLe16(out, 0);                 // y origin
    PutLe16(out, rgb.width());
    PutLe16(out, rgb.height());
    out.append(char(24)).append(kTopLeftOrigin);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // TGA stores blue first, so each RGB triple is written backwards.
            out.append(char(line[3 * x + 2]))
                .append(char(line[3 * x + 1]))
                .append(char(line[3 * x]));
        }
    }
    // TGA 2.0 footer: no extension or developer area.
    out.append(QByteArray(8, '\0'));
    // The 17 leaves out the literal's own terminator; the signature's closing zero is appended
    // separately.
    out.append("TRUEVISION-XFILE.", 17).append('\0');
    return out;
}

} // namespace murivista
