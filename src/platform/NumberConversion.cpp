/*
 * Converts between numbers and text, and narrows doubles to integers. ScanLeadingNumber does the
 * parsing: it marks off the longest decimal number at the start, converts just that slice and
 * reports where it stopped. LeadingNumber ignores what follows that point, WholeNumber accepts
 * only white space there, and ParseFlag turns to WholeNumber once the two words have failed to
 * match.
 */
#include "platform/NumberConversion.h"

#include <cmath>
#include <limits>

namespace murivista {

// 5 becomes " 5 " and -5 becomes "-5 ".
QString PrintForm(qint32 value) {
    QString text = QString::number(value);
    if (value >= 0) {
        text.prepend(QLatin1Char(' '));
    }
    text.append(QLatin1Char(' '));
    return text;
}

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

qsizetype SkipDigits(QStringView text, qsizetype i) {
    // isDigit() also accepts the digits of other scripts, which the ASCII bound keeps out.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
    }
    return i;
}

struct NumberScan {
    double value = 0;
    qsizetype end = 0; // index after the number; 0 when there is none
};

// For " 12.5e3x" the slice is "12.5e3", giving 12500 with end 7. A number has at least one digit,
// so its end is never 0.
NumberScan ScanLeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ++i;
    }
    const qsizetype intStart = i;
    i = SkipDigits(text, i);
    bool digits = i > intStart;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype fracStart = i + 1;
        const qsizetype fracEnd = SkipDigits(text, fracStart);
        // A point needs a digit on at least one side: "5." and ".5" pass, "." does not.
        if (digits || fracEnd > fracStart) {
            digits = true;
            i = fracEnd;
        }
    }
    if (!digits) {
        return {};
    }
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == QLatin1Char('+') || text[e] == QLatin1Char('-'))) {
            ++e;
        }
        const qsizetype expEnd = SkipDigits(text, e);
        // An exponent mark without digits is left unread: "2em" gives 2 with end 1.
        if (expEnd > e) {
            i = expEnd;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    if (!ok) {
        return {};
    }
    return {value, i};
}

template <typename Int> std::optional<Int> RoundTo(double value) {
    // NaN would pass both range comparisons below, and casting it to an integer is undefined.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    // The range is tested after rounding: for qint16, 32767.4 gives 32767, but 32767.5 rounds to
    // 32768 and comes back empty.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<double> LeadingNumber(QStringView text) {
    const NumberScan scan = ScanLeadingNumber(text);
    if (scan.end == 0) {
        return std::nullopt;
    }
    return scan.value;
}

std::optional<double> WholeNumber(QStringView text) {
    const NumberScan scan = ScanLeadingNumber(text);
    if (scan.end == 0 || !text.mid(scan.end).trimmed().isEmpty()) {
        return std::nullopt;
    }
    return scan.value;
}

std::optional<qint16> RoundToInt16(double value) {
    return RoundTo<qint16>(value);
}

std::optional<qint32> RoundToInt32(double value) {
    return RoundTo<qint32>(value);
}

std::optional<bool> ParseFlag(QStringView text) {
    const QStringView word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    if (const std::optional<double> number = WholeNumber(word)) {
        return *number != 0;
    }
    return std::nullopt;
}

} // namespace murivista
