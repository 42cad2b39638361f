#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

QStringList qtMessages;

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
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Thumbnails")));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("Thumbnails/Beach.WDT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral(" beach.wdt ")), file.fileName());
    EXPECT_EQ(ThumbnailFilePath(home, QStringLiteral("sea.wdt")),
              QDir(dir.path()).filePath(QStringLiteral("Thumbnails/sea.wdt")));
}
