#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace murivista {

// The "print form" of a number: a blank in place of the sign for zero or
// more (else "-"), the digits, one trailing blank.
QString PrintForm(qint32 value);

// The decimal number at the start of `text` after leading blanks (sign,
// digits, fraction, exponent); empty when it does not start with one.
std::optional<double> LeadingNumber(QStringView text);

// The whole of `text`, blanks around it allowed, read as a number.
std::optional<double> WholeNumber(QStringView text);

// Rounded to the nearest integer, halves to even; empty when out of range.
std::optional<qint16> RoundToInt16(double value);
std::optional<qint32> RoundToInt32(double value);

// "True" or "False" in any case, or a number (0 false, anything else true).
std::optional<bool> ParseFlag(QStringView text);

} // namespace murivista
