/*
 * Runs ApplyWallpaper against a test program whose desktop, screen and prompter record or script
 * what happens, then reads back the bitmap left in the home. Each test makes its pictures on disk,
 * calls Apply with a style and page, and compares the bitmap's size and pixels, the registry
 * writes, the desktop calls and the messages. The recorders live in the fixture's TestProgram and
 * keep adding up, so a test that changes the wallpaper several times clears them or counts the
 * total.
 */
#include "render/WallpaperApplier.h"
#include "engine/ProgramFiles.h"
#include "imaging/GreedyPng.h"
#include "platform/imaging/ImagingControl.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");
const QString kKey = QStringLiteral("Control Panel\\desktop");

// The bare text, as expected for a refusal or a failed write. For an unreadable picture the tests
// append a blank line and the reason.
Message ErrorChangingWallpaper() {
    return {QStringLiteral("Error changing wallpaper"), QStringLiteral("Murivista"),
            MessageIcon::None, MessageButtons::Ok};
}

class WallpaperApplierTest : public ::testing::Test {
protected:
    // One plain colour, so that any pixel of the result identifies the picture. The file format
    // follows from the extension in `name`.
    QString Picture(const QString& name, QSize size, QColor colour = Qt::darkCyan) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = t.MakePictureFile(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A picture ImageMagick writes (formats Qt cannot write): each colour a page.
    QString MagickPicture(const QString& name, QSize size, const QStringList& colours) {
        // Builds one argument group a page: 30 by 20 with red and lime gives "-size 30x20 xc:red
        // -size 30x20 xc:lime" and then the path. The output path has to come last.
        const QString path = t.MakePictureFile(name);
        QStringList arguments;
        for (const QString& colour : colours) {
            arguments << QStringLiteral("-size")
                      << QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
                      << QStringLiteral("xc:") + colour;
        }
        arguments << path;
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), arguments), 0);
        return path;
    }

    // Passes no preparer, so the bitmap is made during the call itself.
    void Apply(const QString& path, qint16 style, qint16 page = 1) {
        ApplyWallpaper(t.program(), lead1, path, style, page);
    }

    QString Bitmap() const { return t.HomeFile(files::Wallpaper); }
    // Reads the file anew at each call, so it shows what the latest change left there.
    QImage Wallpaper() const { return QImage(Bitmap(), "BMP"); }

    // Bits per pixel from the Windows bitmap's own header.
    int BitmapBits() const {
        // The count is a little-endian 16-bit value at offset 28: 14 bytes of file header and 14
        // into the info header. Reading it needs 30 bytes; a shorter file, or one without the BM
        // mark, gives 0, which no expectation here accepts.
        const QByteArray bytes = t.ReadHomeFile(files::Wallpaper);
        if (bytes.size() < 30 || !bytes.startsWith("BM")) {
            return 0;
        }
        return qFromLittleEndian<quint16>(bytes.constData() + 28);
    }

    TestProgram t;
    ImagingControl lead1;
};

