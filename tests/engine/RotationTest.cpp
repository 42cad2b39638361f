/*
 * Checks how the next picture is chosen, in order and at random, with and without a history, and
 * how the program recovers from a current position outside the library. A typical test builds a
 * library, sets the position, settings or marks, queues random numbers, calls ChooseNextPicture
 * and reads the next position back. The queued numbers are used up in order, a folder draw before
 * its picture draw. The timer, random source, prompter and end request of the test program record
 * what was asked of them.
 */
#include "engine/Rotation.h"
#include "engine/ProgramFiles.h"
#include "support/TestProgram.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

class RotationTest : public ::testing::Test {
protected:
    // Folders with these numbers of picture slots.
    void MakeLibrary(std::initializer_list<int> slots) {
        Library& library = t.program().library();
        // Starts again at each call, so folder numbers and file names such as f2p1.jpg agree only
        // if the library was empty before.
        int n = 0;
        for (const int count : slots) {
            const qint16 folder = library.AppendFolder(QString::number(++n));
            for (int j = 1; j <= count; ++j) {
                library.AppendPicture(
                    folder, Picture::FromPath(QStringLiteral("/p/f%1p%2.jpg").arg(n).arg(j),
                                              static_cast<qint16>(j)));
            }
        }
    }
    void SetCurrent(qint16 folder, qint16 picture) {
        t.program().positions().CurrentFolder = folder;
        t.program().positions().CurrentPicture = picture;
    }
    // Gives the numbers as int, so that they compare directly with std::make_pair(1, 2).
    std::pair<int, int> Next() const {
        const Positions& p = const_cast<TestProgram&>(t).program().positions();
        return {p.NextFolder, p.NextPicture};
    }
    void MarkShown(int folder, int picture) { t.program().shownList().Mark(folder, picture, true); }
    Settings& settings() { return t.program().settings(); }

    TestProgram t;
};

} // namespace

TEST_F(RotationTest, InOrderWalksSlotsAndSkipsEmptyFolders) {
    MakeLibrary({2, 0, 1});
    settings().ShowInOrder = true;
    struct Case {
        qint16 folder, picture;
        std::pair<int, int> next;
    };
    // {1, 2} is the last slot of folder 1 and folder 2 is empty, so {3, 1} follows; from there,
    // the end of the library, the walk wraps to {1, 1}. Picture 0 lies before a folder's first
    // slot, so {3, 0} gives {3, 1}. Folders outside the library, 9 and -3, start again at {1, 1}.
    const Case cases[] = {
        {1, 1, {1, 2}}, {1, 2, {3, 1}}, {3, 1, {1, 1}}, {0, 0, {1, 1}},
        {2, 0, {3, 1}}, {3, 0, {3, 1}}, {9, 4, {1, 1}}, {-3, -1, {1, 1}},
    };
    for (const Case& c : cases) {
        SetCurrent(c.folder, c.picture);
        ChooseNextPicture(t.program());
        EXPECT_EQ(Next(), c.next) << c.folder << "," << c.picture;
    }
    // Choosing in order leaves the timer alone, unlike the random choice.
    EXPECT_TRUE(t.timer.history.isEmpty());
}

// Only a hand-edited settings file holds a negative picture number; it
// counts as a position the library lost, so the next change shows a picture.
TEST_F(RotationTest, InOrderANegativePictureNumberRestartsAsALostPosition) {
    MakeLibrary({2, 0, 1});
    settings().ShowInOrder = true;
    struct Case {
        qint16 folder, picture;
        std::pair<int, int> next;
    };
    // The folder still counts: {3, -5} restarts in folder 3, {2, -1} moves on to folder 3 because
    // folder 2 is empty, and {4, -1} lies past the last folder and starts at {1, 1}.
    const Case cases[] = {
        {1, -1, {1, 1}}, {3, -5, {3, 1}}, {2, -1, {3, 1}}, {0, -2, {1, 1}}, {4, -1, {1, 1}},
    };
    for (const Case& c : cases) {
        SetCurrent(c.folder, c.picture);
        ChooseNextPicture(t.program());
        EXPECT_EQ(Next(), c.next) << c.folder << "," << c.picture;
        SetCurrent(c.folder, 0);
        ChooseNextPicture(t.program());
        EXPECT_EQ(Next(), c.next) << "as position 0 of folder " << c.folder;
    }
}

