#include "render/ThumbnailCache.h"
#include "window/WindowFixture.h"

#include <QTest>

namespace murivista::test {
namespace {

// Thumbnails of a wrong colour, so that a remade one shows.
const QVector<FolderSpec> FourPictures = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red}, {QStringLiteral("sea.png"), Qt::blue}}},
    {QStringLiteral("Nature"),
     {{QStringLiteral("tree.png"), Qt::green}, {QStringLiteral("leaf.png"), Qt::yellow}}},
};

class RedrawTest : public WindowFixture {
protected:
    // Call this before Open, so that the window starts out with the black files.
    void PrepareWithStaleThumbnails() {
        PrepareHome(FourPictures);
        for (const char* name : {"beach", "sea", "tree", "leaf"}) {
            QImage stale(32, 32, QImage::Format_RGB32);
            stale.fill(Qt::black);
            // The format is named because Qt cannot tell it from the ending .wdt.
            ASSERT_TRUE(stale.save(ThumbnailFile(name), "BMP"));
        }
        // No picture belongs to this file, so it goes away just when the folder is cleared, not
        // when thumbnails are merely overwritten.
        t.WriteHomeFile(QStringLiteral("thumbnails/stray.wdt"), "left from an old picture");
    }

    QString ThumbnailFile(const char* name) {
        return ThumbnailFilePath(t.program().Home(), QString::fromLatin1(name) + ".wdt");
    }

    QColor ThumbnailColour(const char* name) { return ImageColour(QImage(ThumbnailFile(name))); }

    // A pump hook that does `act` once, at the first turn of the event loop
    // after the first picture was made (the progress bar has moved on); the
    // turns while a worker makes a picture come before.
    static std::function<void(int)> AfterFirstPicture(Frmmain& window, std::function<void()> act) {
        return [&window, act = std::move(act), done = false](int) mutable {
            if (!done && Progress(window) > 0) {
                done = true;
                act();
            }
        };
    }

    QColor NoThumbnailColour() {
        return ImageColour(FixedPictureImage(program().Home(), FixedPicture::NoThumbnail));
    }
};

TEST_F(RedrawTest, RemakesEveryThumbnailAndShowsTheTreeAgain) {
    PrepareWithStaleThumbnails();
    Frmmain& window = Open();
    window.ClickNode(3); // sea.png
    MenuItem(window, QStringLiteral("ReThumb"))->trigger();
    EXPECT_EQ(ThumbnailColour("beach"), QColor(Qt::red));
    EXPECT_EQ(ThumbnailColour("leaf"), QColor(Qt::yellow));
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("thumbnails/stray.wdt")));
    // The tree shows the new thumbnails, the selection is kept, the pane
    // is empty and everything is back.
    EXPECT_EQ(NodeColour(window, 3), QColor(Qt::blue));
    EXPECT_EQ(window.tree().SelectedNode()->key, QStringLiteral("sea.png"));
    EXPECT_TRUE(window.pane().Details().isEmpty());
    EXPECT_FALSE(window.pane().Image1().HasBitmap());
    EXPECT_FALSE(CancelButton(window).isVisible());
    EXPECT_FALSE(CancelButton(window).isEnabled());
    EXPECT_EQ(Progress(window), 0);
    EXPECT_EQ(StatusText(window), QStringLiteral("4 Images In 2 Folders."));
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_TRUE(window.tree().isEnabled());
}

TEST_F(RedrawTest, CancelStopsAfterThePictureBeingMadeAndCloseWaitsForTheEnd) {
    PrepareWithStaleThumbnails();
    Frmmain& window = Open();
    bool closedWhileBusy = true;
    bool cancelShown = false;
    int progress = 0;
    t.pump.onCall = AfterFirstPicture(window, [&] {
        cancelShown = CancelButton(window).isVisible() && CancelButton(window).isEnabled();
        progress = Progress(window);
        closedWhileBusy = host.Close();
        window.Cancel_Click();
        EXPECT_FALSE(CancelButton(window).isVisible());
    });
    window.Toolbar1_ButtonClick(QStringLiteral("RedrawThumbs"));
    t.pump.onCall = nullptr;
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(progress, 25);
    EXPECT_FALSE(closedWhileBusy);
    EXPECT_TRUE(host.IsOpen());
    // One picture was made; the others keep no thumbnail and show NIF.DAT.
    EXPECT_EQ(ThumbnailColour("beach"), QColor(Qt::red));
    EXPECT_FALSE(QFile::exists(ThumbnailFile("sea")));
    EXPECT_FALSE(QFile::exists(ThumbnailFile("tree")));
    EXPECT_EQ(NodeColour(window, 2), QColor(Qt::red));
    EXPECT_EQ(NodeColour(window, 3), NoThumbnailColour());
    EXPECT_FALSE(program().flags().CancelRequested);
    EXPECT_FALSE(CancelButton(window).isVisible());
    EXPECT_EQ(Progress(window), 0);
    EXPECT_TRUE(MenuNamed(window, QStringLiteral("mnuView"))->menuAction()->isEnabled());
    EXPECT_TRUE(host.Close());
}

// At logout during Redraw All Thumbnails: it stops after the picture being
// made, as at Cancel, and then the window closes and the agent unloads.
TEST_F(RedrawTest, TheSessionsEndCancelsItAndTheProgramEndsOnceItStops) {
    PrepareWithStaleThumbnails();
    ASSERT_TRUE(agent.StartUp()); // an end waits for the start-up
    Frmmain& window = Open();
    t.pump.onCall = AfterFirstPicture(window, [&] { agent.SessionEnding(); });
    window.Toolbar1_ButtonClick(QStringLiteral("RedrawThumbs"));
    t.pump.onCall = nullptr;
    EXPECT_EQ(ThumbnailColour("beach"), QColor(Qt::red));
    EXPECT_FALSE(QFile::exists(ThumbnailFile("sea")));
    EXPECT_FALSE(QFile::exists(ThumbnailFile("tree")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.IsOpen(); })) << "the window stayed open";
    EXPECT_TRUE(t.HomeFileExists(files::ShownList)) << "the agent unloaded";
    EXPECT_EQ(library().FolderCount(), 0);
}

TEST_F(RedrawTest, EscapePressesCancelOnlyWhileItIsShown) {
    PrepareWithStaleThumbnails();
    Frmmain& window = Open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(program().flags().CancelRequested);

    t.pump.onCall = AfterFirstPicture(window, [&] { QTest::keyClick(&window, Qt::Key_Escape); });
    window.ReThumb_Click();
    t.pump.onCall = nullptr;
    EXPECT_TRUE(QFile::exists(ThumbnailFile("beach")));
    EXPECT_FALSE(QFile::exists(ThumbnailFile("sea")));
}

TEST_F(RedrawTest, APictureThatCannotBeReadKeepsNoThumbnail) {
    PrepareWithStaleThumbnails();
    // The file is spoilt after PrepareHome, so the library still lists the picture. The run passes
    // over it and goes on, as tree.png, which comes later, shows.
    t.WriteHomeFile(QStringLiteral("pictures/sea.png"), "not a picture");
    Frmmain& window = Open();
    window.ReThumb_Click();
    EXPECT_FALSE(QFile::exists(ThumbnailFile("sea")));
    EXPECT_EQ(ThumbnailColour("tree"), QColor(Qt::green));
    EXPECT_EQ(NodeColour(window, 3), NoThumbnailColour());
    EXPECT_FALSE(program().flags().Busy);
}

} // namespace
} // namespace murivista::test
