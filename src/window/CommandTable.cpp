/*
 * Holds the fixed tables from which the library window's menus and toolbar can be built, and looks
 * up a toolbar key's command. Menu items point to their menu by name, and both tables lead to the
 * same Command values, so an action offered in both places, such as Command::CutImage, has one
 * meaning. Each table is built on the first call of its function and then shared by reference for
 * the rest of the run.
 */
#include "window/CommandTable.h"

namespace murivista {

namespace {

// The menu argument must equal the name of an entry in Menus() exactly, since that text is the
// only link between an item and its menu.
MenuItemEntry Item(const char* menu, const char* name, const char* caption, const char* shortcut,
                   std::optional<Command> command) {
    return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromLatin1(caption),
            QString::fromLatin1(shortcut), command};
}

ToolbarButtonEntry Button(const char* key, const char* toolTip, const char* icon,
                          std::optional<Command> command) {
    return {QString::fromLatin1(key), QString::fromLatin1(toolTip), QString::fromLatin1(icon),
            command};
}

} // namespace

const std::vector<MenuEntry>& Menus() {
    static const std::vector<MenuEntry> menus = {
        {QStringLiteral("FileMenu"), QStringLiteral("&File")},
        {QStringLiteral("mnuEdit"), QStringLiteral("&Edit")},
        {QStringLiteral("mnuView"), QStringLiteral("&View")},
        {QStringLiteral("mnuHelp"), QStringLiteral("&Help")},
    };
    return menus;
}

const std::vector<MenuItemEntry>& MenuItems() {
    // The order here is the order within each menu. A separator has the caption "-" and
    // std::nullopt, but still a name of its own. Exit, GenericChange and About appear only in this
    // table, not on the toolbar.
    static const std::vector<MenuItemEntry> items = {
        Item("FileMenu", "mnuCreateFolder", "&Create New Folder", "", Command::CreateFolder),
        Item("FileMenu", "mnuRemoveFolders", "&Remove All Folders", "", Command::RemoveFolders),
        Item("FileMenu", "mnuOptions", "&Options", "", Command::Options),
        Item("FileMenu", "None", "-", "", std::nullopt),
        Item("FileMenu", "mnuExit", "E&xit", "", Command::Exit),
        Item("mnuEdit", "mnuCutImage", "&Cut Selected Image", "Ctrl+X", Command::CutImage),
        Item("mnuEdit", "mnuCopyImage", "C&opy Selected Image", "Ctrl+C", Command::CopyImage),
        Item("mnuEdit", "mnuPasteImage", "&Paste New Image", "Ctrl+V", Command::PasteImage),
        Item("mnuEdit", "Sep99", "-", "", std::nullopt),
        Item("mnuEdit", "mnuFindImage", "&Find Image", "Ctrl+F", Command::FindImage),
        Item("mnuEdit", "mnuGenChange", "&Generic Change", "", Command::GenericChange),
        Item("mnuView", "ReThumb", "&Redraw All Thumbnails", "", Command::RedrawThumbnails),
        Item("mnuHelp", "mnuHlpDesk", "&Help Using Murivista", "", Command::Help),
        Item("mnuHelp", "None2", "-", "", std::nullopt),
        Item("mnuHelp", "mnuAbout", "&About", "", Command::About),
    };
    return items;
}

const std::vector<ToolbarButtonEntry>& ToolbarButtons() {
    // Separators are the entries with empty texts and no command. PickFrame and ImageProperties
    // are offered only here, not in MenuItems().
    static const std::vector<ToolbarButtonEntry> buttons = {
        Button("tbNewFolder", "New Folder", "folder-new", Command::CreateFolder),
        Button("DeleteFolders", "Delete All Folders", "edit-delete", Command::RemoveFolders),
        Button("Sep1", "", "", std::nullopt),
        Button("FindFiles", "Find Files", "edit-find", Command::FindImage),
        Button("CutImage", "Cut Selected Image", "edit-cut", Command::CutImage),
        Button("CopyImage", "Copy Selected Image", "edit-copy", Command::CopyImage),
        Button("PasteImage", "Paste New Image", "edit-paste", Command::PasteImage),
        Button("Sep2", "", "", std::nullopt),
        Button("PickFrame", "Pick Frame From Animation", "video-x-generic", Command::PickFrame),
        Button("ImageProp", "Image Properties", "document-properties", Command::ImageProperties),
        Button("Options", "Options", "preferences-system", Command::Options),
        Button("Sep3", "", "", std::nullopt),
        Button("RedrawThumbs", "Redraw All Thumbnails", "view-refresh", Command::RedrawThumbnails),
        Button("Sep4", "", "", std::nullopt),
        Button("HelpButton", "Help", "help-contents", Command::Help),
    };
    return buttons;
}

// An empty result has two meanings: "Sep1" is found but has no command, while "cutimage" is not
// found at all, because the comparison is case-sensitive. Keys must stay unique, or a later button
// with the same key would get the first one's command.
std::optional<Command> CommandOfToolbarKey(const QString& key) {
    for (const ToolbarButtonEntry& button : ToolbarButtons()) {
        if (button.key == key) {
            return button.command;
        }
    }
    return std::nullopt;
}

} // namespace murivista
