#include "platform/widgets/ImagingView.h"
#include "render/ThumbnailCache.h"
#include "support/ScopedVariable.h"
#include "window/ScaledScreen.h"
#include "window/SharpPictureChecks.h"
#include "window/WindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace murivista::test {
namespace {

// The menu's previews and the details pane's thumbnail box on a screen of
// two device pixels per point.
class SharpPreviewsTest : public WindowFixture {
protected:
    // stripes.png has a plain grey thumbnail, bare.png none, and broken.png
    // a thumbnail file that does not read.
    void PrepareStripes() {
        ASSERT_TRUE(kScaledScreen);
        PrepareHome({{QStringLiteral("Lines"),
                      {{QStringLiteral("stripes.png"), Qt::gray},
                       {QStringLiteral("bare.png"), Qt::red, {64, 48}, false},
                       {QStringLiteral("broken.png"), Qt::blue}}}});
        for (const char* name : {"stripes.png", "broken.png"}) {
            ASSERT_TRUE(Stripes().save(PicturePath(QString::fromLatin1(name)), "PNG"));
        }
        QFile broken(ThumbnailFilePath(program().Home(),
                                       Picture::FromPath(PicturePath("broken.png"), 3).ThumbFile));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(broken.write("not a bitmap"), 12);
    }

    QImage Shipped() { return FixedPictureImage(program().Home(), FixedPicture::NoThumbnail); }

    // The shipped picture as the thumbnail box shows it, over the
    // background of `shown`, which its corner has.
    QImage ShippedOver(const QImage& shown) { return Over(Shipped(), shown.pixelColor(0, 0)); }

    // Whether `image` is of one colour throughout.
    static bool Plain(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != image.pixel(0, 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    // What the thumbnail box shows, in device pixels, without its margin.
    static QImage ThumbnailBox(Frmmain& window) {
        return Control<ImagingView>(window, QStringLiteral("Picture2"))
            ->grab()
            .toImage()
            .copy(0, 0, 64, 64);
    }

    QImage MenuPreview(const char* name) {
        const QAction* item = agent.mnuSystemTray().findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item == nullptr ? QImage() : item->icon().pixmap(QSize(32, 32), 2.0).toImage();
    }

    QTemporaryDir cache;
    ScopedVariable cacheHome{"XDG_CACHE_HOME", cache.path().toUtf8()};
};

TEST_F(SharpPreviewsTest, TheMenusPlaceholderIsDrawnAtTheScreensResolution) {
    PrepareStripes();
    ASSERT_TRUE(LoadLibrary(program()));
    program().settings().ShowInTrayMenu = true;
    // The current picture has no thumbnail, the next one an unreadable one:
    // both show the placeholder, and the next one keeps it, as it does at
    // one device pixel per point, instead of turning into its picture.
    program().positions() = Positions{1, 2, 1, 3};
    agent.LoadIntoMenu();
    AllRequestsAnswered();

    EXPECT_TRUE(DrawnAnew(MenuPreview("CurPic1"), Shipped()));
    EXPECT_TRUE(DrawnAnew(MenuPreview("NextPic1"), Shipped()));
    EXPECT_EQ(agent.Preview().devicePixelRatio(), 2.0);
}

struct ThumbnailSource {
    const char* what;
    bool loadThumbnails;
};

TEST_F(SharpPreviewsTest, TheDetailsPanesThumbnailIsDrawnAtTheScreensResolution) {
    PrepareStripes();
    for (const ThumbnailSource source :
         {ThumbnailSource{"from the tree's list", true}, ThumbnailSource{"from the file", false}}) {
        SCOPED_TRACE(source.what);
        settings().LoadThumbnails = source.loadThumbnails;
        Frmmain& window = Open();

        window.ClickNode(2);
        EXPECT_TRUE(PumpUntil([&] { return ShowsStripes(ThumbnailBox(window)); }))
            << "the thumbnail box does not show the picture at 64 x 64";
        // Save As Icon still takes the stored thumbnail.
        EXPECT_EQ(window.pane().Picture2().Bitmap().size(), QSize(32, 32));
        EXPECT_EQ(ImageColour(window.pane().Picture2().Bitmap()), QColor(Qt::gray));
        // A folder empties the box, the sharp picture with it.
        window.ClickNode(1);
        EXPECT_TRUE(Plain(ThumbnailBox(window)));

        window.ClickNode(3);
        QImage shown = ThumbnailBox(window);
        EXPECT_TRUE(DrawnAnew(shown, ShippedOver(shown))) << "a picture without a thumbnail";

        // The sharp picture of a node left before it came is not shown:
        // no event runs between the two clicks.
        window.ClickNode(2);
        window.ClickNode(3);
        AllRequestsAnswered();
        shown = ThumbnailBox(window);
        EXPECT_TRUE(DrawnAnew(shown, ShippedOver(shown))) << "after a late picture";
        ASSERT_TRUE(host.Close());
    }
}

TEST_F(SharpPreviewsTest, AHomesOwnPlaceholderIsShownAsItIs) {
    PrepareStripes();
    QImage own(32, 32, QImage::Format_RGB32);
    own.fill(Qt::green);
    ASSERT_TRUE(own.save(t.HomeFile(QStringLiteral("Nif.dat")), "PNG"));
    ASSERT_TRUE(LoadLibrary(program()));
    program().settings().ShowInTrayMenu = true;
    program().positions() = Positions{1, 2, 1, 2};
    agent.LoadIntoMenu();
    EXPECT_EQ(ImageColour(MenuPreview("CurPic1")), QColor(Qt::green));

    Frmmain& window = Open();
    window.ClickNode(3);
    EXPECT_EQ(ImageColour(ThumbnailBox(window)), QColor(Qt::green));
}

} // namespace
} // namespace murivista::test
