#pragma once

#include "engine/MonitorRotation.h"
#include "platform/DesktopSettings.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/widgets/DialogDismissal.h"
#include "tray/AgentRequest.h"

#include "engine/ChangeHistory.h"
#include "library/Library.h"
#include "render/WallpaperPreparer.h"
#include "tray/TrayMenu.h"

#include <QObject>
#include <QPixmap>
#include <functional>
#include <optional>

namespace murivista {

// The agent's caption: the icon's tip and the title of its messages.
inline const QString kAgentCaption = QStringLiteral("Murivista");

class LibraryWindowHost;
class Program;
class TrayIcon;

// The tray agent: the program's start-up object. It never shows a window of
// its own; it owns the notification-area icon and its menu, runs the timer's
// changes and every other wallpaper change, and ends the program.
class TaskBar final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Shows the options dialog modally.
        std::function<void()> showOptionsDialog;
        // Ends the event loop; called once, after the unloading (none after
        // a fatal error), from the event loop unless Exit was chosen.
        std::function<void()> quit;
        // Tells the user something without holding anything up (a desktop
        // notification, or a message box that does not block).
        std::function<void(const QString& text)> tellWithoutWaiting;
    };

    TaskBar(Program& program, TrayIcon& icon, Hooks hooks);
    ~TaskBar() override;

    // The library window, once there is one; null leaves "&Wallpaper
    // Settings" unavailable.
    void SetLibraryWindow(LibraryWindowHost* window);

    // The start-up sequence. False when the program is ending already; the
    // end itself runs from the event loop, or with Unload when there is none.
    bool StartUp();
    // An end is under way: the handlers still running do no more work.
    bool Ended() const { return ended_; }

    // The library window opens (false) or has closed (true): the icon's
    // clicks act only while InTray is set, and its menu is offered only then.
    void SetInTray(bool inTray);

    // The icon's callback: 515 double-click, 517 right button up.
    void HandleTrayMessage(int message);
    int LastTrayMessage() const { return lastMessage_; }

    // Rebuilds the preview part of the menu.
    void LoadIntoMenu();
    // The wallpaper change.
    void mnuChangeTo_Click();
    void Timer1_Timer();
    void WSetup_Click();
    void mnuOptions2_Click();
    void mnuExit_Click();
    void mnuPause_Click();
    // Back to the picture shown before this one in this run; the reason
    // when there is none.
    std::optional<QString> PreviousWallpaper();
    // Shows the picture file `file` now: in its entry's style when it is in
    // the library, otherwise in the automatic style, without adding it. The
    // reason when it cannot be shown.
    std::optional<QString> SetWallpaper(const QString& file);
    // The timed changes stop and start again; the interval stays as set.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // The path, folder name and style of the picture on the desktop, one a
    // line; empty when there is none.
    QString CurrentDescription() const;
    QString CurrentPicturePath() const;
    QString NextPicturePath() const;
    // The session ends the program (at logout, or a `kill`): every dialog
    // and message box closes as Cancel would, a long operation is cancelled,
    // and the program ends as Exit does, whatever the library window says,
    // once no handler runs.
    void SessionEnding();
    // Saves the history, releases the library and removes the icon; once,
    // and not at all after a fatal error.
    void Unload();

    // A command of a later start of the program or of a D-Bus caller.
    // Refused at once, without letting events run, when it cannot be done;
    // otherwise carried out once control is back in the event loop, and
    // `reply` is called when it is done (at once for what shows nothing); a
    // change whose picture was not shown is refused with the reason.
    // Whatever would change the wallpaper is refused exactly when the
    // icon's own change is (WhyChangeRefused); quitting while a dialog of
    // ours or a change is under way.
    using Replier = std::function<void(const AgentReply& reply)>;
    void Request(const AgentCommand& command, const Replier& reply);
    // Why a change cannot start now; empty when it can.
    std::optional<QString> WhyChangeRefused() const;
    // Another start of the program asked for the library window: it opens,
    // or a message tells how to reach the running agent.
    void SecondStartRequested();

Q_SIGNALS:
    // A picture was put on the desktop.
    void WallpaperChanged(const QString& path);
    // The next picture or the pause changed.
    void StateChanged();

public:
    QMenu& mnuSystemTray() { return menu_.Menu(); }
    const QPixmap& Preview() const { return Preview_; }
    const QPixmap& NextPicture() const { return NextPicture_; }
    ImagingControl& LEAD1() { return LEAD1_; }
    // The next change's wallpapers, made ahead.
    const WallpaperPreparer& prepared() const { return prepared_; }

