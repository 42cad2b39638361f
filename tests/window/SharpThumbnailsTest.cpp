#include "render/SharpThumbnails.h"
#include "render/ThumbnailCache.h"
#include "support/ScopedVariable.h"
#include "window/ScaledScreen.h"
#include "window/SharpPictureChecks.h"
#include "window/WindowFixture.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTemporaryDir>

namespace murivista::test {
namespace {

QStringList FilesUnder(const QString& directory) {
    QStringList files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

class SharpThumbnailsTest : public WindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(kScaledScreen);
        PrepareHome({{QStringLiteral("Lines"), {{QStringLiteral("stripes.png"), Qt::gray}}}});
        ASSERT_TRUE(Stripes().save(PicturePath(QStringLiteral("stripes.png")), "PNG"));
    }

    // The icon as a screen of ratio 2 draws it, once it has shown the
    // stripes or the wait is over.
    static QImage OnceSharp(const std::function<QIcon()>& icon) {
        QDeadlineTimer deadline(60000);
        QImage shown;
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            shown = icon().pixmap(QSize(32, 32), 2.0).toImage();
        } while (!ShowsStripes(shown) && !deadline.hasExpired());
        return shown;
    }

    QTemporaryDir cache;
    ScopedVariable cacheHome{"XDG_CACHE_HOME", cache.path().toUtf8()};
};

TEST_F(SharpThumbnailsTest, ATreeIconIsDrawnFromThePictureAtTheScreensResolution) {
    const QStringList storedBefore = FilesUnder(t.HomeFile(QStringLiteral("thumbnails")));
    Frmmain& window = Open();

    EXPECT_TRUE(ShowsStripes(OnceSharp([&] { return window.tree().NodeIcon(2); })))
        << "the tree's icon is not the picture drawn at 64 x 64";
    // The stored thumbnail stays the home's own 32 x 32 one, and the sharp
    // one is kept in the cache, not the home.
    EXPECT_EQ(FilesUnder(t.HomeFile(QStringLiteral("thumbnails"))), storedBefore);
    EXPECT_EQ(window.tree().ImageList1().Image(3).size(), QSize(32, 32));
    EXPECT_EQ(FilesUnder(SharpThumbnailDirectory(64)).size(), 1);
}

TEST_F(SharpThumbnailsTest, TheMenusPreviewIsDrawnFromThePictureAtTheScreensResolution) {
    ASSERT_TRUE(LoadLibrary(program()));
    program().settings().ShowInTrayMenu = true;
    program().positions().CurrentFolder = 1;
    program().positions().CurrentPicture = 1;
    agent.LoadIntoMenu();

    const QAction* preview = agent.mnuSystemTray().findChild<QAction*>(QStringLiteral("CurPic1"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(ShowsStripes(OnceSharp([&] { return preview->icon(); })))
        << "the menu's preview is not the picture drawn at 64 x 64";
}

TEST_F(SharpThumbnailsTest, AChangedPictureIsNotShownFromTheCache) {
    EXPECT_TRUE(ShowsStripes(SharpThumbnail(PicturePath(QStringLiteral("stripes.png")), 64)));
    QImage white(64, 64, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(PicturePath(QStringLiteral("stripes.png")), "PNG"));
    // The same size in bytes cannot be promised, but a new time written is.
    QFile picture(PicturePath(QStringLiteral("stripes.png")));
    ASSERT_TRUE(picture.open(QIODevice::ReadWrite));
    ASSERT_TRUE(picture.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
    picture.close();

    EXPECT_EQ(SharpThumbnail(PicturePath(QStringLiteral("stripes.png")), 64).pixelColor(10, 20),
              QColor(Qt::white));
}

// The folder and missing-thumbnail pictures, on a screen of ratio 2.
struct FixedNode {
    const char* what;
    FixedPicture picture;
    int node;
    bool expanded;
};

TEST_F(SharpThumbnailsTest, TheFixedPicturesAreDrawnAtTheScreensResolution) {
    // A second picture without a stored thumbnail shows NIF.DAT, and keeps
    // it: there is no thumbnail to show sharper.
    PrepareHome({{QStringLiteral("Lines"),
                  {{QStringLiteral("stripes.png"), Qt::gray},
                   {QStringLiteral("bare.png"), Qt::red, {64, 48}, false}}}});
    ASSERT_TRUE(Stripes().save(PicturePath(QStringLiteral("stripes.png")), "PNG"));
    Frmmain& window = Open();
    QTreeWidgetItem* folder = window.tree().topLevelItem(0);
    for (const FixedNode& fixed :
         {FixedNode{"the closed folder", FixedPicture::ClosedFolder, 1, false},
          FixedNode{"the open folder", FixedPicture::OpenFolder, 1, true},
          FixedNode{"the missing thumbnail", FixedPicture::NoThumbnail, 3, true}}) {
        SCOPED_TRACE(fixed.what);
        folder->setExpanded(fixed.expanded);
        const QImage shipped = FixedPictureImage(program().Home(), fixed.picture);
        ASSERT_EQ(shipped.size(), QSize(32, 32));
        const QImage shown =
            window.tree().NodeIcon(fixed.node).pixmap(QSize(32, 32), 2.0).toImage();
        EXPECT_TRUE(DrawnAnew(shown, shipped));
    }
    // At one device pixel per point they are the shipped pictures themselves.
    EXPECT_EQ(window.tree().ImageList1().Image(1),
              FixedPictureImage(program().Home(), FixedPicture::OpenFolder));
}

TEST_F(SharpThumbnailsTest, AHomesOwnFolderPictureIsShownAsItIs) {
    QImage own(32, 32, QImage::Format_RGB32);
    own.fill(Qt::green);
    ASSERT_TRUE(own.save(t.HomeFile(QStringLiteral("cfs.dat")), "PNG"));
    Frmmain& window = Open();
    const QImage shown = window.tree().NodeIcon(1).pixmap(QSize(32, 32), 2.0).toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::green));
}

} // namespace
} // namespace murivista::test
