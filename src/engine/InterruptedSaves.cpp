/*
 * Clears leftover temporaries from two directories, deleting a file only when its name maps back
 * to a saved file that the directory's own test accepts.
 */
#include "engine/InterruptedSaves.h"

#include "engine/ProgramFiles.h"
#include "library/ThumbnailPaths.h"
#include "platform/AtomicFile.h"
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace murivista {

namespace {

void RemoveTemporaries(const QString& directory,
                       const std::function<bool(const QString&)>& isOurs) {
    const QDir dir(directory);
    // Hidden and system files are listed too, as a temporary may be either. The list is complete
    // before the loop starts, so removing files does not disturb it.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<QString> saved = SavedFileOfTemporary(name);
        if (saved && isOurs(*saved)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

} // namespace

void RemoveInterruptedSaves(const HomeDirectory& home) {
    const QStringList homeFiles = {files::Library, files::Settings, files::ShownList,
                                   files::Wallpaper};
    // The home directory is matched by exact names, the thumbnails by extension.
    RemoveTemporaries(home.Path(), [&](const QString& saved) { return homeFiles.contains(saved); });
    RemoveTemporaries(ThumbnailDirectory(home), [](const QString& saved) {
        return saved.endsWith(QStringLiteral(".wdt"), Qt::CaseInsensitive);
    });
}

} // namespace murivista
