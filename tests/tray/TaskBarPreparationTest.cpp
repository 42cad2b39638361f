/*
 * Checks that the agent makes the next wallpaper ahead of time on a worker, and that a change uses
 * it as long as it still fits the picture. The tests start the agent on a home of one-coloured
 * pictures, wait for the prepared bitmap to appear, change the wallpaper by a double click on the
 * tray icon and then look at the wallpaper file. Its colour tells which picture was used, and its
 * inode tells whether the prepared file was moved into place. The change at start-up is switched
 * off, so the first preparation is still unused when the double click comes.
 */
#include "engine/MonitorSettings.h"
#include "support/Waiting.h"
#include "tray/AgentFixture.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace murivista::test {
namespace {

// The next wallpaper as the agent made it ahead, beside the bitmap.
class PreparationTest : public AgentFixture {
protected:
    QString Prepared() const { return t.HomeFile(QStringLiteral("murivista.next.bmp")); }

    // Waits for the worker; the file's identity, which a rename keeps.
    ino_t WaitForPrepared() const {
        // Polled, since the worker finishes in its own time. The stat that succeeds leaves the
        // inode here.
        struct stat file {};
        if (!WaitUntil(
                [&] { return ::stat(QFile::encodeName(Prepared()).constData(), &file) == 0; })) {
            // Not an ASSERT: the fatal assertions return without a value, which does not compile
            // in a function that returns one.
            ADD_FAILURE() << "nothing was prepared";
            return 0;
        }
        return file.st_ino;
    }
    ino_t WallpaperIdentity() const {
        // Zeroed first, so that a missing wallpaper gives the identity 0 and not a chance value.
        struct stat file {};
        ::stat(QFile::encodeName(t.HomeFile(files::Wallpaper)).constData(), &file);
        return file.st_ino;
    }
    // One pixel is enough, as the pictures are filled with a single colour. A file that cannot be
    // loaded gives an invalid colour, which equals none of the expected ones.
    QColor WallpaperColour() const { return QImage(t.HomeFile(files::Wallpaper)).pixelColor(1, 1); }
    // Writes the picture anew, dated a moment later as a copy over it would
    // be (the file system's clock may be too coarse to tell otherwise).
    void Repaint(const QString& path, const QColor& colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path));
        const std::filesystem::path file(QFile::encodeName(path).toStdString());
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                                   std::chrono::seconds(2));
    }
};

TEST_F(PreparationTest, TheNextChangeUsesWhatWasMadeAheadUnlessItsFileChanged) {
    PrepareHome({Qt::red, Qt::green, Qt::blue}, [](Settings& s) { s.ChangeOnStartup = false; });
    ASSERT_TRUE(agent.StartUp());
    const ino_t madeAtStart = WaitForPrepared();
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(WallpaperIdentity(), madeAtStart) << "the prepared bitmap was moved into place";
    EXPECT_EQ(WallpaperColour(), QColor(Qt::red));

    // Green is made next; its file is replaced before the change.
    const ino_t green = WaitForPrepared();
    // The green bitmap is already finished here, so it is out of date by the time of the change,
    // which has to go back to the picture's file.
    Repaint(PictureAt(1, 2).Path, Qt::yellow);
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_NE(WallpaperIdentity(), green);
    EXPECT_EQ(WallpaperColour(), QColor(Qt::yellow));
    EXPECT_EQ(t.desktop.calls.size(), 2);
    EXPECT_TRUE(t.prompter.Messages().isEmpty());

    // Blue, made next, is kept for the next start. (The bitmap green was
    // made into is still there until blue's replaces it.)
    ASSERT_TRUE(WaitUntil([&] { return QImage(Prepared()).pixelColor(1, 1) == QColor(Qt::blue); }))
        << "blue was not prepared";
    agent.mnuExit_Click();
    EXPECT_EQ(QImage(Prepared()).pixelColor(1, 1), QColor(Qt::blue)) << "the unloading keeps it";
    EXPECT_TRUE(t.HomeFileExists(QStringLiteral("murivista.next.txt")));
}

