/*
 * Plants files in a test home, calls RemoveInterruptedSaves and checks which of them survive. A
 * leftover is recognised by its whole name: one of the program's own files, the saver's marker and
 * six letters or digits, in the directory where that file belongs.
 */
#include "engine/InterruptedSaves.h"
#include "support/TestProgram.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

TEST(InterruptedSaves, OnlyTheSaversOwnTemporariesOfTheProgramsFilesGo) {
    TestProgram t;
    // Thumbnails are matched by extension in either letter case, so "SEA.WDT" goes as well as
    // "beach.wdt".
    const QStringList gone = {
        QStringLiteral("Folders.wal.murivista-k3J9aQ"),
        QStringLiteral("config.cfg.murivista-000000"),
        QStringLiteral("picshown.wal.murivista-ZZZZZZ"),
        QStringLiteral("murivista.bmp.murivista-a1b2c3"),
        QStringLiteral("thumbnails/beach.wdt.murivista-Qq1234"),
        QStringLiteral("thumbnails/SEA.WDT.murivista-Qq1234"),
    };
    // Each name misses the pattern somewhere: no marker, a suffix of five characters instead of
    // six, a file that is not the program's, or a program file's name in the wrong directory.
    const QStringList kept = {
        QStringLiteral("Folders.wal"),
        QStringLiteral("Folders.wal.damaged"),
        QStringLiteral("Folders.wal.damaged-2"),
        QStringLiteral("Folders.wal.k3J9aQ"),
        QStringLiteral("Folders.wal.murivista-k3J9a"),
        QStringLiteral("config.cfg.backup"),
        QStringLiteral("holiday.jpg.murivista-k3J9aQ"),
        QStringLiteral("thumbnails/beach.wdt"),
        QStringLiteral("thumbnails/Folders.wal.murivista-k3J9aQ"),
        QStringLiteral("pictures/Folders.wal.murivista-k3J9aQ"),
    };
    for (const QString& name : gone + kept) {
        t.WriteHomeFile(name, "x");
    }
    // The name fits the pattern exactly, with "dirdir" as its six characters, but it is a
    // directory and must stay.
    ASSERT_TRUE(QDir(t.HomePath()).mkdir(QStringLiteral("config.cfg.murivista-dirdir")));

    RemoveInterruptedSaves(t.program().Home());

    for (const QString& name : gone) {
        EXPECT_FALSE(t.HomeFileExists(name)) << qPrintable(name);
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(t.HomeFileExists(name)) << qPrintable(name);
    }
    EXPECT_TRUE(t.HomeFileExists(QStringLiteral("config.cfg.murivista-dirdir")));
}

TEST(InterruptedSaves, AHomeWithoutThumbnailsIsFine) {
    TestProgram t;
    t.WriteHomeFile(QStringLiteral("Folders.wal.murivista-k3J9aQ"), "x");
    RemoveInterruptedSaves(t.program().Home());
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("Folders.wal.murivista-k3J9aQ")));
    // Looking for leftovers must not create the missing directory.
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("thumbnails")));
}
