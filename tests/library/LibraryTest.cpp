/*
 * Pins down how Library stores and finds folders and pictures, and how a Picture and its thumbnail
 * name are derived from a path. Slots are numbered from 1 in order of appending, and 0 is the
 * answer for "not found" or "refused". Deleting sets a mark and moves nothing, so slot counts
 * (FolderCount, PictureCount) and live counts (CountFolders, CountPictures) drift apart. Most
 * lookup tests start from SampleLibrary, whose stray spaces and mixed case exercise the name
 * comparison.
 */
#include "library/Library.h"

#include <gtest/gtest.h>

using namespace murivista;

namespace {

// Two folders: " Holidays" (beach.jpg followed by a space, Beach.png) and
// "Nature" (tree.jpg).
Library SampleLibrary() {
    // The order of the calls matters: the tests address these entries by number, with " Holidays"
    // as folder 1 and "Nature" as folder 2. The stray spaces are kept on storing and trimmed
    // during lookups.
    Library library;
    const qint16 holidays = library.AppendFolder(QStringLiteral(" Holidays"));
    library.AppendPicture(holidays, Picture::FromPath(QStringLiteral("/p/beach.jpg "), 1));
    library.AppendPicture(holidays, Picture::FromPath(QStringLiteral("/p/Beach.png"), 2));
    const qint16 nature = library.AppendFolder(QStringLiteral("Nature"));
    library.AppendPicture(nature, Picture::FromPath(QStringLiteral("/q/tree.jpg"), 1));
    return library;
}

} // namespace

// The thumbnail name stops at the first dot, so "a.b.jpg" gives "a.wdt" and not "a.b.wdt".
// Position is held as text, while Frame starts at 1.
TEST(Picture, FieldsFollowFromThePath) {
    const Picture picture = Picture::FromPath(QStringLiteral("/home/ann/Pictures/a.b.jpg"), 3);
    EXPECT_EQ(picture.Name, QStringLiteral("a.b.jpg"));
    EXPECT_EQ(picture.ThumbFile, QStringLiteral("a.wdt"));
    EXPECT_EQ(picture.Position, QStringLiteral("3"));
    EXPECT_EQ(picture.Frame, 1);
    EXPECT_EQ(picture.Deleted, 0);
}

TEST(ThumbFileFor, CutBeforeTheFirstDotAndTrimmed) {
    // The cut comes before the trimming: " beach .png" is cut to " beach " and then trimmed to
    // "beach". ".hidden.jpg" has nothing before its first dot, so just the suffix is left.
    const std::pair<const char*, const char*> cases[] = {
        {"beach.jpg", "beach.wdt"},   {"a.b.jpg", "a.wdt"},    {" beach .png", "beach.wdt"},
        {"beach", "beach.noext.wdt"}, {".hidden.jpg", ".wdt"},
    };
    for (const auto& [name, thumb] : cases) {
        EXPECT_EQ(ThumbFileFor(QString::fromLatin1(name)), QString::fromLatin1(thumb)) << name;
    }
    // A name without a dot must not take the thumbnail of a real picture.
    EXPECT_NE(ThumbFileFor(QStringLiteral("beach")), ThumbFileFor(QStringLiteral("beach.jpg")));
}

// Slot zero can be read even in an empty library, so a failed lookup's 0 is still a valid index
// for FolderAt. It must stay out of every count, or an empty library would report one folder.
TEST(Library, SlotZeroExistsAndIsNeverCounted) {
    Library library;
    EXPECT_EQ(library.FolderCount(), 0);
    EXPECT_EQ(library.FolderAt(0).PictureCount(), 0);
    EXPECT_EQ(library.CountFolders(), 0);
    EXPECT_EQ(library.CountPictures(), 0);
    EXPECT_EQ(library.FindFolder(QString()), 0);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("beach.jpg")), QString());
}

TEST(Library, FindFolderTrimsTheStoredNameOnly) {
    const Library library = SampleLibrary();
    EXPECT_EQ(library.FindFolder(QStringLiteral("Holidays")), 1);
    // Asking with the stored spelling fails: the stored " Holidays" is trimmed before comparing,
    // the argument is not. Callers have to trim a name themselves before they pass it.
    EXPECT_EQ(library.FindFolder(QStringLiteral(" Holidays")), 0);
    EXPECT_EQ(library.FindFolder(QStringLiteral("holidays")), 0);
    EXPECT_EQ(library.FindFolder(QStringLiteral("Nature")), 2);
}

TEST(Library, PictureLookupsTrimBothSidesAndRespectCase) {
    const Library library = SampleLibrary();
    EXPECT_EQ(library.FindPicture(QStringLiteral("beach.jpg"), 1), 1);
    EXPECT_EQ(library.FindPicture(QStringLiteral(" beach.jpg "), 1), 1);
    EXPECT_EQ(library.FindPicture(QStringLiteral("Beach.png"), 1), 2);
    EXPECT_EQ(library.FindPicture(QStringLiteral("beach.png"), 1), 0);
    EXPECT_EQ(library.FindPicture(QStringLiteral("tree.jpg"), 1), 0);
    // Folder 9 lies past the last slot. The answer is 0, the same as for a name that is missing
    // from an existing folder.
    EXPECT_EQ(library.FindPicture(QStringLiteral("tree.jpg"), 9), 0);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("beach.jpg")), QStringLiteral("Holidays"));
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("tree.jpg ")), QStringLiteral("Nature"));
}