TEST_F(PreparationTest, TheDesktopIsToldBeforeTheHistoryAndSettingsAreWritten) {
    const QVector<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    PrepareHome(colours, [](Settings& s) {
        s.ChangeOnStartup = false;
        s.NoRepeat = true;
    });
    ASSERT_TRUE(agent.StartUp());
    // The four pairings of how the desktop gets the picture and when the bitmap was made; the
    // order of the writes is checked for each.
    const struct {
        const char* what;
        bool readsFile;
        bool madeAhead;
    } cases[] = {
        {"shown from memory, made ahead", false, true},
        {"read from the file, made ahead", true, true},
        {"shown from memory, made at the change", false, false},
        {"read from the file, made at the change", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.desktop.readsBitmapFile = c.readsFile;
        Positions& positions = program().positions();
        ino_t madeAhead = 0;
        if (c.madeAhead) {
            madeAhead = WaitForPrepared();
        } else {
            // Steps past the prepared picture, so that the bitmap made ahead does not fit and one
            // must be made at the change. The remainder wraps the slot within the four pictures: 3
            // gives 3 % 4 + 1 = 4, and 4 gives 4 % 4 + 1 = 1.
            positions.NextPicture = qint16(positions.NextPicture % colours.size() + 1);
        }
        // Copied before the change, which moves NextPicture on.
        const qint16 shown = positions.NextPicture;
        // With all marks cleared, the mark found afterwards can only come from this change.
        for (qint16 slot = 1; slot <= colours.size(); ++slot) {
            program().shownList().Mark(1, slot, false);
        }
        // Both files are left over from the case before; once they are gone, their presence during
        // the desktop's call shows that this change wrote them first.
        QFile::remove(t.HomeFile(files::ShownList));
        QFile::remove(t.HomeFile(files::Wallpaper));
        const QByteArray settingsBefore = t.ReadHomeFile(files::Settings);
        // Each flag starts as the opposite of what is expected below, so the case fails if the
        // desktop is not called at all.
        bool historyAtShow = true, settingsUnchangedAtShow = false, bitmapAtShow = !c.readsFile;
        t.desktop.onCall = [&] {
            historyAtShow = t.HomeFileExists(files::ShownList);
            settingsUnchangedAtShow = t.ReadHomeFile(files::Settings) == settingsBefore;
            bitmapAtShow = t.HomeFileExists(files::Wallpaper);
        };
        agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
        // The callback refers to locals of this round, so it is removed before they go out of
        // scope.
        t.desktop.onCall = nullptr;
        EXPECT_FALSE(historyAtShow);
        EXPECT_TRUE(settingsUnchangedAtShow);
        EXPECT_EQ(bitmapAtShow, c.readsFile) << "in place first only where the desktop reads it";
        // All of it written once the change has returned.
        EXPECT_TRUE(t.HomeFileExists(files::ShownList));
        EXPECT_TRUE(program().shownList().IsShown(1, shown));
        EXPECT_EQ(SettingsLine(2), QStringLiteral(" %1 ").arg(shown));
        EXPECT_EQ(WallpaperColour(), colours[shown - 1]);
        // Compares two truths: the inode must match if the bitmap was made ahead and must differ
        // if not. In the second case madeAhead is still 0, which stands for no file.
        EXPECT_EQ(WallpaperIdentity() == madeAhead, c.madeAhead);
    }
    EXPECT_EQ(t.desktop.calls.size(), 4);
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

TEST_F(PreparationTest, TheWorkerSeesNoLaterChangeOfTheLibrary) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
    ASSERT_TRUE(agent.StartUp());
    // While the next picture is being made, the library entry changes (as
    // the library window may change it) on this thread.
    const QString blue = t.HomeFile(QStringLiteral("pictures/blue.png"));
    Repaint(blue, Qt::blue);
    // Only the entry's path changes; the red picture stays on the disk, so the worker can still
    // read it.
    PictureAt(1, 1).Path = blue;
    WaitForPrepared();
    EXPECT_EQ(QImage(Prepared()).pixelColor(1, 1), QColor(Qt::red))
        << "made from the values handed over, not from the library";
    // The prepared red bitmap no longer fits the entry, so the change makes the wallpaper from the
    // blue file.
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(WallpaperColour(), QColor(Qt::blue));
}

TEST_F(PreparationTest, AChangeOnThreeMonitorsTakesEveryPictureMadeAheadForIt) {
    const QRect wide(0, 0, 500, 300);
    const QRect tall(500, 0, 300, 500);
    const QRect other(800, 0, 400, 250);
    t.screen.size = wide.size();
    t.screen.monitors = {wide, tall, other};
    t.desktop.placesPerMonitor = true;
    // Written before the start-up, so that the first preparation already works with one picture
    // per monitor.
    ASSERT_TRUE(WriteMonitorSettings(t.program().Home(), {MonitorMode::OwnPicture, false}).ok);
    PrepareHome({Qt::red, Qt::green, Qt::blue, Qt::yellow},
                [](Settings& s) { s.ChangeOnStartup = false; });
    ASSERT_TRUE(agent.StartUp());
    const MonitorPreparer& ahead = agent.prepared().monitors();
    ASSERT_TRUE(WaitUntil([&] { return ahead.AllMade(); })) << "nothing was made ahead";
    const QVector<WallpaperOrder> made = ahead.Orders();
    // Two orders for three monitors: the first monitor's picture goes into the prepared bitmap
    // file, while pictures 2 and 3 are held here at the sizes of the second and third monitors,
    // 300 by 500 and 400 by 250.
    EXPECT_EQ(made, (QVector<WallpaperOrder>{
                        {PictureAt(1, 2).Path, PictureAt(1, 2).Style, 1, tall.size()},
                        {PictureAt(1, 3).Path, PictureAt(1, 3).Style, 1, other.size()}}));
    // Optional, to tell an empty list of orders from a desktop that was not called.
    std::optional<QVector<WallpaperOrder>> inHand;
    t.desktop.onCall = [&] { inHand = ahead.Orders(); };
    const ino_t first = WaitForPrepared();
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    ASSERT_TRUE(inHand.has_value()) << "the desktop was not told";
    EXPECT_TRUE(inHand->isEmpty()) << "all were taken by the time the desktop was told";
    EXPECT_EQ(WallpaperIdentity(), first) << "and the first monitor's bitmap too";
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

} // namespace
} // namespace murivista::test
