/*
 * Extends the details text with a file size line, reusing the caption and number helpers of that
 * text.
 */
#include "window/core/PropertiesText.h"

#include "window/core/DetailsText.h"

#include <QCoreApplication>

namespace murivista {

qint64 Kilobytes(qint64 bytes) {
    // Division rounds down: 1023 bytes show as 0 and 2560 as 2.
    return bytes > 0 ? bytes / 1024 : 0;
}

QString PropertiesText(qint32 width, qint32 height, const QString& colourText, qint64 bytes,
                       const QLocale& locale) {
    return DetailsText(width, height, colourText, locale) + QStringLiteral("\r\n") +
           DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Size:")) +
           QCoreApplication::translate("DetailsText", "%1k")
               .arg(DetailsNumber(Kilobytes(bytes), locale));
}

} // namespace murivista