TEST(Library, DeletedPictureKeepsItsSlot) {
    Library library = SampleLibrary();
    // Pictures is indexed from 1 like the folders, so this marks beach.jpg. Three live pictures
    // become two, while the folder still has two slots and Beach.png keeps number 2.
    library.FolderAt(1).Pictures[1].Deleted = -1;
    EXPECT_EQ(library.CountPictures(), 2);
    EXPECT_EQ(library.FolderAt(1).PictureCount(), 2);
    EXPECT_EQ(library.FindPicture(QStringLiteral("beach.jpg"), 1), 0);
    EXPECT_EQ(library.FindPicture(QStringLiteral("Beach.png"), 1), 2);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("beach.jpg")), QString());
    EXPECT_FALSE(library.IsLivePicture(1, 1));
}

// The folder's mark alone hides Beach.png, whose own Deleted stays 0. Code that checks a picture
// must therefore look at its folder as well, as IsLivePicture does.
TEST(Library, DeletedFolderHidesItsPictures) {
    Library library = SampleLibrary();
    library.FolderAt(1).Deleted = 5; // any non-zero value counts
    EXPECT_EQ(library.FindFolder(QStringLiteral("Holidays")), 0);
    EXPECT_EQ(library.CountFolders(), 1);
    EXPECT_EQ(library.CountPictures(), 1);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("Beach.png")), QString());
    EXPECT_EQ(library.FolderCount(), 2);
    EXPECT_FALSE(library.IsLivePicture(1, 2));
    EXPECT_TRUE(library.IsLivePicture(2, 1));
}

// Each folder stays below the 32767 slots a qint16 can number, but the sum of 3 x 20000 does not
// fit in one. The total needs a wider type than the indexes.
TEST(Library, CountsPastSixteenBits) {
    Library library;
    for (int f = 0; f < 3; ++f) {
        const qint16 folder = library.AppendFolder(QString::number(f));
        for (int j = 0; j < 20000; ++j) {
            library.AppendPicture(folder, Picture{});
        }
    }
    EXPECT_EQ(library.CountPictures(), 60000);
}

// A general whitespace trim, such as QString::trimmed, would break these cases, since it also
// strips tabs and line ends. Here "\tHolidays" and "  Holidays " have to remain two different
// folders.
TEST(Library, TrimmingRemovesSpacesOnlyNotTabsOrLineEnds) {
    Library library;
    const qint16 tabbed = library.AppendFolder(QStringLiteral("\tHolidays"));
    library.AppendPicture(tabbed, Picture::FromPath(QStringLiteral("/p/\tbeach.jpg"), 1));
    const qint16 spaced = library.AppendFolder(QStringLiteral("  Holidays "));
    library.AppendPicture(spaced, Picture::FromPath(QStringLiteral("/p/sea.jpg\r"), 1));

    EXPECT_EQ(library.FindFolder(QStringLiteral("Holidays")), spaced);
    EXPECT_EQ(library.FindFolder(QStringLiteral("\tHolidays")), tabbed);
    EXPECT_EQ(library.FindPicture(QStringLiteral("beach.jpg"), tabbed), 0);
    // The outer spaces go and the tab stays, which leaves exactly the stored "\tbeach.jpg".
    EXPECT_EQ(library.FindPicture(QStringLiteral(" \tbeach.jpg "), tabbed), 1);
    EXPECT_EQ(library.FindPicture(QStringLiteral("sea.jpg"), spaced), 0);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("\tbeach.jpg")), QStringLiteral("\tHolidays"));
    // The carriage return is part of the stored name and has to be given; the space after it is
    // trimmed. The folder name comes back trimmed too.
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("sea.jpg\r ")), QStringLiteral("Holidays"));
    EXPECT_EQ(ThumbFileFor(QStringLiteral("\tbeach.jpg")), QStringLiteral("\tbeach.wdt"));
}

TEST(Library, AppendPictureFillsTheNextSlotOfALiveFolderOnly) {
    Library library = SampleLibrary();
    Picture deleted = Picture::FromPath(QStringLiteral("/p/new.jpg"), 3);
    // The mark is set on purpose to show that AppendPicture clears it on the stored entry,
    // whatever the caller passed in.
    deleted.Deleted = -1;
    EXPECT_EQ(library.AppendPicture(1, deleted), 3);
    EXPECT_EQ(library.FolderAt(1).PictureCount(), 3);
    EXPECT_TRUE(library.IsLivePicture(1, 3)) << "a new entry is live";
    EXPECT_EQ(library.FindPicture(QStringLiteral("new.jpg"), 1), 3);

    const Picture other = Picture::FromPath(QStringLiteral("/p/other.jpg"), 1);
    library.FolderAt(2).Deleted = -1;
    // In turn: the reserved slot zero, a deleted folder, the number just past the last folder, and
    // a negative one. The casts give the list a single element type, which the loop needs.
    for (const qint16 refused : {qint16(0), qint16(2), qint16(3), qint16(-1)}) {
        EXPECT_EQ(library.AppendPicture(refused, other), 0) << refused;
    }
    EXPECT_EQ(library.FolderAt(0).PictureCount(), 0);
    EXPECT_EQ(library.FolderAt(2).PictureCount(), 1);
    EXPECT_EQ(library.FolderOfPicture(QStringLiteral("other.jpg")), QString());
}

TEST(Library, AppendPictureStopsAtTheLastSixteenBitSlot) {
    Library library;
    const qint16 folder = library.AppendFolder(QStringLiteral("Full"));
    // ASSERT rather than EXPECT, so that a wrong slot number ends the test at once instead of
    // reporting thousands of failures.
    for (int j = 1; j <= 32767; ++j) {
        ASSERT_EQ(library.AppendPicture(folder, Picture{}), j);
    }
    // Slot 32768 would not fit the qint16 return value, so the call returns 0 and the folder stays
    // as it was.
    EXPECT_EQ(library.AppendPicture(folder, Picture{}), 0);
    EXPECT_EQ(library.FolderAt(folder).PictureCount(), 32767);
}
