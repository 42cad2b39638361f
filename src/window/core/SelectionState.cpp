/*
 * Decides which commands are available from the library's contents, the selection and the
 * clipboard. SelectionStateOf reduces the first two to one state, and EnableToolbarState derives
 * the flags from it without changing anything itself.
 */
#include "window/core/SelectionState.h"

#include "library/Library.h"

namespace murivista {

SelectionState SelectionStateOf(const Library& library, bool folderSelected) {
    // Tested first, so that folderSelected counts for nothing in a library without folders.
    if (library.FolderCount() == 0) {
        return SelectionState::NoFolders;
    }
    return folderSelected ? SelectionState::FolderSelected : SelectionState::PictureSelected;
}

CommandFlags EnableToolbarState(const Library& library, bool folderSelected,
                                const QString& selectedKey, bool clipboardHasPicture) {
    const SelectionState state = SelectionStateOf(library, folderSelected);
    const bool any = state != SelectionState::NoFolders;
    const bool picture = state == SelectionState::PictureSelected;
    const bool livePicture = library.CountPictures() > 0;
    CommandFlags flags;
    flags.Set(Command::CreateFolder, true);
    flags.Set(Command::RemoveFolders, any);
    flags.Set(Command::FindImage, any && livePicture);
    flags.Set(Command::CutImage, picture);
    flags.Set(Command::CopyImage, picture);
    // Needs a folder to paste into, but not a selected picture.
    flags.Set(Command::PasteImage, any && clipboardHasPicture);
    flags.Set(Command::PickFrame, picture && NamesAnimation(selectedKey));
    flags.Set(Command::ImageProperties, picture);
    flags.Set(Command::Options, true);
    // A selected picture is enough by itself; with a folder selected the library must hold a
    // picture.
    flags.Set(Command::RedrawThumbnails, picture || (any && livePicture));
    flags.Set(Command::Help, true);
    return flags;
}

bool NamesAnimation(const QString& key) {
    // Compares the last three characters after trimming, in any letter case, so "clip.avi " counts
    // as an animation.
    return key.trimmed().right(3).toUpper() == QLatin1String("AVI");
}

bool GenericChangeAvailable(const Library& library) {
    return library.CountPictures() > 0;
}

} // namespace murivista
