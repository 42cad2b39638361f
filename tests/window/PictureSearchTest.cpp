/*
 * Checks the text search over a small library built in memory. A node's key and parent go through
 * SearchStart, which gives the slot to begin at, and FindNextPicture returns the first live match
 * from that slot onwards, or an empty optional. To step on, the name of the match and of its
 * folder go back into SearchStart. Slots are folder and picture numbers counted from 1.
 */
#include "window/core/PictureSearch.h"
#include "library/Library.h"

#include <gtest/gtest.h>

using namespace murivista;

namespace {

// Holidays: sunset.jpg, (deleted) sunrise.png, Sun Beach.PNG
// (deleted folder) Old: sunny.jpg
// Nature: tree.jpg, SUNFLOWER.jpg
Library SearchLibrary() {
    Library library;
    const qint16 holidays = library.AppendFolder(QStringLiteral("Holidays"));
    for (const char* name : {"sunset.jpg", "sunrise.png", "Sun Beach.PNG"}) {
        library.AppendPicture(holidays, Picture::FromPath(QStringLiteral("/p/") + name, 1));
    }
    // Pictures counts from 1, so index 2 is sunrise.png. It is marked, not taken out, which leaves
    // Sun Beach.PNG at {1, 3}.
    library.FolderAt(holidays).Pictures[2].Deleted = -1;
    const qint16 old = library.AppendFolder(QStringLiteral("Old"));
    library.AppendPicture(old, Picture::FromPath(QStringLiteral("/p/sunny.jpg"), 1));
    // The marked folder keeps number 2, so Nature is folder 3 and SUNFLOWER.jpg is {3, 2}.
    library.FolderAt(old).Deleted = -1;
    const qint16 nature = library.AppendFolder(QStringLiteral("Nature"));
    for (const char* name : {"tree.jpg", "SUNFLOWER.jpg"}) {
        library.AppendPicture(nature, Picture::FromPath(QStringLiteral("/p/") + name, 1));
    }
    return library;
}

} // namespace

TEST(PictureSearch, SearchesForwardFromTheSelectionWithoutWrapping) {
    const Library library = SearchLibrary();
    struct Case {
        const char* what;
        const char* key;
        const char* parent;
        const char* text;
        PictureSlot found; // {0, 0}: nothing
    };
    // The key is a folder's name with an empty parent, or a picture's name with its folder as
    // parent. From sunset.jpg the search for "sun" begins behind {1, 1}, skips the deleted
    // sunrise.png and stops at {1, 3}.
    const Case cases[] = {
        {"a folder: its first picture", "Holidays", "", "sun", {1, 1}},
        {"a picture: the ones after it", "sunset.jpg", "Holidays", "sun", {1, 3}},
        {"any letter case, extension included", "Holidays", "", "png", {1, 3}},
        {"spaces around the text", "Holidays", "", "  beach ", {1, 3}},
        {"deleted folders are passed over", "Sun Beach.PNG", "Holidays", "sun", {3, 2}},
        {"the last picture of a folder goes on in the next",
         "Sun Beach.PNG",
         "Holidays",
         "tree",
         {3, 1}},
        {"no wrap: nothing before the start", "tree.jpg", "Nature", "sunset", {0, 0}},
        {"the last match, then nothing", "SUNFLOWER.jpg", "Nature", "sun", {0, 0}},
        {"folder names are not searched", "Holidays", "", "Nature", {0, 0}},
        {"deleted pictures are not found", "Holidays", "", "sunrise", {0, 0}},
        {"a later folder starts at its own first picture", "Nature", "", "jpg", {3, 1}},
    };
    for (const Case& c : cases) {
        const PictureSlot start =
            SearchStart(library, QString::fromLatin1(c.key), QString::fromLatin1(c.parent));
        const std::optional<PictureSlot> found =
            FindNextPicture(library, start, QString::fromLatin1(c.text));
        if (c.found.folder == 0) {
            EXPECT_FALSE(found.has_value()) << c.what;
        } else {
            EXPECT_EQ(found, c.found) << c.what;
        }
    }
}

TEST(PictureSearch, StepsFromMatchToMatch) {
    const Library library = SearchLibrary();
    QVector<PictureSlot> matches;
    PictureSlot start = SearchStart(library, QStringLiteral("Holidays"), QString());
    while (const std::optional<PictureSlot> found =
               FindNextPicture(library, start, QStringLiteral("SUN"))) {
        matches.append(*found);
        const Picture& picture = library.FolderAt(found->folder).Pictures[found->slot];
        // The new start has to lie behind the match, or the loop would find the same picture for
        // ever.
        start = SearchStart(library, picture.Name, library.FolderAt(found->folder).Name);
    }
    EXPECT_EQ(matches, (QVector<PictureSlot>{{1, 1}, {1, 3}, {3, 2}}));
}

TEST(PictureSearch, AnEmptyTextFindsNothing) {
    const Library library = SearchLibrary();
    // {1, 1} is a live picture, so it is the blank text that leads to no match.
    EXPECT_FALSE(FindNextPicture(library, {1, 1}, QStringLiteral("   ")).has_value());
}
