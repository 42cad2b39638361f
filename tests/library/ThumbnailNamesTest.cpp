/*
 * Checks that a ThumbnailNames object answers PathOf with the same path as ThumbnailFilePath,
 * first for files that existed when it was built, then for one written later and reported through
 * Placed.
 */
#include "library/ThumbnailNames.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QFile>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

TEST(ThumbnailNames, FindsWhatThumbnailFilePathFindsAndKeepsUpWithPlacedFiles) {
    TestProgram t;
    const HomeDirectory& home = t.program().Home();
    MakeThumbnailDir(home);
    for (const char* name : {"Beach.wdt", "BEACH.wdt", "sea.wdt", "Sun.WDT"}) {
        t.WriteHomeFile(QStringLiteral("thumbnails/") + QString::fromLatin1(name), "x");
    }
    ThumbnailNames names(home);
    // Covers a differing case, two files that differ only in case, surrounding blanks, a missing
    // file and an empty name.
    const QStringList asked = {"beach.wdt", "BEACH.wdt", "Sea.wdt", " sun.wdt ", "new.wdt", ""};
    for (const QString& thumbFile : asked) {
        EXPECT_EQ(names.PathOf(thumbFile), ThumbnailFilePath(home, thumbFile))
            << thumbFile.toStdString();
    }

    const QString placed = names.PathOf(QStringLiteral("New.wdt"));
    t.WriteHomeFile(QStringLiteral("thumbnails/New.wdt"), "x");
    // The file appeared after names was built, so names is told of it here.
    names.Placed(placed);
    for (const QString& thumbFile : {QStringLiteral("new.wdt"), QStringLiteral("New.wdt")}) {
        EXPECT_EQ(names.PathOf(thumbFile), ThumbnailFilePath(home, thumbFile))
            << thumbFile.toStdString();
    }
}

} // namespace
} // namespace murivista::test
