// The agent's answers to later starts of the program and the guards that keep
// its commands from running inside a dialog of ours.
#include "engine/Program.h"
#include "platform/Prompter.h"
#include "tray/Holds.h"
#include "tray/LibraryWindowHost.h"
#include "tray/TaskBar.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QWidget>

namespace murivista {

bool TaskBar::ModalDialogOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

bool TaskBar::HandlerRunning() const {
    return !startedUp_ || busy_ || running_ > 0 || ModalDialogOpen();
}

bool TaskBar::InTheWay() const {
    return ended_ || HandlerRunning();
}

std::vector<CommandEntry<TrayCommand>> TaskBar::MenuCommands() {
    using C = TrayCommand;
    const auto item = [this](TrayCommand command, const char* name, const char* caption,
                             void (TaskBar::*handler)()) {
        return CommandEntry<TrayCommand>{command, QString::fromLatin1(name),
                                         QString::fromLatin1(caption),
                                         [this, handler] { MenuCommand(handler); }};
    };
    return {
        item(C::WallpaperSettings, "WSetup", "&Wallpaper Settings", &TaskBar::WSetup_Click),
        item(C::Options, "mnuOptions2", "&Options", &TaskBar::mnuOptions2_Click),
        item(C::ChangeTo, "mnuChangeTo", "&Change To", &TaskBar::mnuChangeTo_Click),
        item(C::Exit, "mnuExit", "E&xit", &TaskBar::mnuExit_Click),
    };
}

void TaskBar::MenuCommand(void (TaskBar::*command)()) {
    // A tray host shows the menu over D-Bus even while a modal dialog is
    // open, and while the program is ending.
    if (ModalDialogOpen() || ended_) {
        return;
    }
    const CountHold running(running_);
    (this->*command)();
}

AgentAnswer TaskBar::Request(AgentRequest request) {
    if (request != AgentRequest::OpenLibraryWindow && InTheWay()) {
        return AgentAnswer::Busy;
    }
    // Not from inside the socket's handler: what the request shows may let
    // events run.
    QMetaObject::invokeMethod(
        this, [this, request] { CarryOut(request); }, Qt::QueuedConnection);
    return AgentAnswer::Accepted;
}

void TaskBar::CarryOut(AgentRequest request) {
    switch (request) {
    case AgentRequest::OpenLibraryWindow:
        SecondStartRequested();
        return;
    case AgentRequest::ChangeWallpaper:
    case AgentRequest::Quit:
        // Something may have come in the way since the request was accepted.
        if (InTheWay()) {
            return;
        }
        MenuCommand(request == AgentRequest::Quit ? &TaskBar::mnuExit_Click
                                                  : &TaskBar::mnuChangeTo_Click);
        return;
    }
}

void TaskBar::SecondStartRequested() {
    if (!startedUp_) {
        secondStartPending_ = true;
        return;
    }
    secondStartPending_ = false;
    if (ended_) {
        return;
    }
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

void TaskBar::TellAlreadyRunning() {
    const QString text =
        icon_.IsAvailable()
            ? QStringLiteral("Murivista is already running. Its icon is in the notification area.")
            : QStringLiteral("Murivista is already running, but this desktop has no notification "
                             "area to show its icon in. The icon appears as soon as a "
                             "notification area is started. Until then, \"murivista --change\" "
                             "changes the wallpaper and \"murivista --quit\" ends Murivista.");
    const CountHold running(running_);
    ShowMessage(program_.prompter(), text, kAgentCaption, MessageIcon::Information);
}

} // namespace murivista
