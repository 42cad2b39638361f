/*
 * Finds the fixed pictures for folders and missing thumbnails, and writes the home's thumbnail
 * files. A fixed picture comes from the home if it has a copy, else from the program's resources.
 * A thumbnail passes through one ImagingControl, which is loaded, resized and saved in that order
 * and holds the small picture afterwards.
 */
#include "render/ThumbnailCache.h"

#include "engine/Program.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/Trim.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "platform/imaging/PictureLoading.h"

#include <QFileInfo>
#include <mutex>

// Resources of a static library must be registered by hand.
static void RegisterFixedPictures() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside.
    Q_INIT_RESOURCE(FixedPictures);
}

namespace murivista {

namespace {

QString ShippedPath(FixedPicture which) {
    // Registers the resources before the first shipped path is given out, once even when several
    // threads ask together.
    static std::once_flag registered;
    std::call_once(registered, RegisterFixedPictures);
    return QStringLiteral(":/murivista/") + FixedPictureFileName(which);
}

} // namespace

QString FixedPictureFileName(FixedPicture which) {
    switch (which) {
    case FixedPicture::OpenFolder:
        return QStringLiteral("OFS.DAT");
    case FixedPicture::ClosedFolder:
        return QStringLiteral("CFS.DAT");
    case FixedPicture::NoThumbnail:
        return QStringLiteral("NIF.DAT");
    }
    return {};
}

QString FixedPicturePath(const HomeDirectory& home, FixedPicture which) {
    const QString own = FindCaseInsensitive(home.Path(), FixedPictureFileName(which));
    return IsOrdinaryFile(own) ? own : ShippedPath(which);
}

QImage FixedPictureImage(const HomeDirectory& home, FixedPicture which) {
    const QImage own = LoadPicture(FixedPicturePath(home, which));
    // FixedPicturePath checks only that the home copy is an ordinary file; one that does not
    // decode shows up here as a null image.
    return own.isNull() ? LoadPicture(ShippedPath(which)) : own;
}

void MakeThumbnail(Program& program, ImagingControl& picture2, qint16 folder, qint16 picture) {
    const Picture& entry = program.library().FolderAt(folder).Pictures[picture];
    const QString thumbnail =
        ThumbnailWritePath(program.Home(), program.library(), entry.ThumbFile);
    WriteThumbnail(picture2, TrimSpaces(entry.Path), thumbnail);
    // Reached only when the write succeeded, since WriteThumbnail throws otherwise.
    NoteThumbnailWritten(program.Home(), thumbnail);
}

void LoadThumbnailPicture(ImagingControl& control, const QString& path, const FileInfo& info,
                          int side) {
    LoadPictureAs(control, path, info, info.BitsPerPixel, info.Page);
    // Both sides are set outright, so proportions are not kept: 400 x 300 also becomes 32 x 32.
    control.Size(side, side, kSizePlain);
}

void WriteThumbnail(ImagingControl& picture2, const QString& path, const QString& thumbnailPath) {
    const FileInfo info = picture2.GetFileInfo(path, 1);
    LoadThumbnailPicture(picture2, path, info);
    picture2.Save(thumbnailPath, format::Bmp, 24, -1, false);
}

} // namespace murivista
