#include "tray/TaskBar.h"

#include "engine/FirstRun.h"
#include "engine/InterruptedSaves.h"
#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "icon/ProgramIcon.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"
#include "platform/Trim.h"
#include "render/WallpaperApplier.h"
#include "tray/Holds.h"
#include "tray/LibraryWindowHost.h"
#include "tray/TrayIcon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace murivista {
namespace {

// How often an end waits for the handler that is still running.
constexpr int kEndRetryMs = 100;
// Present once the user was told that the desktop has no notification area.
const QString kNoIconToldFileName = QStringLiteral("murivista.noicon");

} // namespace

TaskBar::TaskBar(Program& program, TrayIcon& icon, Hooks hooks)
    : program_(program), icon_(icon), hooks_(std::move(hooks)), menu_(MenuCommands()),
      prepared_(program.HomeFile(files::Wallpaper)) {
    menu_.SetCommandsEnabled(true, false);
    program_.end().SetEnding([this] { EndOnceReturned(EndMode::AtOnce); });
}

TaskBar::~TaskBar() {
    program_.end().SetEnding({});
}

void TaskBar::SetLibraryWindow(LibraryWindowHost* window) {
    window_ = window;
    menu_.SetCommandsEnabled(true, window_ != nullptr);
}

bool TaskBar::StartUp() {
    std::optional<CountHold> hold(std::in_place, preparationHeld_);
    WindowFlags& flags = program_.flags();
    flags.InTray = true;
    RemoveInterruptedSaves(program_.Home());
    MakeThumbnailDir(program_.Home());
    LoadLibrary(program_);
    RunFirstRun(program_, hooks_.showOptionsDialog);
    ReadSettings(program_);
    program_.monitorSettings() = ReadMonitorSettings(program_.Home());
    if (program_.settings().NoRepeat) {
        LoadShownList(program_);
        if (ended_) {
            return false;
        }
    }
    ChooseNextPicture(program_);
    LoadIntoMenu();
    // The wallpaper first, which the user waits for; the icon after.
    if (program_.settings().ChangeOnStartup) {
        mnuChangeTo_Click();
    }
    if (ended_) {
        return false;
    }
    AddTrayIcon();
    flags.InTray = true;
    if (program_.settings().ChangeOnTimer) {
        program_.timer().SetInterval(kTickIntervalMs);
    }
    hold.reset();
    PrepareNextWallpaper();
    startedUp_ = true;
    // Told after the start-up change, so that the message does not hold it up.
    if (noNotificationArea_) {
        TellNoNotificationArea();
    }
    if (secondStartPending_) {
        SecondStartRequested();
    }
    return !ended_;
}

void TaskBar::AddTrayIcon() {
    noNotificationArea_ = !icon_.IsAvailable();
    // Added all the same: the icon appears once a notification area starts.
    icon_.Add(ProgramIcon(), kAgentCaption, menu_.Menu(),
              [this](int message) { HandleTrayMessage(message); });
}

void TaskBar::TellNoNotificationArea() {
    // Once per home: a desktop without one stays so, and a notice at every
    // start would nag.
    const QString told = program_.HomeFile(kNoIconToldFileName);
    if (QFileInfo::exists(told) || !hooks_.tellWithoutWaiting) {
        return;
    }
    // A home that cannot keep the mark hears it again next time, which is
    // better than never.
    SaveWholeFile(told, {});
    hooks_.tellWithoutWaiting(QCoreApplication::translate(
        "TaskBar",
        "Murivista could not find a notification area on this desktop, so its icon cannot be "
        "shown. Murivista keeps running and changes the wallpaper as set in its options. To "
        "reach it, right-click Murivista in the applications menu or dock (Change Wallpaper, "
        "Wallpaper Settings, Quit), start Murivista again to open its library window, or use "
        "the commands \"murivista --change\", \"--previous\", \"--pause\", \"--resume\" and "
        "\"--quit\". The icon appears as soon as a notification area is started."));
}

void TaskBar::SetInTray(bool inTray) {
    program_.flags().InTray = inTray;
    icon_.OfferMenu(inTray);
}

void TaskBar::HandleTrayMessage(int message) {
    lastMessage_ = message;
    if (busy_ || ended_) {
        return;
    }
    const bool mayChange = !WhyChangeRefused();
    FlagHold hold(busy_);
    const bool inTray = program_.flags().InTray && !ModalDialogOpen();
    switch (message) {
    case WM_LBUTTONDBLCLK:
        if (mayChange) {
            mnuChangeTo_Click();
        }
        break;
    case WM_RBUTTONUP:
        // A tray host that shows the menu itself still asks here first; while
        // a modal dialog of ours is open the menu it shows does nothing (while
        // the library window is, the icon offers none).
        menu_.SetCommandsEnabled(inTray, window_ != nullptr);
        if (inTray) {
            const bool previews = program_.settings().ShowInTrayMenu;
            menu_.ShowPreviews(previews);
            if (previews) {
                LoadIntoMenu();
            }
            // A fatal error in the previews ends the program instead.
            if (!ended_) {
                icon_.PopUpMenu(menu_.Menu());
            }
        }
        break;
    default:
        break;
    }
}

void TaskBar::mnuChangeTo_Click() {
    if (ended_) {
        return;
    }
    const Positions& positions = program_.positions();
    ShowPicture(positions.NextFolder, positions.NextPicture, HistoryStep::New);
}

