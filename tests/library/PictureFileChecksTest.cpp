/*
 * Checks that remembered answers about whether a stored path names a regular file never outlive a
 * change on disk. The tests work on real files in a temporary directory whose time of writing is
 * first set into the past. They ask through one Reading, change something, and ask through a
 * second Reading over the same PictureFileChecks, which carries what was learnt from one to the
 * next. Both readings get the same kNowMs, so the passing of time cannot explain a changed answer.
 */
#include "library/PictureFileChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace murivista;

namespace {

// A time well after the directories' own below.
constexpr qint64 kNowMs = 1'700'000'000'000;

// Gives `directory` a time of writing long before kNowMs, so that what was
// found in it is trusted while it stays as it is.
void Settle(const QString& directory) {
    // Time of access, then time of writing. 1,600,000,000 s is 1,600,000,000,000 ms, which puts
    // the directory 100,000,000 s before kNowMs. Call this after the last entry is made, because
    // adding or removing one moves the directory's time to the present again.
    const timespec times[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(directory).constData(), times, 0), 0);
}

// One change made on disk between two readings, and whether the path must still count as a file
// after it.
struct Change {
    const char* name;
    std::function<void(const QString& directory, const QString& file)> apply;
    bool stillThere;
};

} // namespace

TEST(PictureFileChecksTest, AFileFoundOnceIsLookedForAgainOnceItsDirectoryChanged) {
    const std::vector<Change> changes = {
        {"nothing changed", [](const QString&, const QString&) {}, true},
        {"the file removed", [](const QString&, const QString& file) { QFile::remove(file); },
         false},
        {"the file replaced by a directory",
         [](const QString&, const QString& file) {
             // The name has to be free first, as mkdir fails where a file stands.
             QFile::remove(file);
             QDir().mkdir(file);
         },
         false},
        {"the directory renamed away",
         [](const QString& directory, const QString&) {
             QDir().rename(directory, directory + QStringLiteral(".old"));
         },
         false},
        {"another directory put in its place",
         [](const QString& directory, const QString&) {
             QDir().rename(directory, directory + QStringLiteral(".old"));
             QDir().mkdir(directory);
             // Gives the new, empty directory the same time of writing as the one it replaces, so
             // that this time alone cannot tell the two apart.
             Settle(directory);
         },
         false},
        {"the file another replaced",
         [](const QString&, const QString& file) {
             QFile::remove(file);
             // Leaves an empty file, closed when the temporary QFile goes. The directory has
             // changed yet the answer stays true, so a change must lead to a fresh look and not
             // simply to a no.
             QFile(file).open(QIODevice::WriteOnly);
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        QTemporaryDir root;
        const QString directory = root.filePath(QStringLiteral("pictures"));
        const QString file = directory + QStringLiteral("/a.jpg");
        ASSERT_TRUE(QDir().mkdir(directory));
        ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
        Settle(directory);
        PictureFileChecks checks;
        // The temporary Reading ends with this statement, before the change is made.
        EXPECT_TRUE(PictureFileChecks::Reading(checks, kNowMs).IsStoredFile(file));
        change.apply(directory, file);
        PictureFileChecks::Reading again(checks, kNowMs);
        EXPECT_EQ(again.IsStoredFile(file), change.stillThere);
        EXPECT_EQ(again.IsStoredFile(QStringLiteral("  ") + file + QStringLiteral(" ")),
                  change.stillThere)
            << "the stored path is trimmed";
    }
}

TEST(PictureFileChecksTest, ALinkIsFollowedEveryTime) {
    QTemporaryDir root;
    const QString directory = root.filePath(QStringLiteral("pictures"));
    const QString target = root.filePath(QStringLiteral("elsewhere.jpg"));
    const QString link = directory + QStringLiteral("/a.jpg");
    ASSERT_TRUE(QDir().mkdir(directory));
    ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(target, link));
    Settle(directory);
    PictureFileChecks checks;
    EXPECT_TRUE(PictureFileChecks::Reading(checks, kNowMs).IsStoredFile(link));
    // The target lies in the root, so removing it leaves the settled time of the link's own
    // directory untouched. An answer kept for that directory would wrongly still be true.
    ASSERT_TRUE(QFile::remove(target));
    EXPECT_FALSE(PictureFileChecks::Reading(checks, kNowMs).IsStoredFile(link))
        << "the link's directory is as it was";
}

TEST(PictureFileChecksTest, AnswersAsTheFileSystemForEveryKindOfPath) {
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    Settle(root.path());
    PictureFileChecks checks;
    // The first round starts with empty checks, the second with what the first one left. The
    // answers must not differ.
    for (int round = 0; round < 2; ++round) {
        PictureFileChecks::Reading reading(checks, kNowMs);
        // Asked first, where the last reading found a.jpg, and as long.
        EXPECT_FALSE(reading.IsStoredFile(root.filePath(QStringLiteral("b.jpg"))));
        EXPECT_TRUE(reading.IsStoredFile(file));
        EXPECT_FALSE(reading.IsStoredFile(root.path())) << "a directory";
        EXPECT_FALSE(reading.IsStoredFile(file + QStringLiteral("/"))) << "no name";
        EXPECT_FALSE(reading.IsStoredFile(root.filePath(QStringLiteral(".."))));
        // Without a forward slash this is no absolute path on a POSIX system, though it ends like
        // a file that exists.
        EXPECT_FALSE(reading.IsStoredFile(QStringLiteral("C:\\Pictures\\a.jpg")));
        EXPECT_FALSE(reading.IsStoredFile(QString()));
    }
}