private:
    enum class ExitMode { UnlessWindowRefuses, Always };
    // How an end asked for inside a handler goes: as Exit does, closing the
    // window and unloading, or at once, after a fatal error.
    enum class EndMode { Exit, AtOnce };

    void AddTrayIcon();
    void TellNoNotificationArea();
    void LoadInCurrentPicture();
    void LoadInNextPicture();
    QPixmap ThumbnailOrPlaceholder(const QString& thumbFile) const;
    // How a change moves through the history of the run.
    enum class HistoryStep { New, Back };
    void ShowPicture(qint16 folder, qint16 picture, HistoryStep step);
    void FollowHistory(HistoryStep step);
    std::optional<ChangeHistory::Entry> EntryAt(qint16 folder, qint16 picture) const;
    void ShowOutsidePicture(const QString& file, qint16 style);
    std::optional<QString> WhyInTheWay() const;
    std::optional<QString> WhyCommandRefused(const AgentCommand& command) const;
    AgentReply Done(const std::optional<QString>& refusal) const;
    void CarryOut(const AgentCommand& command, const Replier& reply);
    // Runs `change` for a command and replies once it is done: with the
    // refusal `change` gives, or why its picture was not shown.
    void ReplyWhenChanged(const Replier& reply,
                          const std::function<std::optional<QString>()>& change);
    // The picture of a change is shown, or could not be; `failure` says why.
    void NoteShown(const std::optional<QString>& failure);
    // The picture a preview can be drawn sharper from: empty when the
    // preview is not the picture's own thumbnail.
    QString PreviewPicture(qint16 folder, qint16 picture) const;
    // The picture at (folder, picture) made the current one, or, for a
    // change `fromRotation` where each monitor has its own, the rotation
    // moved on for each: the picture of each monitor, the first monitor's
    // first, marked in the history. Empty when there is none.
    QVector<PicturePlace> MoveRotationOn(qint16 folder, qint16 picture, bool fromRotation);
    // How the desktop lays out the pictures of `shown`, taking what was
    // made of them ahead.
    MonitorLayout LayoutFor(const QVector<PicturePlace>& shown);
    // What the next change will show on each monitor, the first monitor's
    // first, worked out without moving the rotation on.
    QVector<WallpaperOrder> NextWallpapers() const;
    // The first monitor's picture when each monitor has its own.
    std::optional<PicturePlace> FirstMonitorPicture() const;
    // Its thumbnail, or else the current picture's.
    QString FirstMonitorThumbFile();
    // The picture at `place` when its file is there to be shown.
    std::optional<Picture> ShowablePicture(PicturePlace place) const;
    // Ends the program: the picture's file or slot is gone.
    void TellPictureMissing(PicturePlace place);
    // Makes the next change's wallpapers ahead, every monitor's.
    void PrepareNextWallpaper();
    void Exit(ExitMode mode);
    // Marks the program as ending and ends it from the event loop, once the
    // handler that asks (and any under it) has returned.
    void EndOnceReturned(EndMode mode);
    void EndIfReturned();
    // At the session's end: the library window's long operation stops at its
    // next item.
    void CancelLongOperation();
    void Quit();
    // The icon's clicks and the menu's commands do nothing while a modal
    // dialog of ours is open, as while the library window is.
    static bool ModalDialogOpen();
    // The start-up, one of our handlers or a modal dialog is under way.
    bool HandlerRunning() const;
    // The menu's commands, each with its handler (TaskBarRequests.cpp).
    std::vector<CommandEntry<TrayCommand>> MenuCommands();
    void MenuCommand(void (TaskBar::*command)());
    void TellAlreadyRunning();

    Program& program_;
    TrayIcon& icon_;
    Hooks hooks_;
    LibraryWindowHost* window_ = nullptr;
    TrayMenu menu_;
    ImagingControl LEAD1_;
    // The next picture's wallpaper, made after each change; not while a
    // change or the start-up runs (they would give up the one in hand).
    WallpaperPreparer prepared_;
    int preparationHeld_ = 0;
    DialogDismissal dismissal_;
    // Why the last change's picture was not shown (NoteShown).
    std::optional<QString> notShown_;
    QPixmap Preview_;
    QPixmap NextPicture_;
    bool busy_ = false;
    int running_ = 0; // changes and menu commands under way
    int lastMessage_ = 0;
    bool noNotificationArea_ = false;
    bool startedUp_ = false;
    bool secondStartPending_ = false;
    bool unloaded_ = false;
    bool ended_ = false;
    EndMode endMode_ = EndMode::Exit;
    bool quit_ = false;
    bool paused_ = false;
    ChangeHistory history_;
    // A picture from outside the library on the desktop (--set), until the
    // next change.
    struct OutsidePicture {
        QString path;
        qint16 style = 0;
    };
    std::optional<OutsidePicture> outside_;
};

} // namespace murivista
