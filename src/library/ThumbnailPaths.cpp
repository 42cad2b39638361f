/*
 * Finds where thumbnail files are and where new ones go, through the name listing that the home
 * directory keeps. Lookups, writes, deletions and runs share that listing, so a thumbnail written
 * or deleted has to be reported to it. Names are trimmed of spaces before they are looked up or
 * compared.
 */
#include "library/ThumbnailPaths.h"

#include "engine/ProgramFiles.h"
#include "library/Library.h"
#include "platform/DirectoryListing.h"
#include "platform/FileSystem.h"
#include "platform/HomeDirectory.h"
#include "platform/OwnFiles.h"
#include "platform/Trim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace murivista {

QString ThumbnailDirectory(const HomeDirectory& home) {
    return FindCaseInsensitive(home.Path(), files::ThumbnailDirectory);
}

QString ThumbnailFilePath(const HomeDirectory& home, const QString& thumbFile) {
    return home.Names().Find(ThumbnailDirectory(home), TrimSpaces(thumbFile));
}

namespace {

bool LiveThumbFileNamed(const Library& library, const QString& fileName) {
    // Folders that are not live and pictures marked deleted claim no file. Both are numbered from
    // 1, so the loops include the count itself.
    for (qint16 f = 1; f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(f);
        if (!folder.IsLive()) {
            continue;
        }
        for (qint16 p = 1; p <= folder.PictureCount(); ++p) {
            const Picture& picture = folder.Pictures[p];
            if (picture.Deleted == 0 && TrimSpaces(picture.ThumbFile) == fileName) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

QString ThumbnailWritePath(const HomeDirectory& home, const Library& library,
                           const QString& thumbFile) {
    const QString name = TrimSpaces(thumbFile);
    const QString found = ThumbnailFilePath(home, name);
    const QString foundName = QFileInfo(found).fileName();
    // With S640x480.jpg on the disk and s640x480.jpg asked for, the names differ: the found file
    // is reused unless a live picture names it. The library is scanned only in that case.
    if (foundName == name || !LiveThumbFileNamed(library, foundName)) {
        return found;
    }
    return QDir(ThumbnailDirectory(home)).filePath(name);
}

void NoteThumbnailWritten(const HomeDirectory& home, const QString& thumbnailPath) {
    const QFileInfo file(thumbnailPath);
    home.Names().Added(file.path(), file.fileName());
}

bool IsDeletableThumbnail(const QString& thumbnailPath) {
    return IsPlainDirectory(QFileInfo(thumbnailPath).path()) && IsOwnFile(thumbnailPath);
}

void DeleteThumbnailFile(const HomeDirectory& home, const QString& thumbnailPath) {
    const QFileInfo file(thumbnailPath);
    // The name leaves the listing only once the file is gone; a refused or failed removal leaves
    // both as they were.
    if (IsDeletableThumbnail(thumbnailPath) && QFile::remove(thumbnailPath)) {
        home.Names().Removed(file.path(), file.fileName());
    }
}

ThumbnailRun::ThumbnailRun(const HomeDirectory& home) : names_(home.Names()) {
    // Paired with the Release in the destructor. The run keeps a reference to the names, so `home`
    // must outlive it.
    names_.Hold(ThumbnailDirectory(home));
}

ThumbnailRun::~ThumbnailRun() {
    names_.Release();
}

void MakeThumbnailDir(const HomeDirectory& home) {
    const QString path = ThumbnailDirectory(home);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(path);
    }
}

} // namespace murivista
