#pragma once

#include "library/AddingFixture.h"
#include "library/LibraryFile.h"
#include "platform/EventPump.h"
#include "platform/Volumes.h"
#include "platform/imaging/PictureWorkers.h"
#include "window/core/DropHandling.h"

#include <QThreadPool>

namespace murivista::test {

// Volumes mounted where a test says, over directories it made; the first
// mount point stands for the root file system. Nothing is mounted unless
// the test mounts it.
class TestVolumes final : public Volumes {
public:
    QString SystemRoot() const override { return mountPoints.value(0); }
    bool IsVolumeRoot(const QString& path) const override { return mountPoints.contains(path); }
    // The volume of the deepest mount point that holds `path`.
    std::optional<quint64> DeviceOf(const QString& path) const override {
        std::optional<quint64> device;
        qsizetype depth = -1;
        for (qsizetype i = 0; i < mountPoints.size(); ++i) {
            const QString& mount = mountPoints[i];
            const bool holds = path == mount || path.startsWith(mount + QLatin1Char('/'));
            if (holds && mount.size() > depth) {
                device = static_cast<quint64>(i);
                depth = mount.size();
            }
        }
        return device;
    }

    QStringList mountPoints;
};

// The library window as a drop sees it: what it is told is recorded, its
// events are the test program's pump, its library written as the window
// writes it.
class RecordingDropHost final : public DropHost {
public:
    // Keeps references to both arguments, so they have to outlive the host.
    explicit RecordingDropHost(Program& program, ThumbnailImageList& images)
        : program_(program), images_(images) {}

    void DisableAllMenus() override { menusEnabled = false; }
    void EnableAllMenus() override { menusEnabled = true; }
    void EnableToolbar(bool) override {}
    bool SelectionNamesFolder() const override { return true; }
    void ShowCounts() override { status = QStringLiteral("counts"); }
    void SetProgress(int percent) override { progress.append(percent); }
    void SetCancelShown(bool shown) override { cancelShown.append(shown); }
    void DoEvents() override { program_.pump().DoEvents(); }
    ThumbnailImageList& ImageList() override { return images_; }
    void ClearThumbnailView() override { ++thumbnailViewCleared; }
    void WriteLibrary() override { EXPECT_TRUE(SaveLibrary(program_)); }
    const Volumes& MountedVolumes() const override { return volumes; }
    // As the window's does, the rebuilt tree shows the counts.
    void RefreshTree() override {
        ++refreshes;
        ShowCounts();
    }
    void SetStatus(const QString& text) override { status = text; }
    std::optional<TreeItem> SelectedItem() const override { return selected; }

    bool menusEnabled = true;
    QString status;
    QVector<int> progress;
    QVector<bool> cancelShown;
    int thumbnailViewCleared = 0;
    int refreshes = 0;
    std::optional<TreeItem> selected;
    TestVolumes volumes;

private:
    Program& program_;
    ThumbnailImageList& images_;
};

class ImportHome : public AddingHome {
public:
    // The program and the image list come from the base class, which is built before the host and
    // destroyed after it, so the host's references stay valid.
    ImportHome() : host(program(), images) {}

    void Drop(const QStringList& paths, bool pooled = true) {
        std::vector<DroppedPath> dropped;
        for (const QString& path : paths) {
            dropped.push_back({path, true});
        }
        // The pool is the default, and false takes the inline drafts instead. Either drafts object
        // is gone by the time the pool is waited for below.
        if (pooled) {
            PooledThumbnailDrafts drafts(ThumbnailDirectoryPath(), PictureWorkers());
            AddDroppedPaths(program(), host, drafts, dropped);
        } else {
            InlineThumbnailDrafts drafts(ThumbnailDirectoryPath());
            AddDroppedPaths(program(), host, drafts, dropped);
        }
        // Work cut short by a cancel ends before the test looks.
        PictureWorkers().waitForDone();
    }

    // Folder names with their pictures' names, in table order, live ones only.
    QStringList Contents() {
        QStringList lines;
        const Library& library = program().library();
        // The table counts from 1 and goes on holding folders that are no longer live, so these
        // are skipped and not counted out. A live folder without pictures gives its name, a colon
        // and a blank.
        for (qint16 f = 1; f <= library.FolderCount(); ++f) {
            const Folder& folder = library.FolderAt(f);
            if (!folder.IsLive()) {
                continue;
            }
            QStringList names;
            for (qint16 p = 1; p <= folder.PictureCount(); ++p) {
                names.append(folder.Pictures[p].Name);
            }
            lines.append(folder.Name + QStringLiteral(": ") + names.join(QLatin1Char(' ')));
        }
        return lines;
    }

    RecordingDropHost host;
};

// The test framework builds a new object for each test, so the library and the host's counters
// start afresh.
class ImportFixture : public ::testing::Test, public ImportHome {};

} // namespace murivista::test
