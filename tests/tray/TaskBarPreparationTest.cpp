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
        struct stat file {};
        if (!WaitUntil(
                [&] { return ::stat(QFile::encodeName(Prepared()).constData(), &file) == 0; })) {
            ADD_FAILURE() << "nothing was prepared";
            return 0;
        }
        return file.st_ino;
    }
    ino_t WallpaperIdentity() const {
        struct stat file {};
        ::stat(QFile::encodeName(t.HomeFile(files::Wallpaper)).constData(), &file);
        return file.st_ino;
    }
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

TEST_F(PreparationTest, TheWorkerSeesNoLaterChangeOfTheLibrary) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
    ASSERT_TRUE(agent.StartUp());
    // While the next picture is being made, the library entry changes (as
    // the library window may change it) on this thread.
    const QString blue = t.HomeFile(QStringLiteral("pictures/blue.png"));
    Repaint(blue, Qt::blue);
    PictureAt(1, 1).Path = blue;
    WaitForPrepared();
    EXPECT_EQ(QImage(Prepared()).pixelColor(1, 1), QColor(Qt::red))
        << "made from the values handed over, not from the library";
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(WallpaperColour(), QColor(Qt::blue));
}

} // namespace
} // namespace murivista::test