// Style 2 stretches to the 1024 by 768 screen without keeping proportions. Style 3 keeps them: a
// 300 by 200 picture becomes 1024 wide and 200 * 1024 / 300 = 682.67, rounded to 683, high. Styles
// 0 and 1 keep the picture's size and differ only in the registry values.
TEST_F(WallpaperApplierTest, EachStyleGivesItsDesktopValuesAndSize) {
    const QString picture = Picture(QStringLiteral("photo.png"), QSize(300, 200));
    const struct {
        qint16 style;
        const char* tile;
        const char* wallpaperStyle;
        QSize size;
    } cases[] = {
        {0, "0", "0", QSize(300, 200)},  {1, "1", "1", QSize(300, 200)},
        {2, "0", "0", QSize(1024, 768)}, {3, "0", "0", QSize(1024, 683)},
        {5, "0", "5", QSize(300, 200)}, // unknown styles are not resized
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // The recorders would otherwise still hold the previous style's entries, and the exact
        // comparisons below would fail from the second case on.
        t.desktop.writes.clear();
        t.desktop.calls.clear();
        Apply(picture, c.style);
        // Compares the whole list, so the order counts too: TileWallpaper is written before
        // WallpaperStyle, and nothing else is.
        EXPECT_EQ(t.desktop.writes,
                  (QVector<RegistryWrite>{
                      {kRoot, kKey, QStringLiteral("TileWallpaper"), QString::fromLatin1(c.tile)},
                      {kRoot, kKey, QStringLiteral("WallpaperStyle"),
                       QString::fromLatin1(c.wallpaperStyle)}}));
        // One call a change, with the same arguments whatever the style; the style reaches the
        // desktop only through the two registry values.
        EXPECT_EQ(t.desktop.calls, (QVector<WallpaperCall>{{20, 1, Bitmap(), 3}}));
        EXPECT_EQ(Wallpaper().size(), c.size);
        EXPECT_EQ(BitmapBits(), 24);
    }
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

// The picture's longer side decides which screen side is matched, not a comparison with the
// screen's proportions. 2000 by 1000 is set to the width, 1024 by 512; 1000 by 2000 to the height,
// 384 by 768. So 1100 by 1000 becomes 1024 wide and 1000 * 1024 / 1100 = 930.9, rounded to 931,
// high, which exceeds the 768 of the screen.
TEST_F(WallpaperApplierTest, ScaleToFitComparesThePicturesOwnSides) {
    const struct {
        QSize picture;
        QSize wallpaper;
    } cases[] = {
        {QSize(2000, 1000), QSize(1024, 512)},
        {QSize(1000, 2000), QSize(384, 768)},
        {QSize(500, 500), QSize(768, 768)}, // square: to the screen's height
        {QSize(1100, 1000),
         QSize(1024, 931)}, // landscape, narrower than the screen: taller than it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        Apply(Picture(QStringLiteral("fit.png"), c.picture), 3);
        EXPECT_EQ(Wallpaper().size(), c.wallpaper);
    }
}

// With a 1920 by 1080 screen, style 2 takes both sides from it. Style 3 takes the width and
// derives the height, 300 * 1920 / 400 = 1440, again more than the screen has.
TEST_F(WallpaperApplierTest, ScreenSizeComesFromThePlatform) {
    t.screen.size = QSize(1920, 1080);
    const QString picture = Picture(QStringLiteral("photo.png"), QSize(400, 300));
    Apply(picture, 2);
    EXPECT_EQ(Wallpaper().size(), QSize(1920, 1080));
    Apply(picture, 3);
    EXPECT_EQ(Wallpaper().size(), QSize(1920, 1440));
}

// The second picture is smaller and has another colour and style, so a leftover size or pixels
// from the first would show. The probed point (10, 10) lies inside both pictures.
TEST_F(WallpaperApplierTest, SecondChangeReplacesTheFirst) {
    Apply(Picture(QStringLiteral("red.png"), QSize(64, 48), Qt::red), 0);
    ASSERT_EQ(Wallpaper().pixelColor(10, 10), QColor(Qt::red));
    Apply(Picture(QStringLiteral("blue.png"), QSize(32, 16), Qt::blue), 1);
    EXPECT_EQ(Wallpaper().size(), QSize(32, 16));
    EXPECT_EQ(Wallpaper().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(t.desktop.calls.size(), 2);
}

TEST_F(WallpaperApplierTest, RefusalIsReportedAndKeepsWhatWasWritten) {
    // A result of 0 is how the desktop refuses. By then the bitmap and both registry values are
    // written, and the refusal takes none of them back.
    t.desktop.result = 0;
    t.prompter.ExpectMessage(ErrorChangingWallpaper());
    Apply(Picture(QStringLiteral("photo.png"), QSize(40, 30)), 1);
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(Wallpaper().size(), QSize(40, 30));
    EXPECT_EQ(t.desktop.writes.size(), 2);
}

TEST_F(WallpaperApplierTest, BlankPathDoesNothing) {
    // Covers a null string and one of spaces only. Both end before a file, a registry value, a
    // desktop call or a message is produced.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        Apply(blank, 3);
    }
    EXPECT_FALSE(t.HomeFileExists(files::Wallpaper));
    EXPECT_TRUE(t.desktop.writes.isEmpty());
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

TEST_F(WallpaperApplierTest, StoredPathIsUsedTrimmed) {
    const QString path = Picture(QStringLiteral("spaced.png"), QSize(30, 20), Qt::yellow);
    // The blanks around the path would make it name no existing file, so the size below can only
    // be right if they are removed before the picture is read.
    Apply(QStringLiteral("  ") + path + QStringLiteral(" "), 0);
    EXPECT_EQ(Wallpaper().size(), QSize(30, 20));
    EXPECT_EQ(t.desktop.calls.size(), 1);
}

TEST_F(WallpaperApplierTest, UnreadablePictureLeavesTheWallpaperAsItWas) {
    // Sets a wallpaper that later failures must leave byte for byte as it is. The recorders are
    // then cleared, so that the final checks see only what the failing changes do.
    Apply(Picture(QStringLiteral("good.png"), QSize(20, 10), Qt::green), 0);
    const QByteArray before = t.ReadHomeFile(files::Wallpaper);
    t.desktop.writes.clear();
    t.desktop.calls.clear();
    // Three ways to fail: content that is no picture, a file that does not exist, and a PNG whose
    // chunk length exceeds the file. Each has its own reason in the message.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {t.WriteHomeFile(QStringLiteral("pictures/broken.jpg"), "not a picture"),
         QStringLiteral("no picture or video found")},
        {t.HomeFile(QStringLiteral("pictures/missing.png")),
         QStringLiteral("No such file or directory")},
        {t.WriteHomeFile(QStringLiteral("pictures/greedy.png"), GreedyPng()),
         QStringLiteral("its sPLT chunk announces 1885431653 bytes, but the file holds 19")},
    };
    for (const auto& c : cases) {
        Message told = ErrorChangingWallpaper();
        // Giving both values to one arg call fills the markers in a single pass, so a percent sign
        // in the path cannot be taken for the second marker.
        told.text += QStringLiteral("\n\nCannot read the picture %1: %2").arg(c.path, c.reason);
        t.prompter.ExpectMessage(told);
        Apply(c.path, 3);
    }
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(t.ReadHomeFile(files::Wallpaper), before);
    EXPECT_TRUE(t.desktop.writes.isEmpty());
    EXPECT_TRUE(t.desktop.calls.isEmpty());
}

