#pragma once

#include "engine/MonitorRotation.h"

#include <QLocale>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace murivista {

// The numbers of the details and properties in the user's language: its
// digits, decimal sign and digit groups. English keeps them as the pane has
// always shown them, plain decimal without separators ("1920", "16.7M").
QLocale DetailsLocale(const QLocale& locale = QLocale());
QString DetailsNumber(qint64 number, const QLocale& locale = QLocale());

// The colour part of the details text: with ColourDisplay "NOC" the number
// of colours, otherwise the bits per pixel followed by " Bit".
QString ColourText(qint16 bitsPerPixel, const QString& colourDisplay,
                   const QLocale& locale = QLocale());

// "Width:   640", "Height:  480" and "Colours: 16.7M", joined by CR LF.
QString DetailsText(qint32 width, qint32 height, const QString& colourText,
                    const QLocale& locale = QLocale());

// A translated caption of the details ("Width:"), padded so that the values
// after it line up.
QString DetailsCaption(const char* text);

// The line the details text ends with when each monitor has a picture of
// its own: "Monitor: 2" for the picture on the second monitor (1-based, in
// monitor order; several joined by ", "). Empty for a picture on none.
QString MonitorLine(const QVector<PicturePlace>& monitors, PicturePlace picture,
                    const QLocale& locale = QLocale());

// The size FitToDisplay gives the bitmap now in the large view: scaled by
// the file's proportions, or stretched to the display area.
struct FitInput {
    bool showScaled = false;
    QSizeF bitmap;  // w x h
    QSizeF display; // W x H
    QSizeF file;    // iw x ih, from the file information
};
QSizeF FitToDisplaySize(const FitInput& input);

// The library file holds one value a line: a text with a control character
// (a line break above all), or one the system encoding cannot write and read
// back, cannot be stored in it (FitsLibraryFile).
bool FitsLibraryLine(const QString& text);

} // namespace murivista
