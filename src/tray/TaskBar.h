#pragma once

#include "platform/imaging/ImagingControl.h"
#include "platform/widgets/DialogDismissal.h"
#include "tray/AgentRequest.h"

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
    // The session ends the program (at logout, or a `kill`): every dialog
    // and message box closes as Cancel would, a long operation is cancelled,
    // and the program ends as Exit does, whatever the library window says,
    // once no handler runs.
    void SessionEnding();
    // Saves the history, releases the library and removes the icon; once,
    // and not at all after a fatal error.
    void Unload();

    // A request of a later start of the program. Decided at once, without
    // letting events run; carried out once control is back in the event
    // loop. Changing and quitting are refused while a dialog of ours or a
    // change is under way.
    AgentAnswer Request(AgentRequest request);
    // Another start of the program asked for the library window: it opens,
    // or a message tells how to reach the running agent.
    void SecondStartRequested();

    QMenu& mnuSystemTray() { return menu_.Menu(); }
    const QPixmap& Preview() const { return Preview_; }
    const QPixmap& NextPicture() const { return NextPicture_; }
    ImagingControl& LEAD1() { return LEAD1_; }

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
    // The picture a preview can be drawn sharper from: empty when the
    // preview is not the picture's own thumbnail.
    QString PreviewPicture(qint16 folder, qint16 picture) const;
    // The current picture when its file is there to be shown.
    std::optional<Picture> ShowablePicture() const;
    // Ends the program: the current picture's file or slot is gone.
    void TellCurrentPictureMissing();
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
    bool InTheWay() const;
    // The menu's commands, each with its handler (TaskBarRequests.cpp).
    std::vector<CommandEntry<TrayCommand>> MenuCommands();
    void MenuCommand(void (TaskBar::*command)());
    void CarryOut(AgentRequest request);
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
};

} // namespace murivista
