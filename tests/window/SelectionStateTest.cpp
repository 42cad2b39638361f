/*
 * Checks, without a window, the functions that decide which commands are available. Libraries are
 * built in memory, then handed to EnableToolbarState, NamesAnimation or GenericChangeAvailable
 * together with a selection or key, and the answers are compared with tables of expected values. A
 * folder or picture counts as deleted once its Deleted field is -1; its slot stays in the library.
 */
#include "window/core/SelectionState.h"
#include "library/Library.h"

#include <gtest/gtest.h>

using namespace murivista;

namespace {

// A library of `folders` folders; the first holds the named pictures.
Library LibraryWith(int folders, std::initializer_list<const char*> pictures = {}) {
    Library library;
    for (int i = 1; i <= folders; ++i) {
        library.AppendFolder(QStringLiteral("Folder %1").arg(i));
    }
    // Slots count on from 1 in the order of the names, and all the pictures go to folder 1, so
    // naming pictures needs `folders` to be at least 1.
    qint16 slot = 1;
    for (const char* name : pictures) {
        library.AppendPicture(
            1, Picture::FromPath(QStringLiteral("/p/") + QString::fromLatin1(name), slot++));
    }
    return library;
}

// One row of the toolbar table. `expected` is matched by index with kToolbarCommands, so a change
// in the order there needs the same change in each row.
struct StateCase {
    const char* what;
    Library library;
    bool folderSelected;
    const char* selectedKey;
    bool clipboard;
    // New Folder, Delete All, Find, Cut, Copy, Paste, Pick Frame,
    // Properties, Options, Redraw, Help
    std::array<bool, 11> expected;
};

} // namespace

TEST(EnableToolbarState, FollowsTheSelectionState) {
    Library deletedOnly = LibraryWith(1, {"gone.jpg"});
    // Pictures are counted from 1. The case rows below copy this library, so the mark has to be
    // set before they are built.
    deletedOnly.FolderAt(1).Pictures[1].Deleted = -1;
    const StateCase cases[] = {
        {"empty library, whatever is said to be selected",
         LibraryWith(0),
         false,
         "x.avi",
         true,
         {true, false, false, false, false, false, false, false, true, false, true}},
        {"folder with pictures",
         LibraryWith(1, {"a.jpg"}),
         true,
         "Folder 1",
         false,
         {true, true, true, false, false, false, false, false, true, true, true}},
        {"folder, clipboard holds a picture",
         LibraryWith(1, {"a.jpg"}),
         true,
         "Folder 1",
         true,
         {true, true, true, false, false, true, false, false, true, true, true}},
        {"folders without live pictures",
         deletedOnly,
         true,
         "Folder 1",
         false,
         {true, true, false, false, false, false, false, false, true, false, true}},
        {"picture",
         LibraryWith(1, {"a.jpg"}),
         false,
         "a.jpg",
         false,
         {true, true, true, true, true, false, false, true, true, true, true}},
        {"picture, clipboard holds a picture",
         LibraryWith(1, {"a.jpg"}),
         false,
         "a.jpg",
         true,
         {true, true, true, true, true, true, false, true, true, true, true}},
        {"animation in any letter case",
         LibraryWith(1, {"Clip.aVi "}),
         false,
         "Clip.aVi ",
         false,
         {true, true, true, true, true, false, true, true, true, true, true}},
        {"picture said selected in a library of deleted ones",
         deletedOnly,
         false,
         "gone.jpg",
         false,
         {true, true, false, true, true, false, false, true, true, true, true}},
    };
    // Cut, Copy and Properties follow the picture said to be selected, even when that one is
    // deleted, while Find looks for live pictures: the last row has Cut true and Find false.
    for (const StateCase& c : cases) {
        const CommandFlags flags = EnableToolbarState(
            c.library, c.folderSelected, QString::fromLatin1(c.selectedKey), c.clipboard);
        for (size_t i = 0; i < std::size(kToolbarCommands); ++i) {
            EXPECT_EQ(flags[kToolbarCommands[i]], c.expected[i]) << c.what << ", button " << i;
        }
        // The commands that follow their menus only are not touched.
        EXPECT_FALSE(flags[Command::Exit]) << c.what;
        EXPECT_FALSE(flags[Command::GenericChange]) << c.what;
    }
}

TEST(EnableToolbarState, PickFrameNeedsAviAtTheEnd) {
    // Spaces around the key and letter case do not matter, so " movie.Avi " counts; "avi.mpg" has
    // the letters in the wrong place, and "av" and "" are shorter than the ending.
    const std::pair<const char*, bool> cases[] = {
        {"movie.avi", true}, {"MOVIE.AVI", true}, {" movie.Avi ", true}, {"movie.jpg", false},
        {"avi.mpg", false},  {"av", false},       {"", false},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(NamesAnimation(QString::fromLatin1(key)), expected) << key;
    }
}

TEST(GenericChangeAvailable, NeedsALivePicture) {
    EXPECT_FALSE(GenericChangeAvailable(LibraryWith(0)));
    EXPECT_FALSE(GenericChangeAvailable(LibraryWith(2)));
    Library library = LibraryWith(1, {"a.jpg"});
    EXPECT_TRUE(GenericChangeAvailable(library));
    // Only the folder is marked here. Its picture keeps its own state, yet no longer counts as
    // live.
    library.FolderAt(1).Deleted = -1;
    EXPECT_FALSE(GenericChangeAvailable(library));
}
