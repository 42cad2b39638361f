/*
 * Checks the command line the backend builds, with a shell script found on PATH as pcmanfm-qt.
 * SetUp puts the script's directory first on PATH and passes it the log's path in a variable; a
 * test can set its exit code in another. Arguments() reads back what the script received. TearDown
 * restores PATH and removes the variables, which would otherwise reach later tests in the process.
 */
#include "platform/desktop/LxqtWallpaper.h"
#include "DesktopTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A pcmanfm-qt on PATH that writes its arguments, one a line, and ends
// with $FAKE_EXIT.
class LxqtWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        const QString bin = directory.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile fake(QDir(bin).filePath(QStringLiteral("pcmanfm-qt")));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        // The quoted "$@" keeps an argument with spaces on one line. Each run overwrites the log,
        // so it holds the last call only.
        fake.write("#!/bin/sh\n"
                   "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"$FAKE_LOG\"\n"
                   "exit \"${FAKE_EXIT:-0}\"\n");
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ":" + savedPath);
        qputenv("FAKE_LOG", QFile::encodeName(log));
        qunsetenv("FAKE_EXIT");
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        qunsetenv("FAKE_LOG");
        qunsetenv("FAKE_EXIT");
    }

    // Empty when the script has not run, which the size check in the test then reports.
    QStringList Arguments() const {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir directory;
    // Built from `directory`, so it must stay declared after it.
    QString log = directory.filePath(QStringLiteral("arguments"));
    QByteArray savedPath;
};

TEST_F(LxqtWallpaperTest, PassesTheCopyAndModeAsPlainArguments) {
    // A home whose name a shell would act on.
    const QString home = directory.filePath(QStringLiteral("my $(touch pwned) `x`; pics"));
    QDir().mkpath(home);
    const QString bitmap =
        WriteBitmap(QDir(home).filePath(QStringLiteral("murivista.bmp")), PatternImage(9, 7));
    LxqtWallpaper backend;
    QStringList copies;
    for (const bool tiled : {false, true}) {
        ASSERT_TRUE(backend.Apply({bitmap, tiled}));
        const QStringList arguments = Arguments();
        // Four arguments exactly: a path split at its spaces would give more.
        ASSERT_EQ(arguments.size(), 4);
        EXPECT_EQ(arguments[0], QStringLiteral("--set-wallpaper"));
        EXPECT_EQ(QFileInfo(arguments[1]).dir(), QDir(home));
        EXPECT_EQ(QImage(arguments[1]), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(arguments[2], QStringLiteral("--wallpaper-mode"));
        EXPECT_EQ(arguments[3], tiled ? QStringLiteral("tile") : QStringLiteral("center"));
        copies.append(arguments[1]);
    }
    EXPECT_NE(copies[0], copies[1]); // pcmanfm-qt ignores the path it already shows
    // Had a shell read the path, `touch pwned` would have left a file in its working directory.
    // The two likely places are this process's directory and the picture's.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(home).filePath(QStringLiteral("pwned"))));
}

TEST_F(LxqtWallpaperTest, FailingOrMissingProgramIsARefusal) {
    const QString bitmap =
        WriteBitmap(directory.filePath(QStringLiteral("murivista.bmp")), PatternImage(4, 4));
    // The script is found and runs, but its exit code 1 must count as a refusal.
    qputenv("FAKE_EXIT", "1");
    EXPECT_FALSE(LxqtWallpaper().Apply({bitmap, false}));
    // PATH now names only a directory that was never made, so the program cannot be found at all.
    qputenv("PATH", directory.filePath(QStringLiteral("empty")).toUtf8());
    EXPECT_FALSE(LxqtWallpaper().Apply({bitmap, false}));
}

} // namespace
} // namespace murivista::test
