#pragma once

#include <QByteArray>
#include <QString>

namespace murivista {

struct SaveResult {
    bool ok = true;
    QString error;
};

// Writes the whole file to a temporary beside it and renames it over the old
// one, so a crash or a full disk never leaves a half-written file.
SaveResult SaveWholeFile(const QString& path, const QByteArray& contents);

} // namespace murivista