TEST_F(RotationTest, InOrderCountsDeletedSlots) {
    MakeLibrary({2, 1});
    t.program().library().FolderAt(1).Pictures[2].Deleted = -1;
    settings().ShowInOrder = true;
    SetCurrent(1, 1);
    ChooseNextPicture(t.program());
    // A deleted slot keeps its place in the order, so the walk lands on it and does not jump to
    // {2, 1}.
    EXPECT_EQ(Next(), std::make_pair(1, 2));
}

TEST_F(RotationTest, EmptyLibraryClearsAllPositionsInBothOrders) {
    // One folder without slots and one whose only slot is deleted: slots alone do not make a
    // library non-empty, a live picture does.
    MakeLibrary({0, 1});
    t.program().library().FolderAt(2).Pictures[1].Deleted = -1;
    settings().ChangeOnTimer = true;
    // Told once a run: the second choice is as quiet as any later one.
    t.prompter.ExpectMessage(NoPicturesMessage());
    for (const bool inOrder : {true, false}) {
        settings().ShowInOrder = inOrder;
        SetCurrent(2, 1);
        // A leftover next position, so that the check of Next() below shows it being cleared.
        t.program().positions().NextFolder = 2;
        t.timer.history.clear();
        ChooseNextPicture(t.program());
        EXPECT_EQ(t.program().positions().CurrentFolder, 0);
        EXPECT_EQ(t.program().positions().CurrentPicture, 0);
        EXPECT_EQ(Next(), std::make_pair(0, 0));
        // At random the empty library sets the timer to 0; in order the timer is not touched, even
        // with ChangeOnTimer on.
        EXPECT_EQ(t.timer.history, inOrder ? QVector<int>{} : QVector<int>{0});
    }
}

TEST_F(RotationTest, RandomDrawsFolderThenPictureRedrawingEmptyFolders) {
    MakeLibrary({3, 0, 5});
    // 0.4 x 3 + 1 = 2.2 -> folder 2 has no slots, draw again;
    // 0.9 x 3 + 1 = 3.7 -> folder 3; 0.5 x 5 + 1 = 3.5 -> picture 3.
    t.random.Queue({0.4f, 0.9f, 0.5f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(3, 3));
    EXPECT_EQ(t.random.draws, 3);
    // Drawing again after an empty folder does not reseed, whereas drawing again after a shown
    // picture does.
    EXPECT_EQ(t.random.randomizeCalls, 1);
}

TEST_F(RotationTest, RandomDrawNeverPassesTheLastSlot) {
    MakeLibrary({32767});
    // The largest float below 1. For the single folder, 0.99999994 x 1 + 1 rounds to 2 in single
    // precision, yet the draw must stay at folder 1. The picture number 32767 is also the largest
    // a qint16 can hold.
    t.random.Queue({0.99999994f, 0.99999994f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 32767));
}

TEST_F(RotationTest, RandomDrawIsWorkedOutInSinglePrecision) {
    MakeLibrary({3, 3, 3});
    // Just below 2/3: r x 3 + 1 rounds to exactly 3 in single precision;
    // in double precision it stays below 3, and the draw would give (2, 2).
    const float r = std::nextafter(2.0f / 3.0f, 0.0f);
    t.random.Queue({r, r});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(3, 3));
}

TEST_F(RotationTest, RandomStartsTheTimerWhenTimedOnlyWhileInTheTray) {
    MakeLibrary({1});
    t.program().flags().InTray = true;
    settings().ChangeOnTimer = true;
    ChooseNextPicture(t.program());
    EXPECT_EQ(t.timer.history, QVector<int>{1000});
    settings().ChangeOnTimer = false;
    ChooseNextPicture(t.program());
    // No new entry: with timed changes off, the choice neither starts nor stops the timer.
    EXPECT_EQ(t.timer.history, QVector<int>{1000});
    // The library window is open: a settings write must not start timed
    // changes behind it.
    t.program().flags().InTray = false;
    settings().ChangeOnTimer = true;
    ChooseNextPicture(t.program());
    EXPECT_EQ(t.timer.history, QVector<int>{1000});
}

