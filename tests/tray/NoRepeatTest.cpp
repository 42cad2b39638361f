/*
 * Takes the agent through start-up, a change, an exit, a library load and a choice of the next
 * picture, once with the no-repeat setting on and once with it off. The marks held in memory are
 * compared with the history file on disk, since the two can differ when the setting is off. The
 * home has two folders of one picture each, so a fitting history has two lines, folder 1's mark
 * first. Messages are announced to the prompter before the step that raises them.
 */
#include "engine/Rotation.h"
#include "tray/AgentFixture.h"

#include <QFile>

namespace murivista::test {
namespace {

// Every road the shown-pictures history takes, with never-repeat set and not.
class NoRepeatTest : public AgentFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool NoRepeat() const { return GetParam(); }

    // Two folders of one picture each, red and green; in order, no change at
    // start-up; `history` becomes the history file (null: none).
    void PrepareTwoFolders(const QByteArray& history) {
        PrepareHome({Qt::red, Qt::green}, [&](Settings& s) {
            s.ChangeOnStartup = false;
            s.NoRepeat = NoRepeat();
        });
        // Written after PrepareHome and before StartUp, so that the agent loads this two-folder
        // library. The leading 2 is the number of folders.
        t.WriteHomeFile(files::Library,
                        CrLfLines({"2", "A", "1", qPrintable(Picture(1)), " 0 ", " 1 ", "", "B",
                                   "1", qPrintable(Picture(2)), " 0 ", " 1 ", ""}));
        // A null array leaves the file out, while an empty one that is not null would still write
        // an empty file.
        if (!history.isNull()) {
            t.WriteHomeFile(files::ShownList, history);
        }
    }
    QString Picture(int n) const { return t.HomeFile(QStringLiteral("pictures/p%1.png").arg(n)); }
    bool Shown(int folder) { return program().shownList().IsShown(folder, 1); }
};

TEST_P(NoRepeatTest, StartUpReadsTheHistoryOnlyWhenSet) {
    PrepareTwoFolders(CrLfLines({" 1 ", " 0 "}));
    ASSERT_TRUE(agent.StartUp());
    // The file marks folder 1 alone, so this mark shows whether the file was read; folder 2 stays
    // unmarked in both runs.
    EXPECT_EQ(Shown(1), NoRepeat());
    EXPECT_FALSE(Shown(2));
}

// The history holds a line for folder 1 only, so folder 2's read fails.
TEST_P(NoRepeatTest, AHistoryThatDoesNotFitRecoversAtStartUpOnlyWhenSet) {
    const QByteArray history = CrLfLines({" 1 "});
    PrepareTwoFolders(history);
    if (NoRepeat()) {
        t.prompter.ExpectMessage(FatalErrorMessage());
        EXPECT_FALSE(agent.StartUp());
        EXPECT_TRUE(t.end.Requested());
        EXPECT_EQ(icon.adds, 0) << "the start-up goes no further";
        agent.Unload(); // as the program does when its start ended
        // Unloading must not write the history back after the recovery has deleted it, or the next
        // start would meet a history again.
        EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    } else {
        ASSERT_TRUE(agent.StartUp());
        EXPECT_EQ(t.ReadHomeFile(files::ShownList), history) << "not read, not touched";
        EXPECT_FALSE(Shown(1));
    }
}

TEST_P(NoRepeatTest, AChangeMarksAndSavesOnlyWhenSetAndExitSavesEitherWay) {
    PrepareTwoFolders(QByteArray());
    ASSERT_TRUE(agent.StartUp());
    agent.mnuChangeTo_Click();
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(Shown(1), NoRepeat());
    if (NoRepeat()) {
        EXPECT_EQ(t.ReadHomeFile(files::ShownList), CrLfLines({" 1 ", " 0 "}));
    } else {
        EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    }
    agent.mnuExit_Click();
    // With the setting off the change left no mark, so the exit writes two zeros where there was
    // no file before.
    EXPECT_EQ(t.ReadHomeFile(files::ShownList),
              NoRepeat() ? CrLfLines({" 1 ", " 0 "}) : CrLfLines({" 0 ", " 0 "}));
}

TEST_P(NoRepeatTest, ALoadThatDropsPicturesResetsTheHistoryOnlyWhenSet) {
    const QByteArray history = CrLfLines({" 1 ", " 0 "});
    PrepareTwoFolders(history);
    ASSERT_TRUE(agent.StartUp());
    // With the setting off the start-up did not read the file, so the mark is set by hand;
    // otherwise there would be nothing for the load to keep.
    program().shownList().Mark(1, 1, true);
    ASSERT_TRUE(QFile::remove(Picture(2)));
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    LoadLibrary(program());
    ASSERT_EQ(program().library().FolderAt(2).PictureCount(), 0);
    // Losing folder 2's picture clears folder 1's mark too when the setting is on: the whole
    // history goes, not just the dropped picture's part.
    EXPECT_EQ(Shown(1), !NoRepeat());
    if (NoRepeat()) {
        EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    } else {
        EXPECT_EQ(t.ReadHomeFile(files::ShownList), history);
    }
}

TEST_P(NoRepeatTest, AChoiceWithEveryPictureShownResetsTheHistoryOnlyWhenSet) {
    const QByteArray history = CrLfLines({" 1 ", " 1 "});
    PrepareTwoFolders(history);
    ASSERT_TRUE(agent.StartUp());
    program().settings().ShowInOrder = false;
    // Both marks are set by hand because the run with the setting off has not read them from the
    // file.
    program().shownList().Mark(1, 1, true);
    program().shownList().Mark(2, 1, true);
    ChooseNextPicture(program());
    // With the setting on this asks that the two marks are no longer both set; it does not say
    // which one is cleared.
    EXPECT_EQ(Shown(1) && Shown(2), !NoRepeat());
    if (NoRepeat()) {
        EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    } else {
        EXPECT_EQ(t.ReadHomeFile(files::ShownList), history);
    }
}

INSTANTIATE_TEST_SUITE_P(NoRepeat, NoRepeatTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "On" : "Off";
                         });

} // namespace
} // namespace murivista::test
