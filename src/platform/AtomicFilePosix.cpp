/*
 * Carries out the steps of a save with POSIX calls. The descriptor from Create goes back into
 * Write, Sync, Size and Close, while the others work on paths. Failures are -1 with errno left for
 * the caller, except in Holds, which just answers false.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murivista {

int SystemSaveCalls::Create(const QByteArray& path, int mode) {
    // O_EXCL makes a name that exists, even as a link, fail with EEXIST, on which the caller tries
    // another name. The umask cuts the 0666 down, but not the mode given to fchmod.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && mode >= 0) {
        // Best effort: a file that cannot take the old permissions keeps the umask's.
        (void)::fchmod(fd, static_cast<mode_t>(mode));
    }
    return fd;
}

qint64 SystemSaveCalls::Write(int fd, const char* data, qint64 size) {
    return ::write(fd, data, static_cast<size_t>(size));
}

int SystemSaveCalls::Sync(int fd) {
    return ::fsync(fd);
}

qint64 SystemSaveCalls::Size(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return -1;
    }
    return status.st_size;
}

int SystemSaveCalls::Close(int fd) {
    return ::close(fd);
}

int SystemSaveCalls::Rename(const QByteArray& from, const QByteArray& to) {
    return std::rename(from.constData(), to.constData());
}

int SystemSaveCalls::Remove(const QByteArray& path) {
    return ::unlink(path.constData());
}

int SystemSaveCalls::SyncDirectory(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int result = ::fsync(fd);
    // close may change errno, and the caller tells EINVAL from other errors by it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

bool SystemSaveCalls::Holds(const QByteArray& path, const QByteArray& contents, bool followLinks) {
    // Never waiting on a FIFO put in the file's place.
    const int fd = ::open(path.constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                qint64(status.st_size) == contents.size();
    // Piece by piece, so that a file that differs early is not read whole.
    char piece[64 * 1024];
    qint64 compared = 0;
    while (same) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            same = got == 0 && compared == contents.size();
            break;
        }
        // The length is tested first, so that memcmp does not read past `contents` when the file
        // has grown since fstat.
        same = compared + got <= contents.size() &&
               std::memcmp(piece, contents.constData() + compared, size_t(got)) == 0;
        compared += got;
    }
    ::close(fd);
    return same;
}

int SystemSaveCalls::MayReplace(const QByteArray& path) {
    struct stat status {};
    // lstat looks at a link itself, so a link, like a missing file, gives 0 and does not stand in
    // the way of being replaced.
    if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    if (::access(path.constData(), W_OK) != 0) {
        return -1;
    }
    // For root access succeeds whatever the mode, so the bits are tested as well: 0444 has none of
    // 0222 and is refused.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

} // namespace murivista
