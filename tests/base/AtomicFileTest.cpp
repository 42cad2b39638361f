/*
 * Checks that saving a file puts the complete new contents in place or, when a step before the
 * replacement fails, leaves the old file whole and gives the reason. The tests work on real files
 * in a temporary directory that the fixture makes anew for each test. Failures that a healthy disk
 * does not produce come from a SaveFault, which is in force while the object lives, or from a
 * small file system mounted for the test. Besides the contents, many tests look through the
 * directory, because a forgotten temporary is a failure too.
 */
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "support/SaveFaults.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

using namespace murivista;
using namespace murivista::test;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // Names are relative to the temporary directory and may contain a subdirectory, which must
    // exist already.
    QString File(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QByteArray Read(const QString& name) const {
        QFile file(File(name));
        // A file that cannot be opened reads as "(none)", so that a missing file is not mistaken
        // for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Writes in place and cuts off what was there before. The assertions leave only this helper
    // when they fail, not the test that called it.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Bigger than any single write the system is asked for in one go.
    static QByteArray NewContents() { return QByteArray(256 * 1024, 'n'); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(AtomicFileTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBehind) {
    Write(QStringLiteral("Folders.wal"), "old");
    // This is mode 0640, which the usual umask of 022 does not produce, so a save that merely
    // created a new file would be noticed.
    QFile::setPermissions(File(QStringLiteral("Folders.wal")), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ReadGroup);
    ASSERT_TRUE(SaveWholeFile(File(QStringLiteral("Folders.wal")), NewContents()).ok);
    EXPECT_EQ(Read(QStringLiteral("Folders.wal")), NewContents());
    // Qt reports the owner's rights a second time as those of the current user, hence the User
    // flags that were not set above.
    EXPECT_EQ(QFile::permissions(File(QStringLiteral("Folders.wal"))),
              QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::WriteOwner |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup);
    // A temporary's name begins with that of the saved file, so it is not hidden and would appear
    // in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Folders.wal")});

    // Without an earlier file there are no permissions to take over, and the save simply creates
    // it.
    ASSERT_TRUE(SaveWholeFile(File(QStringLiteral("new.cfg")), "fresh").ok);
    EXPECT_EQ(Read(QStringLiteral("new.cfg")), QByteArray("fresh"));
}

TEST_F(AtomicFileTest, ALinkIsFollowedAndStaysALink) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    Write(QStringLiteral("elsewhere/config.cfg"), "old");
    ASSERT_TRUE(QFile::link(File(QStringLiteral("elsewhere/config.cfg")),
                            File(QStringLiteral("config.cfg"))));
    // A rename onto the link's own name would replace the link, so the save has to work on the
    // file it points to.
    ASSERT_TRUE(SaveWholeFile(File(QStringLiteral("config.cfg")), "new").ok);
    EXPECT_TRUE(QFileInfo(File(QStringLiteral("config.cfg"))).isSymLink());
    EXPECT_EQ(Read(QStringLiteral("elsewhere/config.cfg")), QByteArray("new"));
    // Leftovers are looked for beside the target, since that is the directory in which the new
    // file is put in place.
    EXPECT_TRUE(SaveTemporariesIn(File(QStringLiteral("elsewhere"))).isEmpty());
}

TEST_F(AtomicFileTest, AFileOfTheProgramsOwnReplacesALinkInsteadOfWritingThroughIt) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    Write(QStringLiteral("elsewhere/precious.bmp"), "old");
    ASSERT_TRUE(QFile::link(File(QStringLiteral("elsewhere/precious.bmp")),
                            File(QStringLiteral("murivista.bmp"))));
    // Here the link's own directory entry is replaced. The file it pointed to must keep its old
    // bytes, as the last check shows.
    ASSERT_TRUE(SaveWholeFile(File(QStringLiteral("murivista.bmp")), "new", Links::Replace).ok);
    EXPECT_FALSE(QFileInfo(File(QStringLiteral("murivista.bmp"))).isSymLink());
    EXPECT_EQ(Read(QStringLiteral("murivista.bmp")), QByteArray("new"));
    EXPECT_EQ(Read(QStringLiteral("elsewhere/precious.bmp")), QByteArray("old"));
}

// Root may write any file, so the permissions themselves decide.
TEST_F(AtomicFileTest, AReadOnlyFileIsNotReplacedWhoeverRunsTheProgram) {
    const QString permissionDenied = QString::fromLocal8Bit(std::strerror(EACCES));
    for (const Links links : {Links::Follow, Links::Replace}) {
        Write(QStringLiteral("Folders.wal"), "kept");
        // Mode 0444. A rename needs write permission only for the directory and would replace such
        // a file without complaint, so the save has to look at the permissions itself.
        ASSERT_TRUE(QFile::setPermissions(File(QStringLiteral("Folders.wal")),
                                          QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
        const SaveResult whole = SaveWholeFile(File(QStringLiteral("Folders.wal")), "new", links);
        // The same refusal is expected from the writer that takes its contents in pieces. What
        // Write returns is not looked at, as Commit has to report the failure in any case.
        AtomicFileWriter pieces(File(QStringLiteral("Folders.wal")), links);
        pieces.Write(QByteArray("new"));
        const SaveResult piecewise = pieces.Commit();
        for (const SaveResult& result : {whole, piecewise}) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, permissionDenied);
        }
        EXPECT_EQ(Read(QStringLiteral("Folders.wal")), QByteArray("kept"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("Folders.wal")});
        // Removing needs permission for the directory only. Were the file left there, the next
        // round's Write could not open it unless run by root.
        QFile::remove(File(QStringLiteral("Folders.wal")));
    }
}

TEST_F(AtomicFileTest, AReadOnlyFileSystemIsToldAsSuch) {
    const QString home = File(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    SmallFileSystem disk(home, 1024 * 1024);
    // Mounting is not possible everywhere, so the test is skipped with the reason instead of
    // failing.
    if (!disk.IsMounted()) {
        GTEST_SKIP() << qPrintable(disk.WhyNot());
    }
    // Has to come before MakeReadOnly, after which nothing can be put there.
    Write(QStringLiteral("home/Folders.wal"), "kept");
    disk.MakeReadOnly();
    const QString readOnly = QString::fromLocal8Bit(std::strerror(EROFS));
    // One file exists and the other does not; replacing and creating must both give the reason of
    // the file system.
    for (const char* name : {"home/Folders.wal", "home/new.cfg"}) {
        SCOPED_TRACE(name);
        const SaveResult result = SaveWholeFile(File(QString::fromLatin1(name)), "new");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, readOnly);
    }
    EXPECT_EQ(Read(QStringLiteral("home/Folders.wal")), QByteArray("kept"));
}

TEST_F(AtomicFileTest, AFileThatHoldsTheContentsAlreadyIsLeftAsItIs) {
    // As long as the new contents and different only in the last byte, so neither the size nor a
    // look at the beginning is enough to tell them apart.
    QByteArray lastDiffers = NewContents();
    lastDiffers.back() = 'x';
    struct Case {
        const char* what;
        std::function<void()> make; // what is there before the save
        Links links;
        bool kept; // the same file afterwards, not a new one put in its place
    };
    const auto file = [this](const QByteArray& bytes) {
        // The bytes are captured by value because the function runs long after the argument is
        // gone.
        return [this, bytes] { Write(QStringLiteral("Folders.wal"), bytes); };
    };
    const auto link = [this] {
        Write(QStringLiteral("target.wal"), NewContents());
        ASSERT_TRUE(
            QFile::link(File(QStringLiteral("target.wal")), File(QStringLiteral("Folders.wal"))));
    };
    const std::vector<Case> cases = {
        {"the same bytes", file(NewContents()), Links::Follow, true},
        {"as long, the last byte another", file(lastDiffers), Links::Follow, false},
        {"the same bytes and more", file(NewContents() + "more"), Links::Follow, false},
        {"fewer bytes", file(NewContents().first(1000)), Links::Follow, false},
        {"nothing", [] {}, Links::Follow, false},
        {"a link to the same bytes, followed", link, Links::Follow, true},
        {"a link to the same bytes, replaced", link, Links::Replace, false},
        {"a FIFO",
         [this] {
             // Opening a FIFO for reading normally blocks until a writer comes, so a save that
             // opened it just to compare would hang here. Afterwards a regular file must be in its
             // place.
             ASSERT_EQ(::mkfifo(QFile::encodeName(File(QStringLiteral("Folders.wal"))), 0600), 0);
         },
         Links::Follow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This removes a link itself, not what it points to, so the target needs a removal of its
        // own. Otherwise one case would leave its files to the next.
        QFile::remove(File(QStringLiteral("Folders.wal")));
        QFile::remove(File(QStringLiteral("target.wal")));
        c.make();
        // Taken after the case is set up and just before the save. For the case "nothing" it is
        // empty and so differs from the stamp of the file created.
        const std::optional<FileStamp> before = StampOf(File(QStringLiteral("Folders.wal")));
        ASSERT_TRUE(
            SaveWholeFileIfChanged(File(QStringLiteral("Folders.wal")), NewContents(), c.links).ok);
        EXPECT_EQ(Read(QStringLiteral("Folders.wal")), NewContents());
        EXPECT_EQ(StampOf(File(QStringLiteral("Folders.wal"))) == before, c.kept);
        // Only the followed link may still be a link. "The same bytes" is kept and followed too,
        // but has no target.wal, so the last condition makes the expected value false there.
        EXPECT_EQ(QFileInfo(File(QStringLiteral("Folders.wal"))).isSymLink(),
                  c.kept && c.links == Links::Follow &&
                      QFile::exists(File(QStringLiteral("target.wal"))));
        EXPECT_TRUE(SaveTemporariesIn(dir.path()).isEmpty());
    }
}

TEST_F(AtomicFileTest, EveryFailingStepLeavesTheOldFileWholeAndSaysWhy) {
    using Step = SaveFault::Step;
    struct Case {
        const char* what;
        Step step;
        int error;
        // How much is passed to SaveFault as written before the failure: 5000 of 262144 bytes in
        // one case, a single byte in another.
        qint64 bytesFirst;
        QString reason;
    };
    const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    // In the Size case no system call fails, so the error number is 0 and the reason is a text of
    // its own: "only 262143 of 262144 bytes reached the disk".
    const Case cases[] = {
        {"no room for the temporary", Step::Create, ENOSPC, 0, system(ENOSPC)},
        {"disk full at once", Step::Write, ENOSPC, 0, system(ENOSPC)},
        {"disk full part way", Step::Write, ENOSPC, 5000, system(ENOSPC)},
        {"quota reached part way", Step::Write, EDQUOT, 1, system(EDQUOT)},
        {"the disk fails to sync", Step::Sync, EIO, 0, system(EIO)},
        {"fewer bytes on disk than written", Step::Size, 0, 0,
         QStringLiteral("only %1 of %2 bytes reached the disk")
             .arg(NewContents().size() - 1)
             .arg(NewContents().size())},
        {"closing reports a lost write", Step::Close, EIO, 0, system(EIO)},
        {"the rename is refused", Step::Rename, EXDEV, 0, system(EXDEV)},
    };
    // Both functions must fail alike. The old contents differ from the new ones, so the second
    // cannot get out of saving by finding nothing changed.
    for (const auto save : {SaveWholeFile, SaveWholeFileIfChanged}) {
        for (const Case& c : cases) {
            Write(QStringLiteral("Folders.wal"), "old library");
            SaveResult result;
            {
                // The fault ends with this block, before the checks below read the file and before
                // the next case writes its own. The result is declared outside so that it outlives
                // the block.
                SaveFault fault(c.step, c.error, c.bytesFirst);
                // The links argument is written out because default arguments do not apply when
                // calling through a function pointer.
                result = save(File(QStringLiteral("Folders.wal")), NewContents(), Links::Follow);
            }
            EXPECT_FALSE(result.ok) << c.what;
            EXPECT_EQ(result.error, c.reason) << c.what;
            EXPECT_EQ(Read(QStringLiteral("Folders.wal")), QByteArray("old library")) << c.what;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                      QStringList{QStringLiteral("Folders.wal")})
                << c.what;
        }
    }
}

TEST_F(AtomicFileTest, AFailedDirectorySyncIsToldUnlessTheFileSystemCannotSyncDirectories) {
    // EINVAL is what fsync gives where a file system does not support syncing, and counts as
    // success. EIO is a real failure and must be reported.
    for (const int error : {EIO, EINVAL}) {
        Write(QStringLiteral("picshown.wal"), "old");
        SaveFault fault(SaveFault::Step::SyncDirectory, error);
        const SaveResult result = SaveWholeFile(File(QStringLiteral("picshown.wal")), "new");
        EXPECT_EQ(result.ok, error == EINVAL) << error;
        EXPECT_EQ(result.error.endsWith(QString::fromLocal8Bit(std::strerror(EIO))), error == EIO);
        // The directory is synced after the rename, so the new contents are in place even when the
        // result is not ok. This is unlike the earlier steps, whose failure keeps the old file.
        EXPECT_EQ(Read(QStringLiteral("picshown.wal")), QByteArray("new"));
    }
}

TEST_F(AtomicFileTest, TemporaryNamesAreRecognisedExactly) {
    // A temporary is the saved file's name, ".murivista-" and exactly six letters or digits. Five,
    // seven, a "!" among them or nothing in front of the dot make it some other file, marked by
    // nullptr.
    const std::pair<const char*, const char*> cases[] = {
        {"Folders.wal.murivista-k3J9aQ", "Folders.wal"},
        {"beach.wdt.murivista-000000", "beach.wdt"},
        {"Folders.wal.murivista-k3J9a", nullptr},
        {"Folders.wal.murivista-k3J9aQ7", nullptr},
        {"Folders.wal.murivista-k3J9a!", nullptr},
        {"Folders.wal.k3J9aQ", nullptr},
        {".murivista-k3J9aQ", nullptr},
        {"Folders.wal", nullptr},
    };
    for (const auto& [name, saved] : cases) {
        const std::optional<QString> result = SavedFileOfTemporary(QString::fromLatin1(name));
        EXPECT_EQ(result.has_value(), saved != nullptr) << name;
        if (saved) {
            EXPECT_EQ(*result, QString::fromLatin1(saved)) << name;
        }
    }
}
