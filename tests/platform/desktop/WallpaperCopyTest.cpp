#include "platform/desktop/WallpaperCopy.h"
#include "DesktopTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

class WallpaperCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(10, 6));
    }
    QTemporaryDir home;
    QString bitmap;
};

TEST_F(WallpaperCopyTest, CopiesAlternateBesideTheBitmapAndHoldItsPixels) {
    WallpaperCopy copy;
    const QString first = copy.Write(bitmap);
    const QString second = copy.Write(bitmap);
    const QString third = copy.Write(bitmap);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, third);
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(path).dir(), QDir(home.path()));
        EXPECT_EQ(QImage(path, "PNG"), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
    }
    // Written through a temporary that is gone again.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(WallpaperCopyTest, ANewRunDoesNotOverwriteTheCopyShownLast) {
    QString shown;
    {
        WallpaperCopy earlierRun;
        earlierRun.Write(bitmap);
        shown = earlierRun.Write(bitmap);
    }
    EXPECT_NE(WallpaperCopy().Write(bitmap), shown);

    QTemporaryDir other;
    const QString onlyOne =
        WriteBitmap(other.filePath(QStringLiteral("murivista.bmp")), PatternImage(3, 3));
    const QString firstEver = WallpaperCopy().Write(onlyOne);
    EXPECT_NE(WallpaperCopy().Write(onlyOne), firstEver);
}

TEST_F(WallpaperCopyTest, NothingToCopyGivesNoPath) {
    WallpaperCopy copy;
    EXPECT_TRUE(copy.Write(home.filePath(QStringLiteral("missing.bmp"))).isEmpty());
    EXPECT_TRUE(copy.Write(home.filePath(QStringLiteral("gone/murivista.bmp")), PatternImage(2, 2))
                    .isEmpty());
}

} // namespace
} // namespace murivista::test
