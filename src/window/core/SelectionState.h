#pragma once

#include "window/core/Command.h"

#include <QString>

namespace murivista {

class Library;

enum class SelectionState { NoFolders, FolderSelected, PictureSelected };

// With an empty folder table the state is NoFolders whatever the caller
// considers selected.
SelectionState SelectionStateOf(const Library& library, bool folderSelected);

// The commands whose toolbar button (and menu item, where there is one)
// EnableToolbar sets; the other commands follow their menus only.
inline constexpr Command kToolbarCommands[] = {
    Command::CreateFolder, Command::RemoveFolders,    Command::FindImage, Command::CutImage,
    Command::CopyImage,    Command::PasteImage,       Command::PickFrame, Command::ImageProperties,
    Command::Options,      Command::RedrawThumbnails, Command::Help,
};

// The menu items EnableToolbar sets together with their buttons; the
// others stay enabled, but for the Edit menu's own rule.
inline constexpr Command kItemsSetWithButtons[] = {
    Command::RemoveFolders, Command::FindImage,  Command::CutImage,
    Command::CopyImage,     Command::PasteImage, Command::RedrawThumbnails,
};

// What EnableToolbar enables for the selection: `selectedKey` decides Pick
// Frame, `clipboardHasPicture` Paste New Image. Commands outside
// kToolbarCommands are left false.
CommandFlags EnableToolbarState(const Library& library, bool folderSelected,
                                const QString& selectedKey, bool clipboardHasPicture);

// A name whose last three characters, trimmed and upper-cased, are AVI.
bool NamesAnimation(const QString& key);

// The Edit menu offers Generic Change while the library holds a live picture.
bool GenericChangeAvailable(const Library& library);

} // namespace murivista
