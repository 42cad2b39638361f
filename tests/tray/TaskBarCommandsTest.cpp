/*
 * Tests the commands that steer the running agent beyond a plain change: going back, pausing,
 * showing a given file and telling what is shown. A command that works returns nothing, and one
 * that is refused returns the reason as text; the same reason goes out as the reply when the
 * command comes in as a request. The tests follow the history of shown pictures next to the
 * library's own position, since the two can part when the user goes back or sets a picture. They
 * also check that a refused command leaves the desktop and the position alone.
 */
#include "engine/Rotation.h"
#include "platform/Trim.h"
#include "tray/AgentFixture.h"

#include <QDialog>
#include <QTimer>

namespace murivista::test {
namespace {

class CommandsTest : public AgentFixture {
protected:
    qint16 Current() { return t.program().positions().CurrentPicture; }

    // The style value the last change wrote for the desktop.
    QString LastStyleWritten() const {
        // Searches from the newest write backwards, because other values are recorded in the same
        // list. Without such a write the result is an empty string, which matches no style.
        for (auto it = t.desktop.writes.rbegin(); it != t.desktop.writes.rend(); ++it) {
            if (it->valueName == QLatin1String("WallpaperStyle")) {
                return it->text;
            }
        }
        return {};
    }

    // Stored paths can have spaces around them, while the agent reports them trimmed; without this
    // the comparisons could fail on spaces alone.
    QString PathOf(qint16 slot) { return TrimSpaces(PictureAt(1, slot).Path); }
};

// Random order, no repeats: the history, not a new draw, says where back
// and forward lead, and only shown pictures are marked.
TEST_F(CommandsTest, PreviousTwiceThenChangeTwiceLandsWhereTheHistorySays) {
    StartWithTwoPictures([](Settings& s) {
        s.ShowInOrder = false;
        s.NoRepeat = true;
    });
    AddPicture(1, Qt::blue);
    AddPicture(1, Qt::yellow);
    AddPicture(1, Qt::cyan);
    // The next picture was chosen at the start, when there were only two. Choosing again lets the
    // three added ones take part in the draw.
    ChooseNextPicture(program());
    QVector<qint16> shown;
    for (int i = 0; i < 3; ++i) {
        agent.mnuChangeTo_Click();
        shown.append(Current());
    }
    // Collects the marked slots in rising order, so the shown pictures are sorted before the two
    // are compared.
    const auto shownMarks = [&] {
        QVector<qint16> marked;
        for (qint16 slot = 1; slot <= 5; ++slot) {
            if (program().shownList().IsShown(1, slot)) {
                marked.append(slot);
            }
        }
        return marked;
    };
    QVector<qint16> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(shownMarks(), sorted);

    EXPECT_EQ(agent.PreviousWallpaper(), std::nullopt);
    EXPECT_EQ(Current(), shown[1]);
    EXPECT_EQ(agent.NextPicturePath(), PathOf(shown[2])) << "the next is the one after";
    EXPECT_EQ(agent.PreviousWallpaper(), std::nullopt);
    EXPECT_EQ(Current(), shown[0]);
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" %1 ").arg(shown[0]));
    // The history is at its oldest picture, so there is nothing to go back to: the reason comes
    // back and the current picture stays.
    const std::optional<QString> atTheStart = agent.PreviousWallpaper();
    ASSERT_TRUE(atTheStart);
    EXPECT_FALSE(atTheStart->isEmpty());
    EXPECT_EQ(Current(), shown[0]);

    agent.mnuChangeTo_Click();
    EXPECT_EQ(Current(), shown[1]);
    agent.mnuChangeTo_Click();
    EXPECT_EQ(Current(), shown[2]);
    EXPECT_EQ(shownMarks(), sorted) << "going back and forth marks nothing new";
    // Three draws, two steps back and two forward. The refused step back adds no call.
    EXPECT_EQ(t.desktop.calls.size(), 7);

    // Past the end of the history, a new draw: one not shown yet.
    agent.mnuChangeTo_Click();
    // Three of the five pictures have been shown, so the draw must give one of the other two and
    // mark it as the fourth.
    EXPECT_FALSE(shown.contains(Current())) << Current();
    EXPECT_EQ(shownMarks().size(), 4);
}

