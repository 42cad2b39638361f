/*
 * Tests how ThumbnailFilePath turns a thumbnail name into a path under a temporary home. Case and
 * surrounding blanks do not matter, and a name without a file keeps its own spelling in the path.
 * A blank name must neither yield a file nor make Qt print a message. While a ThumbnailRun lives,
 * lookups answer from the listing it started with.
 */
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

QStringList qtMessages;

// Qt takes a plain function as its message handler, so the messages have to go to a list at file
// level.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    qtMessages.append(message);
}

} // namespace

TEST(ThumbnailPaths, AnEmptyNameNamesNoFileAndAsksNothingOfTheFileSystem) {
    QTemporaryDir dir;
    const HomeDirectory home(dir.path());
    MakeThumbnailDir(home);
    qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const QString empty = ThumbnailFilePath(home, QString());
    const QString blank = ThumbnailFilePath(home, QStringLiteral("  "));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qtMessages.isEmpty()) << qPrintable(qtMessages.join(QLatin1Char('\n')));
    EXPECT_FALSE(IsOrdinaryFile(empty));
    EXPECT_FALSE(IsOrdinaryFile(blank));
}

TEST(ThumbnailPaths, FilesAreFoundWhateverTheirCase) {
    QTemporaryDir dir;
    const HomeDirectory home(dir.path());
    // The expected paths keep this capital T, so the folder's spelling on disk counts as well as
    // the file's.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Thumbnails")));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("Thumbnails/Beach.WDT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral(" beach.wdt ")), file.fileName());
    EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral("sea.wdt")),
              QDir(dir.path()).filePath(QStringLiteral("Thumbnails/sea.wdt")));
}

TEST(ThumbnailPaths, ARunLooksNamesUpInTheListingItStartedWith) {
    QTemporaryDir dir;
    const HomeDirectory home(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Thumbnails")));
    const QDir thumbnails(QDir(dir.path()).filePath(QStringLiteral("Thumbnails")));
    {
        const ThumbnailRun run(home);
        // Another program's thumbnail, the directory's time moved on.
        ASSERT_TRUE(
            QFile(thumbnails.filePath(QStringLiteral("Dune.WDT"))).open(QIODevice::WriteOnly));
        const auto path = std::filesystem::path(QFile::encodeName(thumbnails.path()).toStdString());
        // A step of two seconds shows even where file times are coarse.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                                   std::chrono::seconds(2));
        EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral("dune.wdt")),
                  thumbnails.filePath(QStringLiteral("dune.wdt")));
    }
    // With the run over, the same request finds the new file in its own spelling.
    EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral("dune.wdt")),
              thumbnails.filePath(QStringLiteral("Dune.WDT")));
}
