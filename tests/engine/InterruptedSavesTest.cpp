/*
 * Checks the start-up sweep that deletes temporaries left by saves that were cut short. Each test
 * fills a temporary home with files, runs RemoveInterruptedSaves on it and looks at which names
 * remain. Inside the home a file goes only if its name and place match a file the program saves
 * itself; elsewhere, a note left by an unfinished paste points to the one image concerned.
 */
#include "engine/InterruptedSaves.h"
#include "engine/ProgramFiles.h"
#include "support/TestProgram.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

TEST(InterruptedSaves, OnlyTheSaversOwnTemporariesOfTheProgramsFilesGo) {
    TestProgram t;
    // A temporary is the full name of a program file, then .murivista- and six letters or digits.
    // The upper-case .WDT entry shows that the thumbnail ending is matched in either case.
    const QStringList gone = {
        QStringLiteral("Folders.wal.murivista-k3J9aQ"),
        QStringLiteral("config.cfg.murivista-000000"),
        QStringLiteral("picshown.wal.murivista-ZZZZZZ"),
        QStringLiteral("murivista.bmp.murivista-a1b2c3"),
        QStringLiteral("thumbnails/beach.wdt.murivista-Qq1234"),
        QStringLiteral("thumbnails/SEA.WDT.murivista-Qq1234"),
    };
    // Each name misses the pattern in one way, such as a missing marker, five characters instead
    // of six, a picture that is not the program's, or a program file's name in the wrong folder.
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
    // The name fits the pattern, dirdir being six letters, but it belongs to a directory, and only
    // files may go.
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
    // The sweep must not create the thumbnails folder while looking for it.
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("thumbnails")));
}

// A paste killed mid-save leaves its temporary beside the new image, in a
// directory of the user's choosing; the note in the home leads the next
// start-up to it, and to nothing else there.
TEST(InterruptedSaves, TheTemporaryOfAPasteCutShortGoesAtTheNextStart) {
    TestProgram t;
    const QString image = t.HomeFile(QStringLiteral("chosen/sunset.PNG"));
    const QStringList kept = {
        QStringLiteral("chosen/sunset.PNG"),
        QStringLiteral("chosen/other.PNG.murivista-k3J9aQ"),
        QStringLiteral("chosen/sunset.PNG.backup"),
    };
    for (const QString& name :
         kept + QStringList{QStringLiteral("chosen/sunset.PNG.murivista-k3J9aQ")}) {
        t.WriteHomeFile(name, "x");
    }
    QByteArray note;
    {
        // The note exists only as long as this object: constructing it writes the file and the end
        // of the block removes it. Its bytes are copied inside the block so that they can be put
        // back afterwards.
        const UnfinishedPaste unfinished(t.program().Home(), image);
        note = t.ReadHomeFile(files::UnfinishedPaste);
        EXPECT_TRUE(note.startsWith(image.toLocal8Bit()));
    }
    EXPECT_FALSE(t.HomeFileExists(files::UnfinishedPaste)) << "a paste that ends takes its note";
    t.WriteHomeFile(files::UnfinishedPaste, note); // as a kill would have left it

    RemoveInterruptedSaves(t.program().Home());

    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("chosen/sunset.PNG.murivista-k3J9aQ")));
    for (const QString& name : kept) {
        EXPECT_TRUE(t.HomeFileExists(name)) << qPrintable(name);
    }
    // The note is used up by the sweep, so a later start does not search that directory again.
    EXPECT_FALSE(t.HomeFileExists(files::UnfinishedPaste));
}
