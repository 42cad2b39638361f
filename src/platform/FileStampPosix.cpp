/*
 * Takes both kinds of stamp from stat, which follows links, so a link is stamped by what it points
 * to. The directory test is reversed between the two, so no one status yields both stamps.
 */
#include "platform/FileSystem.h"

#include <QFile>
#include <sys/stat.h>

namespace murivista {

namespace {

qint64 Nanoseconds(const timespec& time) {
    // Widened before multiplying, so a 32-bit time_t cannot overflow; 2 s and 5 ns give
    // 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{qint64(status.st_size), Nanoseconds(status.st_mtim),
                     Nanoseconds(status.st_ctim), quint64(status.st_ino)};
}

std::optional<DirectoryStamp> DirectoryStampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return DirectoryStamp{quint64(status.st_dev), quint64(status.st_ino),
                          Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

} // namespace murivista
