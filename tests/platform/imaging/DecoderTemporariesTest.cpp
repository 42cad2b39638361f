/*
 * Watches what a DecoderTemporaries object does, from construction to destruction, to its
 * directory and to MAGICK_TEMPORARY_PATH. Each test prepares a directory, holds the object in an
 * inner scope, and looks again once that scope has ended.
 */
#include "platform/imaging/DecoderTemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// A failed ASSERT leaves only this helper, not the test that called it.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DecoderTemporaries, ImageMagickWritesIntoADirectoryEmptiedAtStartAndEnd) {
    QTemporaryDir home;
    const QString directory = QDir(home.path()).filePath(QStringLiteral("decoding"));
    const QString outside = QDir(home.path()).filePath(QStringLiteral("precious.png"));
    Touch(outside);
    ASSERT_TRUE(QDir().mkpath(directory));
    Touch(directory + QStringLiteral("/magick-1a2b3c4d"));
    // Emptying must remove the link itself and not follow it to the file outside.
    ASSERT_TRUE(QFile::link(outside, directory + QStringLiteral("/magick-link")));
    // Set beforehand, so that putting the old value back can be told from merely unsetting it.
    qputenv("MAGICK_TEMPORARY_PATH", "/somewhere/else");
    {
        const DecoderTemporaries decoding(directory);
        EXPECT_EQ(QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList())
            << "a run that ended badly left them";
        EXPECT_EQ(qgetenv("MAGICK_TEMPORARY_PATH"), QFile::encodeName(directory));
        Touch(directory + QStringLiteral("/magick-5e6f7a8b"));
    }
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(qgetenv("MAGICK_TEMPORARY_PATH"), "/somewhere/else");
    // The next test expects the variable unset and may run in the same process.
    qunsetenv("MAGICK_TEMPORARY_PATH");
}

TEST(DecoderTemporaries, ADirectoryThatIsALinkIsNeitherUsedNorEmptied) {
    QTemporaryDir home;
    const QString elsewhere = QDir(home.path()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    Touch(elsewhere + QStringLiteral("/kept.txt"));
    const QString directory = QDir(home.path()).filePath(QStringLiteral("decoding"));
    ASSERT_TRUE(QFile::link(elsewhere, directory));
    {
        const DecoderTemporaries decoding(directory);
        EXPECT_TRUE(qgetenv("MAGICK_TEMPORARY_PATH").isNull());
    }
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/kept.txt")));
}

} // namespace
} // namespace murivista