TEST_F(RotationTest, WithoutNoRepeatTheSamePictureMayComeTwice) {
    MakeLibrary({2});
    // This mark has no effect while NoRepeat is off, so both pairs of zeros draw {1, 1}.
    MarkShown(1, 1);
    t.random.Queue({0.0f, 0.0f, 0.0f, 0.0f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 1));
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 1));
}

TEST_F(RotationTest, NoRepeatRedrawsShownPicturesReseedingEachTime) {
    MakeLibrary({3});
    settings().NoRepeat = true;
    MarkShown(1, 1);
    MarkShown(1, 2);
    // Three pairs of folder and picture: 0.1 x 3 + 1 = 1.3 and 0.5 x 3 + 1 = 2.5 hit the shown
    // pictures 1 and 2, and 0.9 x 3 + 1 = 3.7 gives picture 3. Each try seeds once, hence three
    // calls.
    t.random.Queue({0.0f, 0.1f, 0.0f, 0.5f, 0.0f, 0.9f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 3));
    EXPECT_EQ(t.random.randomizeCalls, 3);
}

TEST_F(RotationTest, NoRepeatCycleEndsWhenEveryLivePictureWasShown) {
    MakeLibrary({2, 1});
    settings().NoRepeat = true;
    Library& library = t.program().library();
    library.FolderAt(1).Pictures[2].Deleted = -1; // deleted slots need no mark
    MarkShown(1, 1);
    MarkShown(2, 1);
    // One line for each slot, the deleted one included as 0. The file is written so that its
    // removal at the end of the cycle can be seen.
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 ", " 1 "}));
    // The first draw lands on the picture just shown: allowed in a new cycle.
    t.random.Queue({0.6f, 0.0f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(2, 1));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    EXPECT_FALSE(t.program().shownList().IsShown(1, 1));
    // Choosing {2, 1} as the next picture does not mark it, so the new cycle starts with no marks.
    EXPECT_FALSE(t.program().shownList().IsShown(2, 1));
}

TEST_F(RotationTest, NoRepeatCycleEndsWhateverADeletedFolderStillHolds) {
    MakeLibrary({1, 2});
    settings().NoRepeat = true;
    t.program().library().FolderAt(2).Deleted = -1; // its slots were never shown
    MarkShown(1, 1);
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 ", " 0 "}));
    t.random.Queue({0.0f, 0.0f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 1)) << "a new cycle may start with the picture just shown";
    // One seeding means the first draw was kept. Had the unshown slots of folder 2 counted, the
    // cycle would have gone on and {1, 1} would have been drawn again.
    EXPECT_EQ(t.random.randomizeCalls, 1);
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}

TEST_F(RotationTest, NoRepeatMayDrawAnUnshownDeletedSlot) {
    MakeLibrary({2});
    settings().NoRepeat = true;
    t.program().library().FolderAt(1).Pictures[2].Deleted = -1;
    // 0.9 x 2 + 1 = 2.8 gives slot 2. The draw rejects only what is marked as shown, so a deleted
    // slot without a mark is accepted.
    t.random.Queue({0.0f, 0.9f});
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(1, 2));
}

TEST_F(RotationTest, NoRepeatWithAnEmptyLibraryStops) {
    MakeLibrary({0});
    settings().NoRepeat = true;
    // A history left from earlier pictures, which has to go even though there is nothing to
    // choose.
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 "}));
    t.prompter.ExpectMessage(NoPicturesMessage());
    ChooseNextPicture(t.program());
    EXPECT_EQ(Next(), std::make_pair(0, 0));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}

