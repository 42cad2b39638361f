// The commands people script: back through the history of the run, a
// picture given by its file, the pause of the timed changes and what is on
// the desktop.
#include "engine/Program.h"
#include "library/PictureAdding.h"
#include "platform/FileSystem.h"
#include "platform/Trim.h"
#include "platform/imaging/ImagingError.h"
#include "render/WallpaperApplier.h"
#include "tray/Holds.h"
#include "tray/TaskBar.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace murivista {

namespace {

// A style value outside the four cases leaves the switch as Centred does, so an unexpected number
// in an entry still gets a caption.
QString StyleCaption(qint16 style) {
    switch (static_cast<WallpaperStyle>(style)) {
    case WallpaperStyle::Tiled:
        return QStringLiteral("Tiled On Screen");
    case WallpaperStyle::Stretched:
        return QStringLiteral("Stretched To Fit");
    case WallpaperStyle::Scaled:
        return QStringLiteral("Scale To Fit");
    case WallpaperStyle::Centred:
        break;
    }
    return QStringLiteral("Centred On Screen");
}

// Compares canonical paths, so a symbolic link and its target count as one file. The canonical
// path of a missing file is empty, and the first check keeps two missing files from passing as the
// same.
bool SameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// The history keeps trimmed names, not positions, so going back has to look the picture up again
// with FindLivePicture.
std::optional<ChangeHistory::Entry> TaskBar::EntryAt(qint16 folder, qint16 picture) const {
    const Library& library = program_.library();
    if (!library.IsLivePicture(folder, picture)) {
        return std::nullopt;
    }
    return ChangeHistory::Entry{TrimSpaces(library.FolderAt(folder).Name),
                                TrimSpaces(library.FolderAt(folder).Pictures[picture].Name)};
}

// ShowPicture calls this after writing the settings and before it rebuilds the menu and prepares
// the next wallpaper, so both work with the next position set here.
void TaskBar::FollowHistory(HistoryStep step) {
    const Positions& positions = program_.positions();
    // For a step back, PreviousWallpaper has already placed the history on the picture shown;
    // recording it here would add it a second time.
    if (step == HistoryStep::New) {
        if (const std::optional<ChangeHistory::Entry> shown =
                EntryAt(positions.CurrentFolder, positions.CurrentPicture)) {
            // A change to the picture ahead steps forward; any other leaves
            // the pictures ahead behind.
            if (!history_.StepForwardTo(*shown)) {
                history_.Record(*shown);
            }
        }
    }
    // While pictures lie ahead, the next change shows the one that came
    // after this one.
    qint16 folder = 0;
    qint16 picture = 0;
    // After A, B, C and one step back to B, C lies ahead and becomes the next picture. If C is no
    // longer live, the next position stays as it was already chosen.
    if (history_.Ahead() &&
        FindLivePicture(program_.library(), *history_.Ahead(), folder, picture)) {
        program_.positions().NextFolder = folder;
        program_.positions().NextPicture = picture;
    }
}

std::optional<QString> TaskBar::PreviousWallpaper() {
    // After a picture from outside the library, back is the library's
    // picture it covered.
    const bool coveredByOutside = outside_.has_value() && history_.Current();
    // A covering picture was never recorded, so the history still stands on the one beneath and
    // must not move. After A, B and an outside X, the first call shows B again; ShowPicture clears
    // `outside_`, so the second steps back to A.
    if (!coveredByOutside && !history_.StepBack(program_.library())) {
        return QCoreApplication::translate(
            "TaskBarCommands", "no picture was shown before this one since Murivista started");
    }
    qint16 folder = 0;
    qint16 picture = 0;
    if (!FindLivePicture(program_.library(), *history_.Current(), folder, picture)) {
        return QCoreApplication::translate("TaskBarCommands",
                                           "the picture shown before is no longer in the library");
    }
    ShowPicture(folder, picture, HistoryStep::Back);
    return std::nullopt;
}

std::optional<QString> TaskBar::SetWallpaper(const QString& file) {
    if (!IsOrdinaryFile(file)) {
        return QStringLiteral("%1: there is no such file").arg(file);
    }
    const Library& library = program_.library();
    const QString name = FileNamePart(file);
    // The library is searched by file name only, so a hit may be a namesake in another directory.
    // The path comparison below decides; a namesake is then shown as an outside picture.
    const qint16 folder = library.FindFolder(library.FolderOfPicture(name));
    const qint16 picture = folder > 0 ? library.FindPicture(name, folder) : 0;
    if (picture > 0 &&
        SameFile(TrimSpaces(library.FolderAt(folder).Pictures[picture].Path), file)) {
        ShowPicture(folder, picture, HistoryStep::New);
        return std::nullopt;
    }
    qint16 style = 0;
    try {
        // Reading the size comes before any change of state, so an unreadable file is refused with
        // the desktop and `outside_` as they were.
        LEAD1_.GetFileInfo(file, 1);
        style = static_cast<qint16>(
            AutomaticStyle(program_.settings(), LEAD1_.InfoWidth(), LEAD1_.InfoHeight()));
    } catch (const ImagingError& error) {
        return QStringLiteral("%1: not a picture Murivista can read (%2)")
            .arg(file, QString::fromLocal8Bit(error.what()));
    }
    ShowOutsidePicture(file, style);
    return std::nullopt;
}

// Leaves the rotation's positions and the history alone, so the next change goes on from where the
// library's pictures stood.
void TaskBar::ShowOutsidePicture(const QString& file, qint16 style) {
    const CountHold changing(running_);
    outside_ = OutsidePicture{file, style};
    ShownWallpaper shown = ShowWallpaper(program_, LEAD1_, file, style, 1);
    NoteShown(WhyNotShown(shown));
    FinishWallpaper(program_, shown);
    // Events can run while the picture is being shown, and one of them may have begun the
    // program's end.
    if (!ended_) {
        Q_EMIT WallpaperChanged(file);
    }
}

// Timer1_Timer returns before counting while paused, so the tick count stands still. With an
// interval of 10, a pause at tick 240 leaves 360 ticks to go after resuming.
void TaskBar::SetPaused(bool paused) {
    paused_ = paused;
    menu_.SetPaused(paused);
    Q_EMIT StateChanged();
}

void TaskBar::mnuPause_Click() {
    SetPaused(!paused_);
}

QString TaskBar::CurrentPicturePath() const {
    if (outside_) {
        return outside_->path;
    }
    // Where each monitor has its own picture, the first monitor's.
    const Positions& positions = program_.positions();
    const PicturePlace current = FirstMonitorPicture().value_or(
        PicturePlace{positions.CurrentFolder, positions.CurrentPicture});
    const Library& library = program_.library();
    return library.HasPictureSlot(current.Folder, current.Picture)
               ? TrimSpaces(library.FolderAt(current.Folder).Pictures[current.Picture].Path)
               : QString();
}

QString TaskBar::NextPicturePath() const {
    const Positions& positions = program_.positions();
    const Library& library = program_.library();
    return library.HasPictureSlot(positions.NextFolder, positions.NextPicture)
               ? TrimSpaces(
                     library.FolderAt(positions.NextFolder).Pictures[positions.NextPicture].Path)
               : QString();
}

QString TaskBar::CurrentDescription() const {
    if (outside_) {
        // The folder line stays empty rather than being left out, so the style is the third line
        // here too.
        return QStringList{outside_->path, QString(), StyleCaption(outside_->style)}.join(
            QLatin1Char('\n'));
    }
    const Positions& positions = program_.positions();
    const Library& library = program_.library();
    if (!library.HasPictureSlot(positions.CurrentFolder, positions.CurrentPicture)) {
        return {};
    }
    const Folder& folder = library.FolderAt(positions.CurrentFolder);
    const Picture& picture = folder.Pictures[positions.CurrentPicture];
    return QStringList{TrimSpaces(picture.Path), TrimSpaces(folder.Name),
                       StyleCaption(picture.Style)}
        .join(QLatin1Char('\n'));
}

} // namespace murivista
