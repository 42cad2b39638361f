#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace murivista {

SaveResult SaveWholeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    if (file.write(contents) != contents.size()) {
        QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {};
}

} // namespace murivista
