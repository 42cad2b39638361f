#include "platform/imaging/LoadPicture.h"
#include "platform/widgets/ImagingView.h"
#include "render/ThumbnailCache.h"
#include "support/ScopedVariable.h"
#include "window/SharpPictureChecks.h"
#include "window/WindowFixture.h"

#include <QTemporaryDir>

namespace murivista::test {
namespace {

// On a screen of one device pixel per point the menu's previews and the
// details pane's thumbnail box show the stored pictures themselves, even
// once every picture worker is done: nothing is made sharper there.
class UnscaledPreviewsTest : public WindowFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(application.devicePixelRatio(), 1.0);
        // The picture is striped, its stored thumbnail plain grey: what a
        // sharper one would be made of shows at once.
        PrepareHome({{QStringLiteral("Lines"),
                      {{QStringLiteral("stripes.png"), Qt::gray},
                       {QStringLiteral("bare.png"), Qt::red, {64, 48}, false}}}});
        ASSERT_TRUE(Stripes().save(PicturePath(QStringLiteral("stripes.png")), "PNG"));
    }

    QImage Stored() {
        return LoadOwnPicture(ThumbnailFilePath(
            program().Home(),
            Picture::FromPath(PicturePath(QStringLiteral("stripes.png")), 1).ThumbFile));
    }
    QImage Shipped() { return FixedPictureImage(program().Home(), FixedPicture::NoThumbnail); }

    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

    static QImage ThumbnailBox(Frmmain& window) {
        return Control<ImagingView>(window, QStringLiteral("Picture2"))
            ->grab()
            .toImage()
            .copy(0, 0, 32, 32);
    }

    QTemporaryDir cache;
    ScopedVariable cacheHome{"XDG_CACHE_HOME", cache.path().toUtf8()};
};

TEST_F(UnscaledPreviewsTest, TheMenusPreviewsAreTheStoredPictures) {
    ASSERT_TRUE(LoadLibrary(program()));
    settings().ShowInTrayMenu = true;
    program().positions() = Positions{1, 1, 1, 2};
    agent.LoadIntoMenu();
    AllRequestsAnswered();

    QPixmap shown[2];
    for (int i : {0, 1}) {
        const QAction* item = agent.mnuSystemTray().findChild<QAction*>(
            QString::fromLatin1(i == 0 ? "CurPic1" : "NextPic1"));
        ASSERT_NE(item, nullptr);
        shown[i] = item->icon().pixmap(32);
    }
    EXPECT_EQ(shown[0].devicePixelRatio(), 1.0);
    EXPECT_EQ(Rgb(shown[0].toImage()), Rgb(Stored()));
    EXPECT_EQ(shown[1].devicePixelRatio(), 1.0);
    EXPECT_EQ(shown[1].toImage(), QPixmap::fromImage(Shipped()).toImage());
}

TEST_F(UnscaledPreviewsTest, TheDetailsPanesThumbnailIsTheStoredPicture) {
    for (const bool loadThumbnails : {true, false}) {
        SCOPED_TRACE(loadThumbnails ? "from the tree's list" : "from the file");
        settings().LoadThumbnails = loadThumbnails;
        Frmmain& window = Open();
        window.ClickNode(2);
        AllRequestsAnswered();
        EXPECT_EQ(Rgb(ThumbnailBox(window)), Rgb(Stored()));

        window.ClickNode(3);
        const QImage shown = ThumbnailBox(window);
        EXPECT_EQ(Rgb(shown), Rgb(Over(Shipped(), shown.pixelColor(0, 0))));
        ASSERT_TRUE(host.Close());
    }
}

} // namespace
} // namespace murivista::test
