/*
 * Checks the text note that describes a kept wallpaper: writing it, then taking it, which reads
 * and deletes in one step. A note is five lines, each with its line end: the picture's path, the
 * order's numbers, the picture file's stamp, a style, and the bitmap's size and hash. Text that
 * strays from this form yields nothing and is deleted as well.
 */
#include "render/KeptWallpaperNote.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

class KeptWallpaperNoteTest : public ::testing::Test {
protected:
    QString Note() const { return dir.filePath(QStringLiteral("murivista.next.txt")); }
    void WriteNote(const QByteArray& bytes) const {
        QFile file(Note());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
};

TEST_F(KeptWallpaperNoteTest, ReadsBackWhatWasWrittenOnceAndThenIsGone) {
    KeptWallpaper kept;
    // The blanks and non-ASCII characters make sure the path is read back as one whole line, not
    // split into words.
    kept.order = {QStringLiteral("/home/ana/Bilder/Sommer 2024/Strand – früh.jpg"), 5, 3,
                  QSize(2560, 1440)};
    // These probe the number ranges: one is negative, and the last lies above
    // 9'223'372'036'854'775'807, so it fits an unsigned 64-bit number but not a signed one.
    kept.stamp = {8'123'456'789, -1'234'567'890'123'456, 1'734'567'890'123'456'789,
                  18'446'744'073'709'551'000u};
    kept.style = 2;
    // The hash starts with a zero byte, which has to survive the trip through hex text.
    kept.bitmap = {6'220'854, QByteArray::fromHex("00ff17a9")};
    ASSERT_TRUE(WriteKeptWallpaperNote(Note(), kept));

    EXPECT_EQ(TakeKeptWallpaperNote(Note()), kept);
    EXPECT_FALSE(QFileInfo::exists(Note()));
    EXPECT_EQ(TakeKeptWallpaperNote(Note()), std::nullopt);
}

TEST_F(KeptWallpaperNoteTest, ANoteThatDoesNotReadAsOneIsDroppedAndDeleted) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"cut short", "/p/a.jpg\n3 1 1920 1080\n"},
        {"no last line end", "/p/a.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99 ab12"},
        {"a line too many", "/p/a.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99 ab12\nmore\n"},
        {"no path", "\n3 1 1920 1080\n10 20 30 40\n0\n99 ab12\n"},
        {"a word too few", "/p/a.jpg\n3 1 1920\n10 20 30 40\n0\n99 ab12\n"},
        {"a word too many", "/p/a.jpg\n3 1 1920 1080\n10 20 30 40 50\n0\n99 ab12\n"},
        {"not a number", "/p/a.jpg\n3 1 wide 1080\n10 20 30 40\n0\n99 ab12\n"},
        {"a path across two lines", "/p/a\nb.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99 ab12\n"},
        {"the old form, without the file's number or the bitmap's seal",
         "/p/a.jpg\n3 1 1920 1080\n10 20\n0\n"},
        {"no hash of the bitmap", "/p/a.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99\n"},
        {"a hash that is no hash", "/p/a.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99 zz\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteNote(c.text);
        EXPECT_EQ(TakeKeptWallpaperNote(Note()), std::nullopt);
        EXPECT_FALSE(QFileInfo::exists(Note()));
    }
    // The control for the cases above: with the defects gone the same text is accepted, so it was
    // the defects that got them refused.
    WriteNote("/p/a.jpg\n3 1 1920 1080\n10 20 30 40\n0\n99 ab12\n");
    EXPECT_NE(TakeKeptWallpaperNote(Note()), std::nullopt) << "the well-formed note reads";
}

TEST_F(KeptWallpaperNoteTest, AFailedWriteSaysSo) {
    const QString inMissingDirectory = dir.filePath(QStringLiteral("gone/murivista.next.txt"));
    EXPECT_FALSE(WriteKeptWallpaperNote(inMissingDirectory, KeptWallpaper{}));
}

} // namespace
} // namespace murivista::test
