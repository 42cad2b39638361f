/*
 * Moves two indexes inward from the ends, so spaces inside the text stay.
 */
#include "platform/Trim.h"

namespace murivista {

QString TrimSpaces(const QString& text) {
    const QChar space(QLatin1Char(' '));
    if (text.isEmpty() || (text.front() != space && text.back() != space)) {
        return text;
    }
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == space) {
        ++begin;
    }
    // For text of spaces alone begin already equals end, giving an empty string.
    while (end > begin && text[end - 1] == space) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace murivista
