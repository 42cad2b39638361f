/*
 * Looks up names in a directory without regard to case and checks when the listing behind the
 * answers is renewed. Tests create and delete files themselves and report such changes through
 * Added and Removed. A shifted modification time plays the part of another program. Outside a run
 * that time makes Find list the directory again; from Hold to the last Release it answers from the
 * held listing and the reported changes.
 */
#include "platform/DirectoryNames.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

class DirectoryNamesTest : public ::testing::Test {
protected:
    // Creates an empty file without telling names about it, so each test decides whether the
    // change is reported.
    QString Make(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    QString In(const QString& name) const { return dir.filePath(name); }

    // Another program changes the directory a moment later than the listing.
    void ChangedElsewhere() {
        const auto path = std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
        // The time moves two seconds on from its present value, so the change shows even where
        // file times are coarse or the whole test runs within one tick.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                                   std::chrono::seconds(2));
    }

    QTemporaryDir dir;
    DirectoryNames names;
};

TEST_F(DirectoryNamesTest, FindsNamesWithoutRegardToCase) {
    Make(QStringLiteral("Beach.wdt"));
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"Beach.wdt", "Beach.wdt"},
        {"beach.WDT", "Beach.wdt"},
        {"forest.wdt", "forest.wdt"}, // missing: as asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(names.Find(dir.path(), QString::fromLatin1(c.asked)),
                  In(QString::fromLatin1(c.found)));
    }
    // An empty name gives the directory itself, without a trailing slash.
    EXPECT_EQ(names.Find(dir.path(), QString()), dir.path());
}

TEST_F(DirectoryNamesTest, KeepsUpWithItsOwnWritesAndOtherPrograms) {
    // This lookup makes the listing while the directory is still empty, so the later ones test how
    // an existing listing is kept up to date.
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("a.wdt")), In(QStringLiteral("a.wdt")));

    Make(QStringLiteral("A.WDT"));
    names.Added(dir.path(), QStringLiteral("A.WDT"));
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("a.wdt")), In(QStringLiteral("A.WDT")));

    QFile::remove(In(QStringLiteral("A.WDT")));
    names.Removed(dir.path(), QStringLiteral("A.WDT"));
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("a.wdt")), In(QStringLiteral("a.wdt")));

    // Written by someone else after the listing: the directory's time tells.
    Make(QStringLiteral("Dune.Wdt"));
    ChangedElsewhere();
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("dune.wdt")), In(QStringLiteral("Dune.Wdt")));
}

TEST_F(DirectoryNamesTest, AnotherDirectoryIsListedAfresh) {
    QTemporaryDir other;
    // Opening creates the file, and the unnamed QFile closes it at the end of the statement.
    QFile(QDir(other.path()).filePath(QStringLiteral("Sky.wdt"))).open(QIODevice::WriteOnly);
    Make(QStringLiteral("Sea.wdt"));
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("sea.wdt")), In(QStringLiteral("Sea.wdt")));
    EXPECT_EQ(names.Find(other.path(), QStringLiteral("sky.wdt")),
              QDir(other.path()).filePath(QStringLiteral("Sky.wdt")));
    // Back in the first directory, the other one's Sky.wdt must not turn up, so the name comes
    // back as asked.
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("sky.wdt")), In(QStringLiteral("sky.wdt")));
}

// A run of additions, with names differing only in case: the held listing
// gives what a fresh listing of the directory would for every lookup.
TEST_F(DirectoryNamesTest, AHeldRunFindsWhatTheDirectoryHolds) {
    // Beach.wdt and BEACH.wdt are two files here, which takes a file system that distinguishes
    // case.
    for (const char* name : {"Beach.wdt", "BEACH.wdt", "sea.wdt", "Sun.WDT"}) {
        Make(QString::fromLatin1(name));
    }
    // Asks for exact spellings, for one that fits two files, for names missing at first and for
    // the empty name.
    const QStringList asked = {"beach.wdt", "BEACH.wdt", "Beach.wdt", "Sea.wdt",
                               "sun.wdt",   "new.wdt",   "NEW.WDT",   ""};
    // FindCaseInsensitive serves as the reference. Which of Beach.wdt and BEACH.wdt answers to
    // "beach.wdt" is therefore not fixed here; both ways just have to agree.
    const auto expectFreshListing = [&](const char* when) {
        for (const QString& name : asked) {
            SCOPED_TRACE(std::string(when) + ": " + name.toStdString());
            EXPECT_EQ(names.Find(dir.path(), name), FindCaseInsensitive(dir.path(), name));
        }
    };
    names.Hold(dir.path());
    expectFreshListing("held");

    // The run's own writes, its temporaries changing the directory's time.
    Make(QStringLiteral("New.wdt"));
    names.Added(dir.path(), QStringLiteral("New.wdt"));
    QFile::remove(In(QStringLiteral("Sun.WDT")));
    names.Removed(dir.path(), QStringLiteral("Sun.WDT"));
    ChangedElsewhere();
    expectFreshListing("written during the run");

    names.Release();
    expectFreshListing("after the run");
}

// Within a run the directory is not listed again; what another program wrote
// meanwhile is found once the run is over, even when the run wrote later.
TEST_F(DirectoryNamesTest, AHeldListingIsNotListedAgainUntilTheLastRelease) {
    names.Hold(dir.path());
    // Holds nest: two of them need two releases before the directory may be listed again.
    names.Hold(dir.path());
    // Dune.Wdt is not reported to names and so stands for another program's file, while Own.wdt is
    // reported below.
    Make(QStringLiteral("Dune.Wdt"));
    Make(QStringLiteral("Own.wdt"));
    ChangedElsewhere();
    names.Added(dir.path(), QStringLiteral("Own.wdt"));
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("own.WDT")), In(QStringLiteral("Own.wdt")));
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("dune.wdt")), In(QStringLiteral("dune.wdt")));
    names.Release();
    // One hold is still in force after the first release, so Dune.Wdt stays unknown.
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("dune.wdt")), In(QStringLiteral("dune.wdt")));
    names.Release();
    // Adding Own.wdt came after Dune.Wdt was written, yet it must not make the held listing count
    // as current, or Dune.Wdt would be missed here.
    EXPECT_EQ(names.Find(dir.path(), QStringLiteral("dune.wdt")), In(QStringLiteral("Dune.Wdt")));
}

} // namespace
