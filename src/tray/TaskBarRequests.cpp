// The agent's answers to later starts of the program and the guards that keep
// its commands from running inside a dialog of ours.
#include "engine/Program.h"
#include "platform/Prompter.h"
#include "tray/Holds.h"
#include "tray/LibraryWindowHost.h"
#include "tray/TaskBar.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <utility>

namespace murivista {

// Asks Qt for the whole application, so a dialog counts whichever part of the program opened it.
bool TaskBar::ModalDialogOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

// Start-up counts as a running handler too. running_ is a count and not a flag because holds can
// nest: the already-running message may appear while a menu command runs, and its end must not
// make that command look finished.
bool TaskBar::HandlerRunning() const {
    return !startedUp_ || busy_ || running_ > 0 || ModalDialogOpen();
}

// The order decides which reason is told. Ending comes first because waiting will not help then.
// An open dialog comes before the running command, since a command that waits for its own dialog
// also counts in running_, and the user must close the dialog rather than wait.
std::optional<QString> TaskBar::WhyInTheWay() const {
    if (ended_) {
        return QCoreApplication::translate("TaskBarRequests", "Murivista is ending");
    }
    if (!startedUp_) {
        return QCoreApplication::translate(
            "TaskBarRequests", "Murivista is still starting; try again when it is done");
    }
    if (ModalDialogOpen()) {
        return QCoreApplication::translate("TaskBarRequests",
                                           "a dialog of Murivista is open; close it first");
    }
    if (busy_ || running_ > 0) {
        return QCoreApplication::translate(
            "TaskBarRequests", "Murivista is changing the wallpaper; try again when it is done");
    }
    return std::nullopt;
}

// Adds one more reason to those of WhyInTheWay, for the requests that change the wallpaper.
std::optional<QString> TaskBar::WhyChangeRefused() const {
    if (std::optional<QString> why = WhyInTheWay()) {
        return why;
    }
    // While the library window is open, its own Switch To changes the
    // wallpaper; the icon does not.
    if (!program_.flags().InTray) {
        return QCoreApplication::translate(
            "TaskBarRequests", "the library window of Murivista is open; close it first");
    }
    return std::nullopt;
}

// One entry for each TrayCommand, as the constructor of TrayMenu asserts. The caption markers must
// name the context "TaskBar" that the lambda translates with, or the translations are not found.
std::vector<CommandEntry<TrayCommand>> TaskBar::MenuCommands() {
    using C = TrayCommand;
    // The handler goes through MenuCommand and is not called directly, so each item gets the same
    // guard and the same count. It keeps a pointer to this TaskBar, which must therefore outlive
    // the menu.
    const auto item = [this](TrayCommand command, const char* name, const char* caption,
                             void (TaskBar::*handler)()) {
        return CommandEntry<TrayCommand>{command, QString::fromLatin1(name),
                                         QCoreApplication::translate("TaskBar", caption),
                                         [this, handler] { MenuCommand(handler); }};
    };
    return {
        item(C::WallpaperSettings, "WSetup", QT_TRANSLATE_NOOP("TaskBar", "&Wallpaper Settings"),
             &TaskBar::WSetup_Click),
        item(C::Options, "mnuOptions2", QT_TRANSLATE_NOOP("TaskBar", "&Options"),
             &TaskBar::mnuOptions2_Click),
        item(C::ChangeTo, "mnuChangeTo", QT_TRANSLATE_NOOP("TaskBar", "&Change To"),
             &TaskBar::mnuChangeTo_Click),
        item(C::Pause, "mnuPause", QT_TRANSLATE_NOOP("TaskBar", "&Pause Changes"),
             &TaskBar::mnuPause_Click),
        item(C::Exit, "mnuExit", QT_TRANSLATE_NOOP("TaskBar", "E&xit"), &TaskBar::mnuExit_Click),
    };
}

void TaskBar::MenuCommand(void (TaskBar::*command)()) {
    // A tray host shows the menu over D-Bus even while a modal dialog is
    // open, and while the program is ending.
    if (ModalDialogOpen() || ended_) {
        return;
    }
    // Keeps HandlerRunning true while the command works, also when it lets events run.
    const CountHold running(running_);
    (this->*command)();
}

// Called twice for the queued requests: by Request before it accepts and by CarryOut just before
// the work. It only looks at state, so asking again costs nothing.
std::optional<QString> TaskBar::WhyCommandRefused(const AgentCommand& command) const {
    switch (command.request) {
    case AgentRequest::OpenLibraryWindow:
        // Not refused in any state, because SecondStartRequested deals with start-up, ending and
        // open dialogs itself.
        return std::nullopt;
    case AgentRequest::Quit:
        return WhyInTheWay();
    case AgentRequest::Pause:
    case AgentRequest::Resume:
        // Pausing is allowed during a change or an open dialog. Only these two states refuse it,
        // and they are the first two that WhyInTheWay tests, so a reason is sure to come back.
        if (ended_ || !startedUp_) {
            return WhyInTheWay();
        }
        return std::nullopt;
    case AgentRequest::Current:
        if (ended_ || !startedUp_) {
            return WhyInTheWay();
        }
        // An empty description means there is nothing to report, which is told as a refusal rather
        // than as an empty answer.
        if (CurrentDescription().isEmpty()) {
            return QCoreApplication::translate("TaskBarRequests",
                                               "no picture of Murivista is on the desktop");
        }
        return std::nullopt;
    case AgentRequest::ChangeWallpaper:
    case AgentRequest::PreviousWallpaper:
    case AgentRequest::SetWallpaper:
        return WhyChangeRefused();
    }
    return std::nullopt;
}

AgentReply TaskBar::Done(const std::optional<QString>& refusal) const {
    return refusal ? AgentReply{AgentAnswer::Refused, *refusal}
                   : AgentReply{AgentAnswer::Accepted, {}};
}

// Each request gets one reply. Current, Pause and Resume are finished here, opening the window and
// quitting are answered here and done later, and the three wallpaper changes are answered by
// CarryOut. The queued call holds copies of command and reply, since the caller's own may be gone
// by the time it runs.
void TaskBar::Request(const AgentCommand& command, const Replier& reply) {
    if (const std::optional<QString> refusal = WhyCommandRefused(command)) {
        reply(Done(refusal));
        return;
    }
    switch (command.request) {
    case AgentRequest::Current:
        reply({AgentAnswer::Accepted, CurrentDescription()});
        return;
    case AgentRequest::Pause:
    case AgentRequest::Resume:
        SetPaused(command.request == AgentRequest::Pause);
        reply(Done(std::nullopt));
        return;
    case AgentRequest::OpenLibraryWindow:
    case AgentRequest::Quit:
        // The caller need not wait: the window may stay open for long, and
        // the end is seen by the lock being given up.
        reply(Done(std::nullopt));
        break;
    case AgentRequest::ChangeWallpaper:
    case AgentRequest::PreviousWallpaper:
    case AgentRequest::SetWallpaper:
        break;
    }
    // Not from inside the caller's handler: what the command shows may let
    // events run.
    QMetaObject::invokeMethod(
        this, [this, command, reply] { CarryOut(command, reply); }, Qt::QueuedConnection);
}

// Runs from the event loop, some time after Request accepted the command.
void TaskBar::CarryOut(const AgentCommand& command, const Replier& reply) {
    if (command.request == AgentRequest::OpenLibraryWindow) {
        SecondStartRequested();
        return;
    }
    // Something may have come in the way since the command was accepted.
    if (const std::optional<QString> refusal = WhyCommandRefused(command)) {
        // Quit was already answered in Request, so a late refusal is dropped instead of replying a
        // second time.
        if (command.request != AgentRequest::Quit) {
            reply(Done(refusal));
        }
        return;
    }
    const CountHold running(running_);
    switch (command.request) {
    case AgentRequest::ChangeWallpaper:
        // The icon's handler returns nothing, so the lambda reports no refusal. A failure reaches
        // the reply through NoteShown.
        ReplyWhenChanged(reply, [this] {
            mnuChangeTo_Click();
            return std::optional<QString>();
        });
        return;
    case AgentRequest::PreviousWallpaper:
        ReplyWhenChanged(reply, [this] { return PreviousWallpaper(); });
        return;
    case AgentRequest::SetWallpaper:
        // Taking the command by reference is enough here, because ReplyWhenChanged calls the
        // function before it returns.
        ReplyWhenChanged(reply, [this, &command] { return SetWallpaper(command.file); });
        return;
    case AgentRequest::Quit:
        mnuExit_Click();
        return;
    // These were finished in Request or at the top of this method and have nothing left to do.
    case AgentRequest::OpenLibraryWindow:
    case AgentRequest::Pause:
    case AgentRequest::Resume:
    case AgentRequest::Current:
        return;
    }
}

// The change must have called NoteShown by the time it returns, for the reply goes out right
// after. A refusal from the change itself wins over a noted failure.
void TaskBar::ReplyWhenChanged(const Replier& reply,
                               const std::function<std::optional<QString>()>& change) {
    // Forgets a failure left by an earlier change, which would otherwise be told as the result of
    // this one.
    notShown_.reset();
    const std::optional<QString> refusal = change();
    // A change the desktop did not take is not told as done; the agent also
    // tells its user, as for the icon's change.
    reply(Done(refusal ? refusal : std::exchange(notShown_, std::nullopt)));
}

// The latest result counts: showing a picture without failure wipes out one noted before.
void TaskBar::NoteShown(const std::optional<QString>& failure) {
    notShown_ = failure;
}

void TaskBar::SecondStartRequested() {
    if (!startedUp_) {
        // Remembered only as a flag, so several starts during start-up lead to one answer.
        secondStartPending_ = true;
        return;
    }
    secondStartPending_ = false;
    if (ended_) {
        return;
    }
    // Comes before the library window, because a modal dialog blocks the windows behind it and is
    // what the user has to deal with first.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    if (window_) {
        window_->Open();
        return;
    }
    TellAlreadyRunning();
}

// Whether there is a notification area is asked at the time of the message, since one may have
// been started in the meantime.
void TaskBar::TellAlreadyRunning() {
    const QString text =
        icon_.IsAvailable()
            ? QCoreApplication::translate(
                  "TaskBarRequests",
                  "Murivista is already running. Its icon is in the notification area.")
            : QCoreApplication::translate(
                  "TaskBarRequests",
                  "Murivista is already running, but this desktop has no notification "
                  "area to show its icon in. The icon appears as soon as a "
                  "notification area is started. Until then, \"murivista --change\" "
                  "changes the wallpaper and \"murivista --quit\" ends Murivista.");
    // The message waits for the user, and other requests may arrive meanwhile. The hold makes them
    // see a running command.
    const CountHold running(running_);
    ShowMessage(program_.prompter(), text, kAgentCaption, MessageIcon::Information);
}

} // namespace murivista
