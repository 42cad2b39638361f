#pragma once

#include <QLocale>
#include <QString>

namespace murivista {

// The file size the properties show: whole kilobytes, 0 for a size that is
// not positive. Wide enough for any file.
qint64 Kilobytes(qint64 bytes);

// The details text with a fourth line, "Size:    " and the kilobytes
// followed by "k", its numbers in the user's language (DetailsNumber).
QString PropertiesText(qint32 width, qint32 height, const QString& colourText, qint64 bytes,
                       const QLocale& locale = QLocale());

} // namespace murivista
