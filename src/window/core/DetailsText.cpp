/*
 * Builds the texts of the details pane and works out the size of the large view's bitmap. Numbers
 * pass through DetailsNumber, which settles the locale and mends the digit grouping where Qt
 * leaves it incomplete, and captions through DetailsCaption, which pads them to a common width.
 * The functions keep no state, so they can be called in any order.
 */
#include "window/core/DetailsText.h"

#include "library/LibraryText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace murivista {

namespace {

constexpr qint64 kMillion = 1000000;

// Qt 6.4 keeps all but the last group of a large number together in the
// languages that leave four-digit numbers ungrouped (Spanish "5242.880").
bool LosesHigherGroups(const QLocale& locale) {
    // A fully grouped million has two separators, "1.000.000", and the faulty form has one,
    // "1000.000". A locale that does not group at all has none and is left alone.
    return locale.toString(kMillion).count(locale.groupSeparator()) == 1;
}

// A positive number with every group of three digits set apart.
QString Grouped(qint64 number, const QLocale& locale) {
    if (number < 1000) {
        return locale.toString(number);
    }
    // The remainder loses its leading zeros, so 1000005 yields "5" here and needs padding to
    // "005". Lengths are measured by the zero digit because some scripts need two UTF-16 units for
    // a digit.
    QString low = locale.toString(number % 1000);
    while (low.size() < 3 * locale.zeroDigit().size()) {
        low.prepend(locale.zeroDigit());
    }
    // The higher groups come from the recursion: 5242880 splits into 5242 and "880", then 5 and
    // "242", giving "5.242.880".
    return Grouped(number / 1000, locale) + locale.groupSeparator() + low;
}

} // namespace

QLocale DetailsLocale(const QLocale& locale) {
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    return english ? QLocale::c() : locale;
}

QString DetailsNumber(qint64 number, const QLocale& locale) {
    const QLocale shown = DetailsLocale(locale);
    // Below a million there is at most one separator to lose. Negative numbers leave here too, as
    // Grouped takes only positive ones.
    if (number < kMillion || !LosesHigherGroups(shown)) {
        return shown.toString(number);
    }
    return Grouped(number, shown);
}

QString ColourText(qint16 bitsPerPixel, const QString& colourDisplay, const QLocale& locale) {
    if (colourDisplay != QLatin1String("NOC")) {
        return QCoreApplication::translate("DetailsText", "%1 Bit")
            .arg(DetailsNumber(bitsPerPixel, locale));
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
        // Formatted by the locale for its decimal sign, so German shows "16,7M".
        return DetailsLocale(locale).toString(16.7, 'f', 1) + QLatin1Char('M');
    default:
        return QStringLiteral("???");
    }
}

// The values line up in the pane's fixed-width font, whatever the language.
QString DetailsCaption(const char* text) {
    // "Width:" gets two blanks of padding and "Colours:" none. A translation longer than eight
    // characters is not cut; it pushes its value to the right.
    return QCoreApplication::translate("DetailsText", text).leftJustified(8) + QLatin1Char(' ');
}

QString DetailsText(qint32 width, qint32 height, const QString& colourText, const QLocale& locale) {
    // The macro only marks the caption for the translation tools, which cannot see a text that
    // DetailsCaption receives as a variable.
    return DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Width:")) +
           DetailsNumber(width, locale) + QStringLiteral("\r\n") +
           DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Height:")) +
           DetailsNumber(height, locale) + QStringLiteral("\r\n") +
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

QString MonitorLine(const QVector<PicturePlace>& monitors, PicturePlace picture,
                    const QLocale& locale) {
    QStringList numbers;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (monitors[i] == picture) {
            // A picture on the first and third monitors gives "Monitor: 1, 3".
            numbers.append(DetailsNumber(i + 1, locale));
        }
    }
    return numbers.isEmpty()
               ? QString()
               : DetailsCaption(QT_TRANSLATE_NOOP("DetailsText", "Monitor:")) + numbers.join(u", ");
}

} // namespace murivista
