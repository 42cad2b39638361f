/*
 * Turns a numeric format code into a short, translated name for messages, such as the one that
 * tells the user files of a format cannot be read. The table holds untranslated literals, and the
 * translation is looked up at each call.
 */
#include "platform/imaging/FormatCodes.h"

#include <QCoreApplication>
#include <QHash>

namespace murivista {

// The table is built once, on the first call. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and leaves it as it is, so the names follow a translator installed later. A
// new format code needs an entry here, or its name comes out empty.
QString FormatName(qint16 code) {
    // Proper names stay as they are; the descriptions are translated.
    static const QHash<qint16, const char*> names = {
        {format::Pcx, QT_TRANSLATE_NOOP("FormatCodes", "PCX")},
        {format::Gif, QT_TRANSLATE_NOOP("FormatCodes", "GIF")},
        {format::Tiff, QT_TRANSLATE_NOOP("FormatCodes", "TIFF")},
        {format::Tga, QT_TRANSLATE_NOOP("FormatCodes", "TGA")},
        {format::LeadCmp, QT_TRANSLATE_NOOP("FormatCodes", "LEAD CMP")},
        {format::Bmp, QT_TRANSLATE_NOOP("FormatCodes", "Windows bitmap")},
        {format::Jfif, QT_TRANSLATE_NOOP("FormatCodes", "JPEG")},
        {format::Jtif, QT_TRANSLATE_NOOP("FormatCodes", "JPEG-compressed TIFF")},
        {format::Wmf, QT_TRANSLATE_NOOP("FormatCodes", "Windows metafile")},
        {format::Eps, QT_TRANSLATE_NOOP("FormatCodes", "Encapsulated PostScript")},
        {format::MacPaint, QT_TRANSLATE_NOOP("FormatCodes", "MacPaint")},
        {format::GemImg, QT_TRANSLATE_NOOP("FormatCodes", "GEM IMG")},
        {format::MsPaint, QT_TRANSLATE_NOOP("FormatCodes", "Microsoft Paint")},
        {format::Wpg, QT_TRANSLATE_NOOP("FormatCodes", "WordPerfect graphics")},
        {format::SunRaster, QT_TRANSLATE_NOOP("FormatCodes", "Sun raster")},
        {format::Pict, QT_TRANSLATE_NOOP("FormatCodes", "Macintosh PICT")},
        {format::Png, QT_TRANSLATE_NOOP("FormatCodes", "PNG")},
        {format::Psd, QT_TRANSLATE_NOOP("FormatCodes", "Photoshop")},
        {format::FlashPix, QT_TRANSLATE_NOOP("FormatCodes", "FlashPix")},
        {format::WebP, QT_TRANSLATE_NOOP("FormatCodes", "WebP")},
        {format::Heif, QT_TRANSLATE_NOOP("FormatCodes", "HEIF")},
        {format::Avif, QT_TRANSLATE_NOOP("FormatCodes", "AVIF")},
        {format::JpegXl, QT_TRANSLATE_NOOP("FormatCodes", "JPEG XL")},
        {format::Icon, QT_TRANSLATE_NOOP("FormatCodes", "Windows icon")},
        {format::Svg, QT_TRANSLATE_NOOP("FormatCodes", "SVG")},
        {format::Jpeg2000, QT_TRANSLATE_NOOP("FormatCodes", "JPEG 2000")},
        {format::Pnm, QT_TRANSLATE_NOOP("FormatCodes", "portable anymap")},
        {format::AviVideo, QT_TRANSLATE_NOOP("FormatCodes", "AVI video")},
        {format::OtherVideo, QT_TRANSLATE_NOOP("FormatCodes", "video")},
        {format::OtherPicture, QT_TRANSLATE_NOOP("FormatCodes", "picture")},
    };
    // A code without an entry gives a null pointer, the default value of the hash, and so an empty
    // string. The context passed here has to match the one in the marks above, or the lookup finds
    // no translation and returns the English text.
    const char* name = names.value(code);
    return name == nullptr ? QString() : QCoreApplication::translate("FormatCodes", name);
}

} // namespace murivista
