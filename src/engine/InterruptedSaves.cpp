/*
 * Deletes leftover save temporaries in the home, in the thumbnail directory and beside an image
 * whose save was cut short. A note in the home carries that image's path from the killed run to
 * the next clean-up: the guard object writes it when made and deletes it when destroyed, and the
 * clean-up reads one that survived.
 */
#include "engine/InterruptedSaves.h"

#include "engine/ProgramFiles.h"
#include "library/ThumbnailPaths.h"
#include "platform/AtomicFile.h"
#include "platform/HomeDirectory.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace murivista {

namespace {

void RemoveTemporaries(const QString& directory,
                       const std::function<bool(const QString&)>& isOurs) {
    const QDir dir(directory);
    // QDir leaves hidden and system entries out unless they are asked for.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<QString> saved = SavedFileOfTemporary(name);
        if (saved && isOurs(*saved)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

QString NotePath(const HomeDirectory& home) {
    return QDir(home.Path()).filePath(files::UnfinishedPaste);
}

// The temporary of the new image the note names, then the note.
void RemoveUnfinishedPaste(const HomeDirectory& home) {
    std::optional<TextFileReader> note = TextFileReader::Open(NotePath(home));
    if (!note) {
        return;
    }
    const QFileInfo image(note->ReadLine().value_or(QString()));
    // A relative path would be resolved against the working directory and sweep an unrelated
    // folder. An empty note gives an empty path, which is passed over here too.
    if (image.isAbsolute() && !image.fileName().isEmpty()) {
        RemoveTemporaries(image.absolutePath(),
                          [&](const QString& saved) { return saved == image.fileName(); });
    }
    // The note goes last, so a clean-up stopped before this point finds the image again next time.
    QFile::remove(NotePath(home));
}

} // namespace

UnfinishedPaste::UnfinishedPaste(const HomeDirectory& home, const QString& newImagePath)
    : notePath_(NotePath(home)) {
    TextFileWriter note;
    note.WriteLine(newImagePath);
    // Without the note only a kill mid-save would leave a temporary behind.
    note.SaveTo(notePath_);
}

UnfinishedPaste::~UnfinishedPaste() {
    QFile::remove(notePath_);
}

void RemoveInterruptedSaves(const HomeDirectory& home) {
    RemoveUnfinishedPaste(home);
    const QStringList homeFiles = {files::Library, files::Settings, files::ShownList,
                                   files::Wallpaper, files::UnfinishedPaste};
    RemoveTemporaries(home.Path(), [&](const QString& saved) { return homeFiles.contains(saved); });
    RemoveTemporaries(ThumbnailDirectory(home), [](const QString& saved) {
        return saved.endsWith(QStringLiteral(".wdt"), Qt::CaseInsensitive);
    });
}

} // namespace murivista
