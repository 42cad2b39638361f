/*
 * Mounts a tmpfs of a chosen size over a directory and takes it off on destruction, so that a test
 * can meet a full or read-only disk. A failed mount fails no test by itself: it only leaves a
 * reason behind. Callers check IsMounted() before filling, since the writes otherwise land on the
 * file system underneath.
 */
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace murivista::test {

namespace {

// Writes until the disk is full or `limit` bytes are written.
void WriteUpTo(const QString& path, qint64 limit) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray chunk(4096, 'f');
    // Whole chunks only, so the limit rounds up: 5000 bytes write two chunks, 8192 bytes. A short
    // write means the disk is full.
    for (qint64 written = 0; written < limit; written += chunk.size()) {
        if (file.write(chunk) != chunk.size()) {
            break;
        }
    }
}

} // namespace

SmallFileSystem::SmallFileSystem(const QString& directory, qint64 bytes) : directory_(directory) {
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        whyNot_ = QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) {
        // MNT_DETACH lets the unmount succeed even while a file in it is still open.
        EXPECT_EQ(::umount2(QFile::encodeName(directory_).constData(), MNT_DETACH), 0)
            << std::strerror(errno);
    }
}

void SmallFileSystem::FillLeaving(qint64 spare) {
    const QString spareFile = QDir(directory_).filePath(QStringLiteral("spare.fill"));
    if (spare > 0) {
        WriteUpTo(spareFile, spare);
    }
    // The spare file already holds its share, so this takes all the rest; removing the spare file
    // then frees just that share.
    WriteUpTo(QDir(directory_).filePath(QStringLiteral("rest.fill")),
              std::numeric_limits<qint64>::max());
    QFile::remove(spareFile);
}

void SmallFileSystem::MakeReadOnly() {
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(directory_).constData(), "tmpfs",
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);
}

} // namespace murivista::test