void TaskBar::ShowPicture(qint16 folder, qint16 picture, HistoryStep step) {
    const CountHold changing(running_);
    std::optional<CountHold> hold(std::in_place, preparationHeld_);
    outside_.reset();
    const QVector<PicturePlace> places = MoveRotationOn(folder, picture, step == HistoryStep::New);
    // Shown before the history and the settings are written, which then
    // follow at once: a crash in between loses that change's mark only.
    const std::optional<Picture> entry =
        places.isEmpty() ? std::nullopt : ShowablePicture(places.first());
    std::optional<ShownWallpaper> shown;
    if (entry) {
        shown = ShowWallpaper(program_, LEAD1_, entry->Path, entry->Style, entry->Frame, &prepared_,
                              LayoutFor(places));
        NoteShown(WhyNotShown(*shown));
    }
    if (program_.settings().NoRepeat) {
        SaveShownList(program_);
    }
    WriteSettings(program_);
    if (shown) {
        FinishWallpaper(program_, *shown);
    }
    FollowHistory(step);
    LoadIntoMenu();
    // Choosing the next picture clears the current one when none is left.
    const Positions& positions = program_.positions();
    if (ended_ || places.isEmpty() || positions.CurrentFolder < 1 ||
        positions.CurrentPicture <= 0) {
        return;
    }
    if (!entry) {
        TellPictureMissing(places.first());
        return;
    }
    if (program_.settings().PlaySounds && IsStoredFile(entry->SoundFile)) {
        program_.sound().PlaySoundAsync(TrimSpaces(entry->SoundFile));
    }
    if (!ended_) {
        Q_EMIT WallpaperChanged(CurrentPicturePath());
    }
    hold.reset();
    PrepareNextWallpaper();
}

std::optional<Picture> TaskBar::ShowablePicture(PicturePlace place) const {
    const Library& library = program_.library();
    // Without a live picture the settings' choice of the next one clears
    // the current position, and nothing is shown.
    if (place.Folder < 1 || place.Picture <= 0 ||
        !library.HasPictureSlot(place.Folder, place.Picture) || library.CountPictures() <= 0) {
        return std::nullopt;
    }
    // A copy: the change lets events run, and they may change the library.
    const Picture picture = library.FolderAt(place.Folder).Pictures[place.Picture];
    if (!IsStoredFile(picture.Path)) {
        return std::nullopt;
    }
    return picture;
}

void TaskBar::TellPictureMissing(PicturePlace place) {
    if (!program_.library().HasPictureSlot(place.Folder, place.Picture)) {
        FatalErrorRecovery(program_);
        return;
    }
    ShowMessage(
        program_.prompter(),
        QCoreApplication::translate(
            "TaskBar", "Murivista was unable to find this picture, this could be due to the "
                       "file, or folder that contains the image, has been renamed or deleted. "
                       "This is classed as a fatal error and Murivista will now shut down. To "
                       "fix this error, simply restart Murivista, and the image database will "
                       "be recalculated."),
        QCoreApplication::translate("TaskBar", "Error Loading Image"), MessageIcon::Critical);
    EndOnceReturned(EndMode::Exit);
}

void TaskBar::Timer1_Timer() {
    if (paused_) {
        return;
    }
    WindowFlags& flags = program_.flags();
    ++flags.TickCount;
    // Equality only: a count beyond the interval never triggers a change.
    if (static_cast<double>(flags.TickCount) / 60.0 ==
        static_cast<double>(program_.settings().ChangeInterval)) {
        mnuChangeTo_Click();
        flags.TickCount = 0;
    }
}

void TaskBar::WSetup_Click() {
    if (window_) {
        window_->Open();
    }
}

void TaskBar::mnuOptions2_Click() {
    hooks_.showOptionsDialog();
}

void TaskBar::mnuExit_Click() {
    Exit(ExitMode::UnlessWindowRefuses);
}

void TaskBar::SessionEnding() {
    dismissal_.Begin();
    CancelLongOperation();
    EndOnceReturned(EndMode::Exit);
}

void TaskBar::CancelLongOperation() {
    // Asked again at each look: an operation inside another clears it.
    WindowFlags& flags = program_.flags();
    if (dismissal_.Begun() && flags.Busy) {
        flags.CancelRequested = true;
    }
}

void TaskBar::Exit(ExitMode mode) {
    const bool windowClosed = !window_ || !window_->IsOpen() || window_->Close();
    // A long operation in the library window keeps the program running, so
    // that nothing it is writing is lost; the fatal path ends regardless.
    if (!windowClosed && mode == ExitMode::UnlessWindowRefuses) {
        return;
    }
    Unload();
    ended_ = true;
    Quit();
}

void TaskBar::EndOnceReturned(EndMode mode) {
    if (ended_) {
        return;
    }
    ended_ = true;
    endMode_ = mode;
    // Queued as requests are: the window's closing and the unloading must not
    // free what the handler still holds.
    QMetaObject::invokeMethod(
        this, [this] { EndIfReturned(); }, Qt::QueuedConnection);
}

void TaskBar::EndIfReturned() {
    // Events also run inside a handler, in its DoEvents or under a message
    // box; ending there would close what it still works on, and every box
    // it showed after would close at once.
    if (HandlerRunning() || program_.flags().Busy) {
        CancelLongOperation();
        QTimer::singleShot(kEndRetryMs, this, [this] { EndIfReturned(); });
        return;
    }
    if (endMode_ == EndMode::Exit) {
        Exit(ExitMode::Always);
    } else {
        Quit();
    }
}

void TaskBar::Quit() {
    if (!std::exchange(quit_, true)) {
        hooks_.quit();
    }
}

void TaskBar::Unload() {
    // After a fatal error the program ends without it: the history it would
    // save was deleted on purpose.
    if (unloaded_ || program_.end().Requested()) {
        return;
    }
    unloaded_ = true;
    // No tick may reach a released library.
    program_.timer().SetInterval(0);
    SaveShownList(program_);
    program_.library().Release();
    prepared_.KeepForNextStart();
    icon_.Remove();
}

} // namespace murivista
