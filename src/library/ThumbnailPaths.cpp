#include "library/ThumbnailPaths.h"

#include "engine/ProgramFiles.h"
#include "platform/FileSystem.h"
#include "platform/HomeDirectory.h"
#include "platform/Trim.h"

#include <QDir>
#include <QFileInfo>

namespace murivista {

QString ThumbnailDirectory(const HomeDirectory& home) {
    return FindCaseInsensitive(home.Path(), files::ThumbnailDirectory);
}

QString ThumbnailFilePath(const HomeDirectory& home, const QString& thumbFile) {
    return FindCaseInsensitive(ThumbnailDirectory(home), TrimSpaces(thumbFile));
}

void MakeThumbnailDir(const HomeDirectory& home) {
    const QString path = ThumbnailDirectory(home);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(path);
    }
}

} // namespace murivista