// The pictures ahead are forgotten when something else is shown, and the
// history follows pictures by name when the library is renumbered.
TEST_F(CommandsTest, AChangeElsewhereDropsThePicturesAhead) {
    StartWithTwoPictures();
    AddPicture(1, Qt::blue);
    agent.mnuChangeTo_Click(); // 1
    agent.mnuChangeTo_Click(); // 2
    agent.mnuChangeTo_Click(); // 3
    ASSERT_EQ(agent.PreviousWallpaper(), std::nullopt);
    ASSERT_EQ(Current(), 2);
    // The history was 1, 2, 3 with the agent back at 2. Setting 1 drops the 3 ahead and makes it
    // 1, 2, 1, so one step back gives 2 and one forward gives 1.
    ASSERT_EQ(agent.SetWallpaper(PathOf(1)), std::nullopt);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(program().positions().NextPicture, 2) << "in library order again";
    ASSERT_EQ(agent.PreviousWallpaper(), std::nullopt);
    EXPECT_EQ(Current(), 2) << "back to the picture the set covered";
    agent.mnuChangeTo_Click();
    EXPECT_EQ(Current(), 1) << "forward to the set picture, not to 3";

    // Picture 2 leaves the library: back skips it. (Library order shows
    // its slot all the same, but the history keeps only live pictures.)
    PictureAt(1, 2).Deleted = -1;
    agent.mnuChangeTo_Click();
    ASSERT_EQ(agent.PreviousWallpaper(), std::nullopt);
    EXPECT_EQ(Current(), 1);
}

