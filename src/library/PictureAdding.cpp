/*
 * Adds pictures and folders to the library after checking that they can be kept and told apart.
 * AddPicture goes from the tests of name and folder to the drafted thumbnail, puts that on disk,
 * and appends the picture last, so a refusal on the way leaves the folder's pictures as they were.
 * AddFolder leaves its checks to NewFolderNameAllowed. Both ways in keep a picture and a folder
 * from having the same name.
 */
#include "library/PictureAdding.h"

#include "engine/Program.h"
#include "library/LibraryText.h"
#include "library/ThumbnailDrafts.h"
#include "library/ThumbnailLimit.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>

namespace murivista {

namespace {

QString ErrorCaption() {
    return QCoreApplication::translate("PictureAdding", "Error");
}

QString PictureRefusal(const QString& path) {
    return QCoreApplication::translate("PictureAdding",
                                       "The picture %1 has not been added to the database")
        .arg(PrintableText(path));
}

} // namespace

// Only the file name counts, not the directory: with /a/sea.jpg in a live folder, /b/sea.jpg is
// taken as present too.
bool PictureNameInLibrary(const Library& library, const QString& path) {
    const QString name = FileNamePart(path);
    for (qint16 folder = 1; folder <= library.FolderCount(); ++folder) {
        if (library.FolderAt(folder).IsLive() && library.FindPicture(name, folder) != 0) {
            return true;
        }
    }
    return false;
}

WallpaperStyle AutomaticStyle(const Settings& settings, qint32 width, qint32 height) {
    if (!settings.AutoStyle) {
        return WallpaperStyle::Centred;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Later tests override earlier ones, so Stretched wins where several hold. The bounds are
    // exclusive: with StretchX 1000 and StretchY 700, a picture of 1200 x 800 is stretched, one of
    // 1000 x 800 is not.
    WallpaperStyle style = WallpaperStyle::Centred;
    if (w > settings.CentreX && h > settings.CentreY) {
        style = WallpaperStyle::Centred;
    }
    // Greater than on both: narrow pictures taller than the bound tile.
    if (w < settings.TileX && h > settings.TileY) {
        style = WallpaperStyle::Tiled;
    }
    if (w > settings.StretchX && h > settings.StretchY) {
        style = WallpaperStyle::Stretched;
    }
    return style;
}

bool AddPicture(Program& program, const QString& path, const QString& folderName,
                const PictureAdding& adding) {
    Library& library = program.library();
    if (PictureNameInLibrary(library, path)) {
        return false;
    }
    const qint16 folder = library.FindFolder(folderName);
    // Positions start at 1 and are qint16, so a folder that holds 32767 pictures has no number
    // left for another.
    if (folder == 0 ||
        library.FolderAt(folder).PictureCount() == std::numeric_limits<qint16>::max()) {
        return false;
    }
    const QString name = FileNamePart(path);
    // Reading a FIFO or a device would never end.
    if (!name.contains(QLatin1Char('.')) || !IsOrdinaryFile(path)) {
        return false;
    }
    // Worked out before the draft but reported after it, so that a file that is no picture is
    // passed over without a message, whatever its name.
    const bool keepable = FitsLibraryFile(path);
    ThumbnailDraft draft = adding.drafts.Take({path, !keepable});
    if (!draft.isPicture) {
        return false;
    }
    if (!keepable) {
        ReportUnkeepableName(program.prompter(), PictureRefusal(path));
        return false;
    }
    if (library.FindFolder(TrimSpaces(name)) != 0) {
        ShowMessage(program.prompter(),
                    PictureRefusal(path) +
                        QStringLiteral(": a folder has the same name, and the tree could not "
                                       "tell the two apart."),
                    ErrorCaption(), MessageIcon::Critical);
        return false;
    }
    // Tested after the refusals, so their messages appear even when there is no thumbnail.
    if (!draft.thumbnail) {
        return false;
    }
    // PictureCount includes deleted pictures: with 7 entries, 2 of them deleted, the new one is
    // number 8.
    Picture picture =
        Picture::FromPath(path, static_cast<qint16>(library.FolderAt(folder).PictureCount() + 1));
    const QString thumbnailPath = ThumbnailWritePath(program.Home(), library, picture.ThumbFile);
    if (!draft.thumbnail->PutInPlace(thumbnailPath).ok) {
        return false;
    }
    NoteThumbnailWritten(program.Home(), thumbnailPath);
    if (program.settings().PlaySounds) {
        picture.SoundFile = library.GenericSound();
    }
    picture.Style =
        static_cast<qint16>(AutomaticStyle(program.settings(), draft.width, draft.height));
    picture.Frame = 1;
    // The picture is not in the library yet, hence the 1 added to the count.
    if (program.settings().LoadThumbnails && library.CountPictures() + 1 <= kMaxLoadedThumbnails) {
        adding.imageList.Append(thumbnailPath);
    }
    // Read after the append, so the index counts from 1: a picture whose image is the fifth gets
    // 5.
    picture.ImageIndex = adding.imageList.Count();
    return library.AppendPicture(folder, std::move(picture)) != 0;
}

bool NewFolderNameAllowed(Program& program, const QString& name) {
    Prompter& prompter = program.prompter();
    // This check comes first, so the messages below can show the name without PrintableText. The
    // name is tested as given; a caller with a path strips it beforehand, as AddFolder does.
    if (!FitsLibraryFile(name)) {
        ReportUnkeepableName(
            prompter, QCoreApplication::translate(
                          "PictureAdding", "The folder %1 has not been added to the database")
                          .arg(PrintableText(name)));
        return false;
    }
    if (program.library().FindFolder(name) != 0) {
        ShowMessage(prompter,
                    QCoreApplication::translate("PictureAdding",
                                                "The Folder %1 Already Exists, The Folder Has "
                                                "Not Been Added To The Database.")
                        .arg(name),
                    ErrorCaption(), MessageIcon::Critical);
        return false;
    }
    // The counterpart of the folder check in AddPicture: whichever of the two comes second is
    // refused.
    if (PictureNameInLibrary(program.library(), name)) {
        ShowMessage(prompter,
                    QCoreApplication::translate(
                        "PictureAdding",
                        "The folder %1 has not been added to the database: a picture "
                        "has the same name, and the tree could not tell the two apart.")
                        .arg(name),
                    ErrorCaption(), MessageIcon::Critical);
        return false;
    }
    return true;
}

bool AddFolder(Program& program, const QString& name) {
    // "/home/me/Birds" becomes "Birds" before the checks, so the name tested is the name stored.
    const QString own = FileNamePart(name);
    if (!NewFolderNameAllowed(program, own)) {
        return false;
    }
    program.library().AppendFolder(own);
    return true;
}

} // namespace murivista
