/*
 * Supplies the save box's filter and splits the path it returns into directory, base name,
 * extension and format code. NameNewImage settles the extension through the table in
 * NewImageFormat and falls back to JPG, so a name with at most one full stop always ends with an
 * extension and code that match.
 */
#include "window/core/NewImageName.h"

#include "platform/Trim.h"

#include <QCoreApplication>
#include <QHash>

namespace murivista {

namespace {

const QString kDefaultExtension = QStringLiteral("JPG");

} // namespace

// Captions and patterns alternate, separated by bars. kNewImageFilterEntry counts the pairs from
// 1, so JFIF must stay the second pair.
QString NewImageFilter() {
    return QCoreApplication::translate(
        "NewImageName",
        "All Supported Images|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;"
        "*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|"
        "Windows Bitmap (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Windows Meta File (*.WMF)|*.wmf|"
        "Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|"
        "TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|"
        "JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|"
        "Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|"
        "Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|"
        "GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|");
}

// The keys are upper case and the lookup is case-sensitive: "PNG" gives 75, "png" nothing.
std::optional<qint16> NewImageFormat(const QString& upperCaseExtension) {
    static const QHash<QString, qint16> formats = {
        {QStringLiteral("CMP"), 5},   {QStringLiteral("JPG"), 10}, {QStringLiteral("JPEG"), 10},
        {QStringLiteral("JTIF"), 11}, {QStringLiteral("TIF"), 3},  {QStringLiteral("TIFF"), 3},
        {QStringLiteral("BMP"), 6},   {QStringLiteral("FPX"), 80}, {QStringLiteral("PCX"), 1},
        {QStringLiteral("WMF"), 15},  {QStringLiteral("PSD"), 76}, {QStringLiteral("PNG"), 75},
        {QStringLiteral("TGA"), 4},   {QStringLiteral("EPS"), 16}, {QStringLiteral("RAS"), 55},
        {QStringLiteral("WPG"), 54},  {QStringLiteral("PCT"), 56}, {QStringLiteral("MAC"), 51},
        {QStringLiteral("IMG"), 52},  {QStringLiteral("MSP"), 53},
    };
    const auto found = formats.find(upperCaseExtension);
    if (found == formats.end()) {
        return std::nullopt;
    }
    return *found;
}

NewImageName NameNewImage(const QString& chosenPath) {
    NewImageName result;
    // Without a separator lastIndexOf gives -1, so the whole path is the name.
    const QString name = chosenPath.mid(chosenPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString trimmedName = TrimSpaces(name);
    const QString trimmedPath = TrimSpaces(chosenPath);
    // Both strings are trimmed so that their ends agree: "/pics/cat.png " leaves 13 characters
    // less 7, which is "/pics/".
    result.directory = trimmedPath.left(trimmedPath.size() - trimmedName.size());

    QString extension = kDefaultExtension;
    const qsizetype stop = trimmedName.indexOf(QLatin1Char('.'));
    if (stop < 0) {
        result.baseName = trimmedName;
    } else {
        const QString after = trimmedName.mid(stop + 1);
        if (after.contains(QLatin1Char('.'))) {
            // For "a.b.png" only the directory is filled in; the caller must check the flag before
            // using the name or format.
            result.tooManyFullStops = true;
            return result;
        }
        result.baseName = TrimSpaces(trimmedName.left(stop));
        // "cat." has nothing after the full stop and keeps JPG.
        if (!TrimSpaces(after).isEmpty()) {
            extension = TrimSpaces(after).toUpper();
        }
    }
    std::optional<qint16> format = NewImageFormat(extension);
    // An unknown extension is replaced, not kept: "cat.xyz" becomes "cat.JPG" with code 10. The
    // dereference below relies on the default being in the table.
    if (!format) {
        extension = kDefaultExtension;
        format = NewImageFormat(extension);
    }
    result.extension = extension;
    result.format = *format;
    return result;
}

} // namespace murivista
