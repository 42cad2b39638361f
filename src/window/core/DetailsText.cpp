#include "window/core/DetailsText.h"

#include "library/LibraryText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace murivista {

QString ColourText(qint16 bitsPerPixel, const QString& colourDisplay) {
    if (colourDisplay != QLatin1String("NOC")) {
        return QCoreApplication::translate("DetailsText", "%1 Bit").arg(bitsPerPixel);
    }
    switch (bitsPerPixel) {
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("8");
    case 4:
        return QStringLiteral("16");
    case 8:
        return QStringLiteral("256");
    case 16:
        return QStringLiteral("32K");
    case 24:
        return QStringLiteral("16.7M");
    default:
        return QStringLiteral("???");
    }
}

// The values line up in the pane's fixed-width font, whatever the language.
QString DetailsCaption(const char* text) {
    return QCoreApplication::translate("DetailsText", text).leftJustified(8) + QLatin1Char(' ');
}

QString DetailsText(qint32 width, qint32 height, const QString& colourText) {
    return DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Width:")) + QString::number(width) +
           QStringLiteral("\r\n") + DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Height:")) +
           QString::number(height) + QStringLiteral("\r\n") +
           DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Colours:")) + colourText;
}

QSizeF FitToDisplaySize(const FitInput& input) {
    const double w = input.bitmap.width();
    const double h = input.bitmap.height();
    const double W = input.display.width();
    const double H = input.display.height();
    // A bitmap without pixels has no proportions to keep.
    if (!input.showScaled || w <= 0 || h <= 0) {
        return {W, H};
    }
    if (input.file.height() >= input.file.width()) {
        return {W * w / h, H};
    }
    return {W, H * h / w};
}

bool FitsLibraryLine(const QString& text) {
    return FitsLibraryFile(text);
}

QString MonitorLine(const QVector<PicturePlace>& monitors, PicturePlace picture) {
    QStringList numbers;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (monitors[i] == picture) {
            numbers.append(QString::number(i + 1));
        }
    }
    return numbers.isEmpty() ? QString() : QStringLiteral("Monitor: ") + numbers.join(u", ");
}

} // namespace murivista