TEST_F(RotationTest, HistoryHoldsLibrariesPastTheOldTableBounds) {
    MakeLibrary({});
    ShownList& shown = t.program().shownList();
    // The marks do not depend on the library, which is empty here, and asking about a folder or
    // picture never marked, even folder -1, answers false.
    shown.Mark(600, 20000, true);
    EXPECT_TRUE(shown.IsShown(600, 20000));
    EXPECT_FALSE(shown.IsShown(600, 19999));
    EXPECT_FALSE(shown.IsShown(601, 1));
    EXPECT_FALSE(shown.IsShown(-1, 1));
    shown.Clear();
    EXPECT_FALSE(shown.IsShown(600, 20000));
}

TEST_F(RotationTest, ThumbFilesOfTheTwoPositions) {
    MakeLibrary({1, 2});
    Positions& positions = t.program().positions();
    // The fields run current folder, current picture, next folder, next picture, so f2p2 is the
    // current one here.
    positions = Positions{2, 2, 1, 1};
    EXPECT_EQ(CurrentThumbFile(t.program()), QStringLiteral("f2p2.wdt"));
    EXPECT_EQ(NextThumbFile(t.program()), QStringLiteral("f1p1.wdt"));
    positions = Positions{0, 0, 1, 0};
    EXPECT_EQ(CurrentThumbFile(t.program()), QString());
    EXPECT_EQ(NextThumbFile(t.program()), QString());
    positions = Positions{1, 1, 3, 1};
    EXPECT_EQ(NextThumbFile(t.program()), QString()) << "outside the library: no picture";
}

TEST_F(RotationTest, CurrentThumbFileOutsideTheLibraryRecovers) {
    MakeLibrary({1});
    // Folder 1 has a single slot, so {1, 2} is outside the library. For the current position that
    // starts the fatal error recovery, while a next position outside only gives an empty name.
    t.program().positions() = Positions{1, 2, 1, 1};
    t.prompter.ExpectMessage(FatalErrorMessage());
    EXPECT_EQ(CurrentThumbFile(t.program()), QString());
    EXPECT_TRUE(t.end.Requested());
    EXPECT_EQ(t.program().positions().CurrentFolder, 0);
}

TEST_F(RotationTest, CurrentPositionValidity) {
    MakeLibrary({2, 0});
    struct Case {
        qint16 folder, picture;
        bool valid;
    };
    // Picture 0 is valid in a folder that exists, even an empty one, and so is {0, 0}. Not valid
    // are a picture past the last slot, as in {1, 3} and {2, 1}, and a folder past the last, as in
    // {3, 0}.
    for (const Case c : {Case{0, 0, true}, Case{1, 2, true}, Case{1, 3, false}, Case{2, 0, true},
                         Case{2, 1, false}, Case{3, 0, false}}) {
        SetCurrent(c.folder, c.picture);
        EXPECT_EQ(CurrentPositionValid(t.program()), c.valid) << c.folder << "," << c.picture;
    }
}

TEST_F(RotationTest, FatalErrorRecoverySavesAndAsksForTheEnd) {
    MakeLibrary({1});
    settings().ShowInOrder = true;
    SetCurrent(1, 1);
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 "}));
    int endings = 0;
    // The ending runs while the recovery is still at work, so the check inside sees the files as
    // they are at the moment the end is asked for.
    t.end.SetEnding([&] {
        ++endings;
        EXPECT_FALSE(t.HomeFileExists(files::ShownList)) << "asked for once all is saved";
    });
    t.prompter.ExpectMessage(FatalErrorMessage());
    FatalErrorRecovery(t.program());
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(t.end.Requested());
    EXPECT_EQ(t.ReadHomeFile(files::Library),
              CrLfLines({"1", "1", "1", "/p/f1p1.jpg", " 0 ", " 1 ", ""}));
    // Splitting at '\n' leaves the '\r' of each CR LF on its line, which is why the expected texts
    // end in it.
    const QList<QByteArray> settingsLines = t.ReadHomeFile(files::Settings).split('\n');
    ASSERT_GE(settingsLines.size(), 2);
    EXPECT_EQ(settingsLines[0], QByteArray(" 0 \r"));
    EXPECT_EQ(settingsLines[1], QByteArray(" 0 \r"));
    EXPECT_EQ(Next(), std::make_pair(1, 1)) << "the next picture was chosen again";
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}
