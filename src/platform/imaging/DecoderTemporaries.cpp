/*
 * Points ImageMagick's temporary files at a directory of the program's own by setting an
 * environment variable for the object's lifetime. The directory is emptied before the variable is
 * set and again after it is put back.
 */
#include "platform/imaging/DecoderTemporaries.h"

#include "platform/DirectoryListing.h"

#include <QDir>
#include <QFile>

namespace murivista {

namespace {

constexpr char kMagickTemporaryPath[] = "MAGICK_TEMPORARY_PATH";

} // namespace

DecoderTemporaries::DecoderTemporaries(const QString& directory)
    : directory_(directory), earlier_(qgetenv(kMagickTemporaryPath)) {
    QDir().mkpath(directory_);
    // Never a link: what is emptied is the program's own.
    if (!IsPlainDirectory(directory_)) {
        return;
    }
    Empty();
    inUse_ = qputenv(kMagickTemporaryPath, QFile::encodeName(directory_));
}

DecoderTemporaries::~DecoderTemporaries() {
    if (!inUse_) {
        return;
    }
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed instead of restored.
    if (earlier_.isNull()) {
        qunsetenv(kMagickTemporaryPath);
    } else {
        qputenv(kMagickTemporaryPath, earlier_);
    }
    Empty();
}

void DecoderTemporaries::Empty() const {
    const QDir dir(directory_);
    for (const DirectoryEntry& entry : ListDirectory(directory_)) {
        // Subdirectories stay, as do names that do not decode and so could not be addressed
        // exactly.
        if (entry.kind != DirectoryEntry::Kind::Directory && entry.nameDecodes) {
            QFile::remove(dir.filePath(entry.name));
        }
    }
}

} // namespace murivista
