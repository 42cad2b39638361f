#include "dialogs/User.h"

namespace murivista {

bool IsAllDigits(QStringView text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

namespace {

// Digit strings of any length: leading zeros do not count, and a value too
// long for 64 bits is above every limit.
bool NotAboveLimit(QStringView digits, qint64 limit) {
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok && value <= limit;
}

} // namespace

NumericEdit FilterNumericKey(const QString& text, int selectionStart, int selectionLength,
                             int cursor, const QString& typed, qint64 limit) {
    NumericEdit edit{text, cursor, false};
    if (selectionLength > 0) {
        edit.text.remove(selectionStart, selectionLength);
        edit.cursor = selectionStart;
    }
    // The candidate is what the box would really show, with the key at the
    // caret, so that the limit holds wherever the caret is.
    QString candidate = edit.text;
    candidate.insert(edit.cursor, typed);
    if (IsAllDigits(candidate) && NotAboveLimit(candidate, limit)) {
        edit.text = candidate;
        edit.cursor += static_cast<int>(typed.size());
        edit.accepted = true;
    }
    return edit;
}

} // namespace murivista
