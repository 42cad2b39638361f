/*
 * Checks the file that remembers which pictures have been shown. It holds a 0 or 1 line per
 * picture slot, folder after folder, with no folder or picture numbers, so a line gets its meaning
 * from its place and the library must have the same slots at loading as at saving. Shown lists the
 * flags in that same order for comparison.
 */
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

class ShownListFileTest : public ::testing::Test {
protected:
    void MakeLibrary(std::initializer_list<int> slots) {
        Library& library = t.program().library();
        for (const int count : slots) {
            const qint16 folder = library.AppendFolder(QStringLiteral("F"));
            for (int j = 0; j < count; ++j) {
                library.AppendPicture(folder, Picture{});
            }
        }
    }
    QVector<bool> Shown() const {
        const Library& library = const_cast<TestProgram&>(t).program().library();
        const ShownList& shown = const_cast<TestProgram&>(t).program().shownList();
        QVector<bool> result;
        for (int i = 1; i <= library.FolderCount(); ++i) {
            for (int j = 1; j <= library.PictureCountOf(static_cast<qint16>(i)); ++j) {
                result.append(shown.IsShown(i, j));
            }
        }
        return result;
    }

    TestProgram t;
};

} // namespace

TEST_F(ShownListFileTest, SavesOneLinePerSlotDeletedOnesIncluded) {
    MakeLibrary({2, 0, 1});
    // A deleted folder keeps its lines, since leaving them out would shift those of folder 3. The
    // empty folder 2 adds none.
    t.program().library().FolderAt(1).Deleted = -1;
    t.program().shownList().Mark(1, 2, true);
    t.program().shownList().Mark(3, 1, true);
    SaveShownList(t.program());
    EXPECT_EQ(t.ReadHomeFile(files::ShownList), CrLfLines({" 0 ", " 1 ", " 1 "}));
}

TEST_F(ShownListFileTest, LoadsWhatWasSaved) {
    MakeLibrary({3, 2});
    t.program().shownList().Mark(1, 3, true);
    t.program().shownList().Mark(2, 1, true);
    SaveShownList(t.program());
    t.program().shownList().Clear();
    LoadShownList(t.program());
    EXPECT_EQ(Shown(), (QVector<bool>{false, false, true, true, false}));
}

TEST_F(ShownListFileTest, OnlyALeadingOneCountsAsShown) {
    MakeLibrary({7});
    t.WriteHomeFile(files::ShownList, "  1  \n2\n-1\n1.0\n 0 \nx\n1abc\n");
    LoadShownList(t.program());
    // The leading number decides, so 1.0 and 1abc count as 1, while 2 and -1 do not count even
    // though they are not zero.
    EXPECT_EQ(Shown(), (QVector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(ShownListFileTest, MissingOrEmptyFileLeavesNothingShown) {
    MakeLibrary({2});
    // Marked first, so the test also shows that loading clears old marks.
    t.program().shownList().Mark(1, 1, true);
    LoadShownList(t.program());
    EXPECT_EQ(Shown(), (QVector<bool>{false, false}));
    t.WriteHomeFile(files::ShownList, "");
    t.program().shownList().Mark(1, 1, true);
    LoadShownList(t.program());
    EXPECT_EQ(Shown(), (QVector<bool>{false, false}));
}

TEST_F(ShownListFileTest, ExtraLinesAreIgnored) {
    MakeLibrary({1});
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 1 ", " 1 "}));
    LoadShownList(t.program());
    EXPECT_EQ(Shown(), QVector<bool>{true});
}

TEST_F(ShownListFileTest, ShortFileLeavesTheRestOfTheLastFolderUnshown) {
    MakeLibrary({1, 3, 0});
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 1 "}));
    LoadShownList(t.program());
    EXPECT_EQ(Shown(), (QVector<bool>{true, true, false, false}));
}

TEST_F(ShownListFileTest, ShortFileBeforeAFolderWithSlotsRecovers) {
    MakeLibrary({3, 1});
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 "}));
    t.prompter.ExpectMessage(FatalErrorMessage());
    LoadShownList(t.program());
    EXPECT_TRUE(t.end.Requested());
    // Here folder 2 still has a slot when the file ends in folder 1. The load then gives up the
    // flag it had read too, asks the program to end and removes the file.
    EXPECT_EQ(Shown(), (QVector<bool>{false, false, false, false}));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}