// The tester's PNG that announces 1.9 GB of palette in 60 bytes.
TEST_F(WallpaperApplierTest, AGreedyPngIsRefusedWithinTheBudget) {
    const QString greedy = t.WriteHomeFile(QStringLiteral("pictures/greedy.png"), GreedyPng());
    // The threadsafe style starts the test program again for the child and runs this test there up
    // to the death statement, instead of going on in a bare fork, where threads of the parent
    // would be gone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Message told = ErrorChangingWallpaper();
    told.text += QStringLiteral("\n\nCannot read the picture %1: its sPLT chunk").arg(greedy);
    // The body runs in a child process, whose recorders the parent cannot see. The checks are
    // therefore returned as one bool and come back only through the exit code.
    EXPECT_EXIT(ExitRefusedWithinBudget([&] {
                    t.prompter.ExpectMessageStartingWith(told);
                    Apply(greedy, 3);
                    return t.prompter.AllAnswered() && t.desktop.calls.isEmpty() &&
                           !t.HomeFileExists(files::Wallpaper);
                }),
                testing::ExitedWithCode(0), "");
}

// The picture loader gives a GIF's first frame, whatever page is asked for.
TEST_F(WallpaperApplierTest, GifGoesThroughThePictureLoader) {
    // Asks for page 2, which is blue, and expects red. The size is still scaled as for style 3: 40
    // by 20 becomes 1024 by 512.
    Apply(MagickPicture(QStringLiteral("anim.gif"), QSize(40, 20), {"red", "blue"}), 3, 2);
    EXPECT_EQ(Wallpaper().size(), QSize(1024, 512));
    EXPECT_EQ(Wallpaper().pixelColor(500, 250), QColor(Qt::red));
}

TEST_F(WallpaperApplierTest, PageOfAMultiPageFileIsTheOneShown) {
    // Pages count from 1, so 2 is the lime one. The colour is named lime because that is the full
    // green of Qt::green; the plain name green can mean a darker one.
    const QString tiff =
        MagickPicture(QStringLiteral("pages.tif"), QSize(30, 20), {"red", "lime", "blue"});
    Apply(tiff, 0, 2);
    EXPECT_EQ(Wallpaper().pixelColor(5, 5), QColor(Qt::green));
    Apply(tiff, 0, 3);
    EXPECT_EQ(Wallpaper().pixelColor(5, 5), QColor(Qt::blue));
}

// A desktop that shows the picture from memory is told while the bitmap is
// written; the change still ends with the same whole file.
TEST_F(WallpaperApplierTest, BitmapIsTheSameWhetherTheDesktopReadsItOrNot) {
    const QString path = Picture(QStringLiteral("wide.png"), QSize(300, 100), Qt::magenta);
    // Indexed by the bool itself: false is element 0, true is element 1.
    QByteArray written[2];
    for (const bool readsFile : {false, true}) {
        t.desktop.readsBitmapFile = readsFile;
        Apply(path, 3);
        written[readsFile] = t.ReadHomeFile(files::Wallpaper);
    }
    EXPECT_EQ(written[false], written[true]);
    // Guards against two equal but wrong files. The height is 100 * 1024 / 300 = 341.3, rounded to
    // 341.
    EXPECT_EQ(QImage::fromData(written[false], "BMP").size(), QSize(1024, 341));
    EXPECT_EQ(t.desktop.calls.size(), 2);
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

// A bitmap that cannot be written is told once: before the desktop is asked
// when it reads the file, after it when it does not.
TEST_F(WallpaperApplierTest, UnwritableBitmapIsToldOnce) {
    ASSERT_TRUE(QDir().mkpath(Bitmap())); // a directory where the file goes
    const QString path = Picture(QStringLiteral("photo.png"), QSize(40, 30));
    for (const bool readsFile : {true, false}) {
        SCOPED_TRACE(readsFile);
        t.desktop.calls.clear();
        t.desktop.readsBitmapFile = readsFile;
        t.prompter.ExpectMessage(ErrorChangingWallpaper());
        Apply(path, 1);
        EXPECT_TRUE(t.prompter.AllAnswered());
        // When the desktop reads the file, a failed write ends the change before the call.
        // Otherwise the call is made once and the failure is told afterwards.
        EXPECT_EQ(t.desktop.calls.size(), readsFile ? 0 : 1);
    }
    // Two rounds with one message each; a round that told the failure twice would raise the total.
    EXPECT_EQ(t.prompter.Messages().size(), 2);
}

} // namespace
} // namespace murivista::test