TEST_F(CommandsTest, PauseStopsTheTimedChangesWithoutTouchingTheInterval) {
    StartWithTwoPictures([](Settings& s) {
        s.ChangeOnTimer = true;
        s.ChangeInterval = 1;
    });
    // Kept as bytes to show that pausing writes nothing to the settings file.
    const QByteArray settingsBefore = t.ReadHomeFile(files::Settings);
    QAction* pauseItem = Item(9);
    // An interval of one minute is due at 60 ticks. These are the first 30, the 120 during the
    // pause do not count, and the 30 after it make the change.
    for (int i = 0; i < 30; ++i) {
        agent.Timer1_Timer();
    }
    pauseItem->trigger();
    EXPECT_TRUE(agent.Paused());
    EXPECT_TRUE(pauseItem->isChecked());
    for (int i = 0; i < 120; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().flags().TickCount, 30) << "the count waits";
    EXPECT_EQ(t.ReadHomeFile(files::Settings), settingsBefore);
    EXPECT_EQ(program().settings().ChangeInterval, 1);

    agent.SetPaused(false);
    EXPECT_FALSE(pauseItem->isChecked());
    for (int i = 0; i < 30; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_EQ(t.desktop.calls.size(), 1) << "the minute completes after the pause";
}

TEST_F(CommandsTest, SetShowsALibraryPictureInItsStyleAndAnyOtherInTheAutomaticOne) {
    StartWithTwoPictures([](Settings& s) {
        s.AutoStyle = true;
        // The sizes that the automatic style goes by. The picture of 300 by 200 made below is
        // larger in both directions and so gets stretched.
        s.StretchX = 100;
        s.StretchY = 100;
    });
    PictureAt(1, 2).Style = qint16(WallpaperStyle::Tiled);
    ASSERT_EQ(agent.SetWallpaper(PathOf(2)), std::nullopt);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(LastStyleWritten(), QStringLiteral("1"));
    EXPECT_EQ(agent.CurrentDescription(), PathOf(2) + QStringLiteral("\nHoliday\nTiled On Screen"));

    // A large picture outside the library: stretched, as an import would
    // make it, and not added.
    const QString outside = t.HomeFile(QStringLiteral("elsewhere/large.png"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    QImage large(300, 200, QImage::Format_RGB32);
    large.fill(Qt::magenta);
    ASSERT_TRUE(large.save(outside));
    // Compared after the file is shown, to prove that showing it does not add it to the library.
    const int picturesBefore = program().library().CountPictures();
    ASSERT_EQ(agent.SetWallpaper(outside), std::nullopt);
    // The stretching is done in the wallpaper file itself: it has the screen's size and not the
    // 300 by 200 of the source.
    EXPECT_EQ(QImage(t.HomeFile(files::Wallpaper)).size(), t.screen.size) << "stretched";
    EXPECT_EQ(program().library().CountPictures(), picturesBefore);
    EXPECT_EQ(Current(), 2) << "the position stays";
    // The same three lines as for a library picture, with the middle one empty, as the file has no
    // library entry.
    EXPECT_EQ(agent.CurrentDescription(), outside + QStringLiteral("\n\nStretched To Fit"));
    EXPECT_EQ(agent.CurrentPicturePath(), outside);
    EXPECT_EQ(t.desktop.calls.size(), 2);

    // What cannot be shown is refused with the reason, and nothing changes.
    const QString text = t.HomeFile(QStringLiteral("elsewhere/notes.png"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture at all");
    notes.close();
    // Three ways to fail: a file that is no image in spite of its ending, a file that does not
    // exist, and a directory. Each reason must name the path that was given.
    for (const QString& bad : {text, t.HomeFile(QStringLiteral("missing.png")),
                               t.HomeFile(QStringLiteral("elsewhere"))}) {
        const std::optional<QString> refusal = agent.SetWallpaper(bad);
        ASSERT_TRUE(refusal) << bad.toStdString();
        EXPECT_TRUE(refusal->contains(bad)) << refusal->toStdString();
    }
    EXPECT_EQ(t.desktop.calls.size(), 2);
    // The refused files have not replaced the outside picture as the one reported as shown.
    EXPECT_EQ(agent.CurrentPicturePath(), outside);

    // The next change goes on from the library's position.
    agent.mnuChangeTo_Click();
    // The position was still 2, the last picture in library order, so the next change wraps around
    // to 1.
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(agent.CurrentPicturePath(), PathOf(1));
}

// One rule for every way to change: refused exactly where the icon's own
// change is, with the reason.
TEST_F(CommandsTest, EveryChangeIsRefusedWhereTheIconsIs) {
    StartWithTwoPictures();
    agent.mnuChangeTo_Click();
    agent.mnuChangeTo_Click();
    const qint16 before = Current();
    const int callsBefore = int(t.desktop.calls.size());
    // Each entry brings its state about, runs the check inside it and undoes it again, so the next
    // state starts clean.
    struct State {
        const char* name;
        std::function<void(const std::function<void()>&)> during;
        const char* reason;
    };
    const State states[] = {
        {"library window open",
         [&](const std::function<void()>& check) {
             program().flags().InTray = false;
             check();
             program().flags().InTray = true;
         },
         "library window"},
        {"modal dialog",
         [&](const std::function<void()>& check) {
             QDialog dialog;
             // exec() does not return until the dialog closes, so the check is queued to run
             // inside the dialog's own event loop. The rejection after it ends the loop.
             QTimer::singleShot(0, &dialog, [&] {
                 check();
                 dialog.reject();
             });
             dialog.exec();
         },
         "dialog"},
    };
    for (const State& state : states) {
        state.during([&] {
            // A failed assertion leaves only this lambda, so the state around it is still undone
            // and the dialog still closes.
            const std::optional<QString> why = agent.WhyChangeRefused();
            ASSERT_TRUE(why) << state.name;
            EXPECT_TRUE(why->contains(QLatin1String(state.reason))) << why->toStdString();
            // The double click gives no reply, so its refusal shows only in the position and the
            // call count compared after the state has ended.
            agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
            for (const AgentRequest request :
                 {AgentRequest::ChangeWallpaper, AgentRequest::PreviousWallpaper,
                  AgentRequest::SetWallpaper}) {
                std::optional<AgentReply> reply;
                // The path is one that could be shown, so a refusal can only come from the state.
                // The callback has to run before Request returns, or the optional stays empty.
                agent.Request({request, PathOf(1)},
                              [&](const AgentReply& given) { reply = given; });
                ASSERT_TRUE(reply) << "refused at once";
                EXPECT_EQ(reply->answer, AgentAnswer::Refused) << state.name;
                EXPECT_EQ(reply->text, *why);
            }
            // What changes nothing is still answered.
            std::optional<AgentReply> current;
            agent.Request({AgentRequest::Current, {}},
                          [&](const AgentReply& given) { current = given; });
            ASSERT_TRUE(current);
            EXPECT_EQ(current->answer, AgentAnswer::Accepted) << state.name;
        });
        // A change that was only put off instead of refused would run here and show in the two
        // checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(Current(), before) << state.name;
        EXPECT_EQ(t.desktop.calls.size(), callsBefore) << state.name;
    }
    // With both states over, changes are allowed again, so neither left anything behind.
    EXPECT_EQ(agent.WhyChangeRefused(), std::nullopt);
}

TEST_F(CommandsTest, CurrentIsRefusedWhenNoPictureIsShown) {
    StartWithTwoPictures();
    std::optional<AgentReply> reply;
    agent.Request({AgentRequest::Current, {}}, [&](const AgentReply& given) { reply = given; });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->answer, AgentAnswer::Refused);
    agent.mnuChangeTo_Click();
    // The reply still holds the refusal from before, so the checks pass only if this request
    // answers anew.
    agent.Request({AgentRequest::Current, {}}, [&](const AgentReply& given) { reply = given; });
    EXPECT_EQ(reply->answer, AgentAnswer::Accepted);
    EXPECT_EQ(reply->text, PathOf(1) + QStringLiteral("\nHoliday\nCentred On Screen"));
}

} // namespace
} // namespace murivista::test
