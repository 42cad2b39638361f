// The icon menu's previews of the current and the next picture.
#include "tray/TaskBar.h"

#include "engine/Program.h"
#include "engine/Rotation.h"
#include "library/ThumbnailPaths.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/Trim.h"
#include "platform/imaging/LoadPicture.h"
#include "render/FixedPictureDrawing.h"
#include "render/ThumbnailCache.h"

namespace murivista {

void TaskBar::LoadIntoMenu() {
    if (program_.settings().ShowInTrayMenu) {
        menu_.ShowPreviews(true);
        LoadInCurrentPicture();
        LoadInNextPicture();
        menu_.SetPreviews(Preview_, NextPicture_);
        const Positions& positions = program_.positions();
        const PicturePlace first = FirstMonitorPicture().value_or(
            PicturePlace{positions.CurrentFolder, positions.CurrentPicture});
        menu_.SharpenPreviews(PreviewPicture(first.Folder, first.Picture),
                              PreviewPicture(positions.NextFolder, positions.NextPicture));
    } else {
        menu_.ShowPreviews(false);
    }
    // The next picture may have changed (the library window closed, say).
    PrepareNextWallpaper();
    Q_EMIT StateChanged();
    program_.pump().DoEvents();
}

void TaskBar::LoadInCurrentPicture() {
    Preview_ = QPixmap();
    Preview_ = ThumbnailOrPlaceholder(FirstMonitorThumbFile());
    program_.pump().DoEvents();
}

void TaskBar::LoadInNextPicture() {
    NextPicture_ = QPixmap();
    NextPicture_ = ThumbnailOrPlaceholder(NextThumbFile(program_));
    program_.pump().DoEvents();
}

QPixmap TaskBar::ThumbnailOrPlaceholder(const QString& thumbFile) const {
    // An empty name gives the directory itself, which is no file.
    const QString path = ThumbnailFilePath(program_.Home(), thumbFile);
    if (IsOrdinaryFile(path)) {
        const QImage thumbnail = LoadOwnPicture(path);
        if (!thumbnail.isNull()) {
            return QPixmap::fromImage(thumbnail);
        }
    }
    // Drawn at the menu's screen's resolution; there is no picture to
    // sharpen it from later.
    return QPixmap::fromImage(
        FixedPictureAt(program_.Home(), FixedPicture::NoThumbnail, menu_.PixelRatio()));
}

QString TaskBar::PreviewPicture(qint16 folder, qint16 picture) const {
    const Library& library = program_.library();
    if (ended_ || !library.HasPictureSlot(folder, picture)) {
        return QString();
    }
    const Picture& entry = library.FolderAt(folder).Pictures[picture];
    // An unreadable thumbnail shows the placeholder, and so must the sharp
    // preview that replaces it.
    const QString thumbnail = ThumbnailFilePath(program_.Home(), entry.ThumbFile);
    if (!IsOrdinaryFile(thumbnail) || LoadOwnPicture(thumbnail).isNull()) {
        return QString();
    }
    return TrimSpaces(entry.Path);
}

} // namespace murivista
