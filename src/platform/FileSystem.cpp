/*
 * Answers small questions about paths, mostly by asking Qt about the disk at each call and keeping
 * nothing between calls.
 */
#include "platform/FileSystem.h"

#include "platform/Trim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace murivista {

bool IsOrdinaryFile(const QString& path) {
    return QFileInfo(path).isFile();
}

bool IsStoredFile(const QString& storedPath) {
    return IsOrdinaryFile(TrimSpaces(storedPath));
}

QString FileNamePart(const QString& path) {
    // Without a separator lastIndexOf gives -1, so the whole path is returned; one ending in a
    // separator gives an empty name.
    return path.mid(path.lastIndexOf(QDir::separator()) + 1);
}

QString FindCaseInsensitive(const QString& directory, const QString& name) {
    QDir dir(directory);
    if (name.isEmpty()) {
        return dir.path(); // no entry: the directory itself, never an ordinary file
    }
    // The exact name goes first: where case matters, a.jpg and A.jpg can both exist, and a scan
    // might return the wrong one.
    if (dir.exists(name)) {
        return dir.filePath(name);
    }
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}

} // namespace murivista

namespace murivista {

QString DefaultStartDirectory() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

} // namespace murivista
