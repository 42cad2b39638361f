/*
 * Checks that saving the library, the settings and the shown list on a full disk reports ENOSPC
 * and keeps the previous files. Both tests first save good files and enlarge the data in memory,
 * and only then make space run out, once through an injected write fault and once on a small real
 * file system. The order matters, because the old contents recorded at the first save are what the
 * later comparison relies on.
 */
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "support/SaveFaults.h"
#include "support/SmallFileSystem.h"
#include "support/TestProgram.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

struct Saver {
    // A reference, so it must name a string that outlives the table, as the constants in files do.
    const QString& file;
    std::function<void(Program&)> save;
};

const Saver Savers[] = {
    {files::Library, [](Program& p) { SaveLibrary(p); }},
    {files::Settings, WriteSettings},
    {files::ShownList, SaveShownList},
};

class FullDiskTest : public ::testing::Test {
protected:
    void AddPictures(int count) {
        Library& library = t.program().library();
        if (library.FolderCount() == 0) {
            library.AppendFolder(QStringLiteral("Holidays"));
        }
        for (int i = 0; i < count; ++i) {
            // Slots count from 1 and continue after those already present, so a second call adds
            // new pictures and repeats no path.
            const qint16 slot = library.FolderAt(1).PictureCount() + 1;
            library.AppendPicture(
                1, Picture::FromPath(QStringLiteral("/p/picture%1.jpg").arg(slot), slot));
        }
    }

    // Writes the three files, then grows what they hold past a disk page.
    void SaveOldFilesAndGrow() {
        AddPictures(1000);
        for (const Saver& saver : Savers) {
            saver.save(t.program());
            // Appended in the order of Savers, so that old[i] belongs to Savers[i] in the later
            // check.
            old.append(t.ReadHomeFile(saver.file));
            ASSERT_FALSE(old.last().isEmpty());
        }
        AddPictures(1000);
        // More pictures do not lengthen the settings, so a long directory name pushes that file
        // past 4096 bytes.
        t.program().settings().DefaultSoundDir = QString(8192, QLatin1Char('d'));
    }

    // Every save fails with the disk's own reason and leaves its old file.
    void ExpectEverySaveToFailCleanly() {
        for (int i = 0; i < int(std::size(Savers)); ++i) {
            const Saver& saver = Savers[i];
            ExpectSaveFailure(t.prompter, t.HomeFile(saver.file), ENOSPC);
            saver.save(t.program());
            const QByteArray now = t.ReadHomeFile(saver.file);
            // Compared inside EXPECT_TRUE so that a failure prints two sizes and not the whole
            // contents of both files.
            EXPECT_TRUE(now == old[i]) << qPrintable(saver.file) << " holds " << now.size()
                                       << " bytes, not the old " << old[i].size();
        }
        EXPECT_EQ(SaveTemporariesIn(t.HomePath()), QStringList());
    }

    TestProgram t;
    QList<QByteArray> old;
};

} // namespace

TEST_F(FullDiskTest, AFailedWriteLeavesEveryFileWholeAndTellsTheUser) {
    SaveOldFilesAndGrow();
    SaveFault fault(SaveFault::Step::Write, ENOSPC, 4096);
    ExpectEverySaveToFailCleanly();
}

TEST_F(FullDiskTest, AFullFileSystemLeavesEveryFileWholeAndTellsTheUser) {
    // Must be mounted before the first save, so that the old files lie on the small disk and not
    // beneath it.
    SmallFileSystem disk(t.HomePath(), 1024 * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << qPrintable(disk.WhyNot());
    }
    SaveOldFilesAndGrow();
    disk.FillLeaving(4096);
    ExpectEverySaveToFailCleanly();
}
