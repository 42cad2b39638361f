/*
 * Builds the command tables of the window's menus and toolbar and holds the small slots behind
 * some of their commands. Each row joins a command to its name, its translated text and a closure,
 * so a row is complete before any menu item or button exists. A toolbar click comes back as a key,
 * is looked up in toolbarRows_ and runs that row's closure. Commands offered in both tables, such
 * as Options, end in the same member function, so a change to that function reaches both.
 */
#include "dialogs/About.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/Options.h"
#include "engine/Program.h"
#include "window/Frmmain.h"

#include <QCoreApplication>

namespace murivista {

// Every command of the menus and the toolbar, each item with its handler.
std::vector<Frmmain::WindowMenu> Frmmain::MenuRows() {
    using C = Command;
    // Captures this because Handler is a member function and binds each closure to this window. An
    // item given no shortcut gets an empty one.
    const auto item = [this](Command command, const char* name, const char* caption,
                             void (Frmmain::*handler)(), const char* shortcut = "") {
        return CommandEntry<Command>{command, QString::fromLatin1(name),
                                     QCoreApplication::translate("Frmmain", caption),
                                     Handler(handler), QString::fromLatin1(shortcut)};
    };
    // The captions are only marked here by QT_TRANSLATE_NOOP, which lets the translation tools
    // collect them; item does the actual translation, so both must keep the context "Frmmain".
    // BuildMenus looks up the name "mnuEdit" literally, so that name cannot change here alone.
    return {
        {QStringLiteral("FileMenu"),
         QCoreApplication::translate("Frmmain", "&File"),
         {item(C::CreateFolder, "mnuCreateFolder",
               QT_TRANSLATE_NOOP("Frmmain", "&Create New Folder"), &Frmmain::mnuCreateFolder_Click),
          item(C::RemoveFolders, "mnuRemoveFolders",
               QT_TRANSLATE_NOOP("Frmmain", "&Remove All Folders"),
               &Frmmain::mnuRemoveFolders_Click),
          item(C::Options, "mnuOptions", QT_TRANSLATE_NOOP("Frmmain", "&Options"),
               &Frmmain::mnuOptions_Click),
          Separator<Command>("None"),
          item(C::Exit, "mnuExit", QT_TRANSLATE_NOOP("Frmmain", "E&xit"),
               &Frmmain::mnuExit_Click)}},
        {QStringLiteral("mnuEdit"),
         QCoreApplication::translate("Frmmain", "&Edit"),
         {item(C::CutImage, "mnuCutImage", QT_TRANSLATE_NOOP("Frmmain", "&Cut Selected Image"),
               &Frmmain::mnuCutImage_Click, "Ctrl+X"),
          item(C::CopyImage, "mnuCopyImage", QT_TRANSLATE_NOOP("Frmmain", "C&opy Selected Image"),
               &Frmmain::mnuCopyImage_Click, "Ctrl+C"),
          item(C::PasteImage, "mnuPasteImage", QT_TRANSLATE_NOOP("Frmmain", "&Paste New Image"),
               &Frmmain::mnuPasteImage_Click, "Ctrl+V"),
          Separator<Command>("Sep99"),
          item(C::FindImage, "mnuFindImage", QT_TRANSLATE_NOOP("Frmmain", "&Find Image"),
               &Frmmain::mnuFindImage_Click, "Ctrl+F"),
          item(C::GenericChange, "mnuGenChange", QT_TRANSLATE_NOOP("Frmmain", "&Generic Change"),
               &Frmmain::mnuGenChange_Click)}},
        {QStringLiteral("mnuView"),
         QCoreApplication::translate("Frmmain", "&View"),
         {item(C::RedrawThumbnails, "ReThumb",
               QT_TRANSLATE_NOOP("Frmmain", "&Redraw All Thumbnails"), &Frmmain::ReThumb_Click)}},
        {QStringLiteral("mnuHelp"),
         QCoreApplication::translate("Frmmain", "&Help"),
         {item(C::Help, "mnuHlpDesk", QT_TRANSLATE_NOOP("Frmmain", "&Help Using Murivista"),
               &Frmmain::mnuHlpDesk_Click),
          Separator<Command>("None2"),
          item(C::About, "mnuAbout", QT_TRANSLATE_NOOP("Frmmain", "&About"),
               &Frmmain::mnuAbout_Click)}},
    };
}

// The toolbar's buttons by position; Toolbar1_ButtonClick finds them by key.
std::vector<CommandEntry<Command>> Frmmain::ToolbarRows() {
    using C = Command;
    // Takes a finished closure instead of a member pointer, since some buttons need
    // OnSelectedNodeText in place of Handler. The empty QString fills the shortcut field:
    // shortcuts stand only in the menu rows, because Qt treats one key sequence on two actions of
    // a window as ambiguous.
    const auto button = [](Command command, const char* key, const char* toolTip, const char* icon,
                           std::function<void()> handler) {
        return CommandEntry<Command>{command,
                                     QString::fromLatin1(key),
                                     QCoreApplication::translate("Frmmain", toolTip),
                                     std::move(handler),
                                     QString(),
                                     QString::fromLatin1(icon)};
    };
    // Keys must be unique among the buttons, as a click runs the first row whose name matches.
    // PickFrame and ImageProp act on a picture, so their closures first record the selected node
    // in the library.
    return {
        button(C::CreateFolder, "tbNewFolder", QT_TRANSLATE_NOOP("Frmmain", "New Folder"),
               "folder-new", Handler(&Frmmain::mnuCreateFolder_Click)),
        button(C::RemoveFolders, "DeleteFolders",
               QT_TRANSLATE_NOOP("Frmmain", "Delete All Folders"), "edit-delete",
               Handler(&Frmmain::mnuRemoveFolders_Click)),
        Separator<Command>("Sep1"),
        button(C::FindImage, "FindFiles", QT_TRANSLATE_NOOP("Frmmain", "Find Files"), "edit-find",
               Handler(&Frmmain::mnuFindImage_Click)),
        button(C::CutImage, "CutImage", QT_TRANSLATE_NOOP("Frmmain", "Cut Selected Image"),
               "edit-cut", Handler(&Frmmain::mnuCutImage_Click)),
        button(C::CopyImage, "CopyImage", QT_TRANSLATE_NOOP("Frmmain", "Copy Selected Image"),
               "edit-copy", Handler(&Frmmain::mnuCopyImage_Click)),
        button(C::PasteImage, "PasteImage", QT_TRANSLATE_NOOP("Frmmain", "Paste New Image"),
               "edit-paste", Handler(&Frmmain::mnuPasteImage_Click)),
        Separator<Command>("Sep2"),
        button(C::PickFrame, "PickFrame", QT_TRANSLATE_NOOP("Frmmain", "Pick Frame From Animation"),
               "video-x-generic", OnSelectedNodeText(&Frmmain::mnuPickFrame_Click)),
        button(C::ImageProperties, "ImageProp", QT_TRANSLATE_NOOP("Frmmain", "Image Properties"),
               "document-properties", OnSelectedNodeText(&Frmmain::mnuProperties_Click)),
        button(C::Options, "Options", QT_TRANSLATE_NOOP("Frmmain", "Options"), "preferences-system",
               Handler(&Frmmain::mnuOptions_Click)),
        Separator<Command>("Sep3"),
        button(C::RedrawThumbnails, "RedrawThumbs",
               QT_TRANSLATE_NOOP("Frmmain", "Redraw All Thumbnails"), "view-refresh",
               Handler(&Frmmain::ReThumb_Click)),
        Separator<Command>("Sep4"),
        button(C::Help, "HelpButton", QT_TRANSLATE_NOOP("Frmmain", "Help"), "help-contents",
               Handler(&Frmmain::mnuHlpDesk_Click)),
    };
}

// Neither table is complete alone: the menus lack PickFrame and ImageProperties, the toolbar lacks
// Exit, About and GenericChange. The rows are therefore joined in a copy, which leaves
// toolbarRows_ itself unchanged.
bool Frmmain::CarriesEveryCommand() const {
    std::vector<CommandEntry<Command>> rows = toolbarRows_;
    for (const WindowMenu& menu : menuRows_) {
        rows.insert(rows.end(), menu.items.begin(), menu.items.end());
    }
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return murivista::CarriesEveryCommand(rows);
}

// Turns a member function into a closure that takes no arguments. It holds the bare this pointer,
// so it must not be run after the window is gone.
std::function<void()> Frmmain::Handler(void (Frmmain::*handler)()) {
    return [this, handler] { (this->*handler)(); };
}

// Like Handler, but the selection is read when the closure runs, not when the row is built, so one
// row serves whichever node is selected at the click. With nothing selected the handler is not
// called.
std::function<void()> Frmmain::OnSelectedNodeText(void (Frmmain::*handler)()) {
    return [this, handler] {
        // A picture node's text is its key: the dialog opens on that picture.
        const std::optional<TreeNode> selected = Tree->SelectedNode();
        if (!selected) {
            return;
        }
        // Must come before the handler, which takes no argument and finds its picture through the
        // library's selected key, as RedrawThumbnail does after a frame is picked.
        program_.library().SetSelectedKey(selected->text);
        (this->*handler)();
    };
}

void Frmmain::Toolbar1_ButtonClick(const QString& key) {
    for (const CommandEntry<Command>& button : toolbarRows_) {
        // Rows without a command or a handler are passed over, and an unknown key falls through
        // the loop without effect.
        if (button.command && button.name == key && button.handler) {
            button.handler();
            return;
        }
    }
}

void Frmmain::mnuOptions_Click() {
    ShowOptionsDialog(program_, this, this);
}

void Frmmain::mnuExit_Click() {
    // Goes through Qt's close event, the same way as the title bar's close button, so whatever
    // handles that event also applies here.
    close();
}

void Frmmain::mnuHlpDesk_Click() {
    ShowHelp(program_, this);
}

void Frmmain::mnuAbout_Click() {
    ShowAboutBox(program_, this);
}

} // namespace murivista
