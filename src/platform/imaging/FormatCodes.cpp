/*
 * Maps format codes to the short names put into messages, through one table built on the first
 * call and only read afterwards.
 */
#include "platform/imaging/FormatCodes.h"

#include <QHash>

namespace murivista {

// ExamineFile places the result before "files cannot be read", so a name has to read well in the
// middle of a sentence. A code added to the header needs an entry here too, or messages about it
// will lack a name.
QString FormatName(qint16 code) {
    static const QHash<qint16, QString> names = {
        {format::Pcx, QStringLiteral("PCX")},
        {format::Gif, QStringLiteral("GIF")},
        {format::Tiff, QStringLiteral("TIFF")},
        {format::Tga, QStringLiteral("TGA")},
        {format::LeadCmp, QStringLiteral("LEAD CMP")},
        {format::Bmp, QStringLiteral("Windows bitmap")},
        {format::Jfif, QStringLiteral("JPEG")},
        {format::Jtif, QStringLiteral("JPEG-compressed TIFF")},
        {format::Wmf, QStringLiteral("Windows metafile")},
        {format::Eps, QStringLiteral("Encapsulated PostScript")},
        {format::MacPaint, QStringLiteral("MacPaint")},
        {format::GemImg, QStringLiteral("GEM IMG")},
        {format::MsPaint, QStringLiteral("Microsoft Paint")},
        {format::Wpg, QStringLiteral("WordPerfect graphics")},
        {format::SunRaster, QStringLiteral("Sun raster")},
        {format::Pict, QStringLiteral("Macintosh PICT")},
        {format::Png, QStringLiteral("PNG")},
        {format::Psd, QStringLiteral("Photoshop")},
        {format::FlashPix, QStringLiteral("FlashPix")},
        {format::WebP, QStringLiteral("WebP")},
        {format::Heif, QStringLiteral("HEIF")},
        {format::Avif, QStringLiteral("AVIF")},
        {format::JpegXl, QStringLiteral("JPEG XL")},
        {format::Icon, QStringLiteral("Windows icon")},
        {format::Svg, QStringLiteral("SVG")},
        {format::Jpeg2000, QStringLiteral("JPEG 2000")},
        {format::Pnm, QStringLiteral("portable anymap")},
        {format::AviVideo, QStringLiteral("AVI video")},
        {format::OtherVideo, QStringLiteral("video")},
        {format::OtherPicture, QStringLiteral("picture")},
    };
    // A code that is not in the table, 0 for an unrecognised file included, gives a null QString,
    // which also counts as empty; the lookup adds nothing to the table.
    return names.value(code);
}

} // namespace murivista
