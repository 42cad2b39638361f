/*
 * Fills the command table with handlers of the window, so that whatever raises a command needs to
 * know its identifier and not the method behind it. The lambdas capture the window itself and may
 * run only while it lives. The handlers defined here just open a dialog or close the window.
 */
#include "dialogs/About.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/Options.h"
#include "window/Frmmain.h"

namespace murivista {

// Every command the window carries out.
void Frmmain::ConnectCommands() {
    commands_.Connect(Command::CutImage, [this] { mnuCutImage_Click(); });
    commands_.Connect(Command::CopyImage, [this] { mnuCopyImage_Click(); });
    commands_.Connect(Command::PasteImage, [this] { mnuPasteImage_Click(); });
    commands_.Connect(Command::CreateFolder, [this] { mnuCreateFolder_Click(); });
    commands_.Connect(Command::RemoveFolders, [this] { mnuRemoveFolders_Click(); });
    commands_.Connect(Command::FindImage, [this] { mnuFindImage_Click(); });
    commands_.Connect(Command::GenericChange, [this] { mnuGenChange_Click(); });
    commands_.Connect(Command::PickFrame, [this] { mnuPickFrame_Click(); });
    commands_.Connect(Command::ImageProperties, [this] { mnuProperties_Click(); });
    commands_.Connect(Command::Options, [this] { mnuOptions_Click(); });
    commands_.Connect(Command::Exit, [this] { mnuExit_Click(); });
    commands_.Connect(Command::RedrawThumbnails, [this] { ReThumb_Click(); });
    commands_.Connect(Command::Help, [this] { mnuHlpDesk_Click(); });
    commands_.Connect(Command::About, [this] { mnuAbout_Click(); });
    // Creates RightClick_, which PopUpContextMenu uses without a null test, so it has to run
    // before a mouse or key event can ask for the menu.
    ConnectContextCommands();
    ConnectTreeEvents();
}

void Frmmain::mnuOptions_Click() {
    ShowOptionsDialog(program_, this, this);
}

void Frmmain::mnuExit_Click() {
    // An accepted close deletes the window from the event loop, not inside this call.
    close();
}

void Frmmain::mnuHlpDesk_Click() {
    ShowHelp(program_, this);
}

void Frmmain::mnuAbout_Click() {
    ShowAboutBox(program_, this);
}

} // namespace murivista
