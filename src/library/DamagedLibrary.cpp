/*
 * Saves a copy of a library file that could not be read to its end, under the first free name
 * beside it, and tells the user whether that worked. Before copying, the last copy found is
 * compared with the file byte for byte, so that the same damage is not reported at each load.
 */
#include "library/DamagedLibrary.h"

#include "engine/Program.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>

namespace murivista {

namespace {

QString CopyName(const QString& path, int number) {
    return number == 1 ? path + QStringLiteral(".damaged")
                       : path + QStringLiteral(".damaged-") + QString::number(number);
}

std::optional<QByteArray> ReadWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

void Tell(Program& program, const QString& path, const QString& whatWasKept) {
    // Both texts go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    ShowMessage(program.prompter(),
                QCoreApplication::translate(
                    "DamagedLibrary",
                    "Murivista could not read all of its library file \"%1\" and has "
                    "loaded only the part before the damage. %2")
                    .arg(path, whatWasKept),
                QStringLiteral("Murivista"), MessageIcon::Information);
}

} // namespace

void KeepDamagedLibrary(Program& program, const QString& path) {
    int free = 1;
    while (QFile::exists(CopyName(path, free))) {
        ++free;
    }
    // With .damaged and .damaged-2 present, free is 3 and .damaged-2 is compared; a file that
    // cannot be opened on either side counts as different and leads on to the copy.
    if (free > 1) {
        const std::optional<QByteArray> newest = ReadWhole(CopyName(path, free - 1));
        if (newest && newest == ReadWhole(path)) {
            return;
        }
    }
    const QString copy = CopyName(path, free);
    QFile file(path);
    if (file.copy(copy)) {
        Tell(program, path,
             QCoreApplication::translate("DamagedLibrary",
                                         "A copy of the whole file is kept as \"%1\".")
                 .arg(copy));
    } else {
        Tell(program, path,
             QCoreApplication::translate("DamagedLibrary", "No copy of the file could be kept: %1.")
                 .arg(file.errorString()));
    }
}

} // namespace murivista
