#pragma once

#include <QString>

namespace murivista {

// The library's own trimming: leading and trailing space characters only.
// Tabs and line ends are part of a name (QString::trimmed() would drop them).
QString TrimSpaces(const QString& text);

} // namespace murivista
