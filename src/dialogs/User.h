#pragma once

#include <QString>
#include <QStringView>

namespace murivista {

// Not empty, and every character one of the digits 0 to 9.
bool IsAllDigits(QStringView text);

// A numeric box's text and caret after a typed character went through the
// key filter.
struct NumericEdit {
    QString text;
    int cursor = 0;
    bool accepted = false;

    bool operator==(const NumericEdit&) const = default;
};

// The key filter of the numeric boxes. The selection is deleted first, even
// when the key is then refused; the key is accepted when the box would then
// read as digits only and not above `limit`.
NumericEdit FilterNumericKey(const QString& text, int selectionStart, int selectionLength,
                             int cursor, const QString& typed, qint64 limit);

} // namespace murivista
