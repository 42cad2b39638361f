// The agent's change on several monitors: which picture each monitor takes
// and how the desktop is to lay them out.
#include "engine/MonitorForecast.h"
#include "engine/MonitorMirrors.h"
#include "engine/MonitorRotation.h"
#include "engine/Program.h"
#include "engine/Rotation.h"
#include "platform/DesktopSettings.h"
#include "platform/FileSystem.h"
#include "platform/Trim.h"
#include "render/MonitorWallpapers.h"
#include "tray/TaskBar.h"

namespace murivista {
namespace {

// Worked out afresh at each call from the user's settings and from whether the desktop can place a
// picture per monitor, so a change of either takes effect with the next wallpaper.
MonitorMode ModeOf(const Program& program) {
    return MonitorModeFor(program.monitorSettings(), program.desktop().PlacesPicturePerMonitor());
}

// The path is trimmed as in OrdersOf, so that the shape is read from the same file that is later
// laid out.
std::optional<Shape> ShapeOfPicture(const Picture& picture) {
    return HeaderShape(TrimSpaces(picture.Path), picture.Frame);
}

// Without MatchShape the result carries no function to ask for shapes, so no picture header is
// read on its behalf.
PictureShapes PictureShapesFor(const Program& program) {
    return program.monitorSettings().MatchShape ? PictureShapes(ShapeOfPicture) : PictureShapes();
}

// What each place's picture is made of, for the primary screen; no path
// where the picture is gone (from the library or the disk).
QVector<WallpaperOrder> OrdersOf(const Program& program, const QVector<PicturePlace>& places) {
    // One order is appended for each place, even when its picture is gone, so that the order at
    // index i still belongs to the place at index i, and thereby to its monitor.
    QVector<WallpaperOrder> orders;
    const QSize screen = program.screen().PrimaryScreenSize();
    const Library& library = program.library();
    for (const PicturePlace& place : places) {
        // The slot is checked before the library is indexed, because a place is only a pair of
        // numbers and the library may have shrunk since it was noted. The empty Picture used
        // instead has an empty path.
        const Picture& picture = library.HasPictureSlot(place.Folder, place.Picture)
                                     ? library.FolderAt(place.Folder).Pictures[place.Picture]
                                     : Picture{};
        const QString path = IsStoredFile(picture.Path) ? TrimSpaces(picture.Path) : QString();
        orders.append({path, picture.Style, picture.Frame, screen});
    }
    return orders;
}

} // namespace

// With a picture per monitor, the places come from TakeMonitorPictures and the two numbers passed
// in are not used. Otherwise they become the current position and the result holds at most that
// one place.
QVector<PicturePlace> TaskBar::MoveRotationOn(qint16 folder, qint16 picture, bool fromRotation) {
    const QVector<QRect> monitors = program_.screen().Monitors();
    QVector<PicturePlace> shown;
    if (fromRotation && ModeOf(program_) == MonitorMode::OwnPicture && monitors.size() > 1) {
        // A mirrored monitor spends no step of the rotation and marks nothing.
        const MonitorMirrors mirrors(monitors);
        shown = mirrors.OnEveryMonitor(
            TakeMonitorPictures(program_, mirrors.TakingShapes(), PictureShapesFor(program_)));
        // The path is noted beside each place because the numbers alone cannot tell whether the
        // library still has the same picture in that slot.
        QVector<ShownOnMonitor>& onMonitors = program_.monitorPictures();
        onMonitors.clear();
        for (const PicturePlace& place : shown) {
            onMonitors.append(
                {place, program_.library().FolderAt(place.Folder).Pictures[place.Picture].Path});
        }
    } else {
        // Emptied because one picture now serves the whole desktop. FirstMonitorPicture then finds
        // nothing and its callers fall back on the current position.
        program_.monitorPictures().clear();
        Positions& positions = program_.positions();
        positions.CurrentFolder = folder;
        positions.CurrentPicture = picture;
        if (program_.settings().NoRepeat) {
            program_.shownList().Mark(positions.CurrentFolder, positions.CurrentPicture, true);
        }
        // Folders and pictures count from 1, and 0 stands for none. Folder 0 with picture 0
        // becomes the current position all the same, but gives an empty result.
        if (positions.CurrentFolder >= 1 && positions.CurrentPicture > 0) {
            shown.append({positions.CurrentFolder, positions.CurrentPicture});
        }
    }
    return shown;
}

// StillShown may leave out noted pictures, so the first one left counts, and nothing is returned
// when none is left or its slot is missing.
std::optional<PicturePlace> TaskBar::FirstMonitorPicture() const {
    const QVector<PicturePlace> monitors =
        StillShown(program_.library(), program_.monitorPictures());
    if (monitors.isEmpty() ||
        !program_.library().HasPictureSlot(monitors[0].Folder, monitors[0].Picture)) {
        return std::nullopt;
    }
    return monitors[0];
}

QString TaskBar::FirstMonitorThumbFile() {
    const std::optional<PicturePlace> first = FirstMonitorPicture();
    return first ? program_.library().FolderAt(first->Folder).Pictures[first->Picture].ThumbFile
                 : CurrentThumbFile(program_);
}

MonitorLayout TaskBar::LayoutFor(const QVector<PicturePlace>& shown) {
    const MonitorMode mode = ModeOf(program_);
    if (mode == MonitorMode::Span) {
        return {{}, true};
    }
    // A single place needs no layout by monitor, so the default layout serves. With two or more,
    // the orders go along with the pictures that PrepareNextWallpaper had made ahead.
    if (mode != MonitorMode::OwnPicture || shown.size() < 2) {
        return {};
    }
    // A monitor whose picture is gone shows the first monitor's.
    return OwnPictureLayout(OrdersOf(program_, shown), program_.screen().Monitors(),
                            &prepared_.monitors());
}

// Foretells what MoveRotationOn will take, without taking it. The condition, the mirrors and the
// shapes must stay the same in both, or pictures are prepared that the change then does not use.
QVector<WallpaperOrder> TaskBar::NextWallpapers() const {
    const Positions& positions = program_.positions();
    QVector<PicturePlace> places{{positions.NextFolder, positions.NextPicture}};
    const QVector<QRect> monitors = program_.screen().Monitors();
    if (ModeOf(program_) == MonitorMode::OwnPicture && monitors.size() > 1) {
        const MonitorMirrors mirrors(monitors);
        places = mirrors.OnEveryMonitor(
            ForecastMonitorPictures(program_, mirrors.TakingShapes(), PictureShapesFor(program_)));
    }
    return OrdersOf(program_, places);
}

void TaskBar::PrepareNextWallpaper() {
    const Positions& positions = program_.positions();
    // Numbers below 1 mean that no next picture is chosen yet.
    if (preparationHeld_ > 0 || ended_ || positions.NextFolder < 1 || positions.NextPicture < 1 ||
        !program_.library().HasPictureSlot(positions.NextFolder, positions.NextPicture)) {
        return;
    }
    const QVector<WallpaperOrder> pictures = NextWallpapers();
    // The first order is the one prepared for the whole screen. If its picture is gone nothing is
    // prepared, not even for the other monitors.
    if (pictures.isEmpty() || pictures.first().path.isEmpty()) {
        return;
    }
    prepared_.Prepare(pictures.first());
    prepared_.monitors().Prepare(MonitorOrdersAhead(pictures, program_.screen().Monitors(),
                                                    ModeOf(program_) == MonitorMode::Span));
}

} // namespace murivista
