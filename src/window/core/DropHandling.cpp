/*
 * Carries out a drop on the tree from start to finish. The paths are taken in drop order: a
 * directory goes to AddDirectoryTree, while neighbouring files are handled as one run so that
 * their thumbnails can be requested ahead of the file being added. What is passed over collects in
 * one LeftOutEntries shared by both routes and is reported once. The closing steps, from that
 * report to writing the library, also follow a drop that stopped early, so what was added before
 * the stop is still written.
 */
#include "window/core/DropHandling.h"

#include "engine/Program.h"
#include "library/LibraryText.h"
#include "library/PictureAdding.h"
#include "library/ThumbnailDrafts.h"
#include "library/ThumbnailLimit.h"
#include "library/ThumbnailPaths.h"
#include "platform/DirectoryListing.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "window/core/AnnouncingDrafts.h"
#include "window/core/LeftOutEntries.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace murivista {

namespace {

// The library's generic sound is set on every path through here: answering no, cancelling the file
// box or choosing a name the library file cannot keep all set it to an empty string, replacing an
// earlier choice.
void ChooseGenericSound(Program& program) {
    Prompter& prompter = program.prompter();
    QString sound;
    if (ShowMessage(prompter,
                    QCoreApplication::translate(
                        "DropHandling",
                        "Do you wish to assign a generic sound to all of the images "
                        "which are added. (No sounds will be assigned if you select "
                        "no)."),
                    QCoreApplication::translate("DropHandling", "Assign Sounds ?"),
                    MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
        sound = prompter
                    .OpenFileName(
                        {QString(),
                         QCoreApplication::translate("DropHandling", "Wave Files (*.WAV)|*.wav|"),
                         program.settings().DefaultSoundDir, QString()})
                    .value_or(QString());
        if (!FitsLibraryFile(sound)) {
            ReportUnkeepableName(
                prompter, QCoreApplication::translate("DropHandling",
                                                      "The sound file %1 has not been assigned")
                              .arg(PrintableText(sound)));
            sound.clear();
        }
    }
    program.library().SetGenericSound(sound);
}

QString LoadingText() {
    return QCoreApplication::translate("DropHandling", "Loading In New Images. Please Wait ...");
}

// Returns false so that Run can show the message and stop the drop in one statement.
bool ShowNoFolder(Program& program) {
    ShowMessage(
        program.prompter(),
        QCoreApplication::translate("DropHandling", "You Must Create At Least One Folder First"),
        QCoreApplication::translate("DropHandling", "No Folder"), MessageIcon::Critical);
    return false;
}

// The request AddPicture makes for a dropped file, when it makes one.
std::optional<ThumbnailRequest> RequestFor(const DroppedPath& dropped) {
    // These tests have to agree with what AddFile and AddPicture accept, or thumbnails would be
    // requested for files that are never added.
    const QString path = TrimSpaces(dropped.path);
    if (!dropped.nameDecodes || !FileNamePart(path).contains(QLatin1Char('.')) ||
        !IsOrdinaryFile(path)) {
        return std::nullopt;
    }
    return ThumbnailRequest{path, !FitsLibraryFile(path)};
}

// Holds the caller's paths by reference, so the list must outlive the object and stay unchanged
// during Run.
class Drop {
public:
    Drop(Program& program, DropHost& host, ThumbnailDrafts& drafts,
         const std::vector<DroppedPath>& paths)
        : program_(program), host_(host), drafts_(drafts), paths_(paths) {}

    // False when the drop had to stop early.
    bool Run() {
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            const DroppedPath& dropped = paths_[i];
            if (IsPlainDirectory(dropped.path)) {
                AddDirectoryTree(program_, host_, drafts_, {dropped.path, dropped.nameDecodes},
                                 leftOut_);
                host_.RefreshTree();
                // The rebuilt tree shows the counts and is usable again; the
                // rest of the drop keeps the window busy as it began.
                host_.DisableAllMenus();
                host_.SetStatus(LoadingText());
                continue;
            }
            // Checked at the start of each run of files, because a directory earlier in the drop
            // may have created the first folder. In a library without folders, a file dropped
            // before a directory ends the drop, and that directory is not imported.
            if (program_.library().CountFolders() == 0) {
                return ShowNoFolder(program_);
            }
            // AddFiles moves i forward. For file, file, directory it starts at 0, meets the
            // directory at 2 and steps back to 1, so the loop's increment arrives at 2. When files
            // run to the end, i is left at the size and the loop ends.
            AddFiles(i);
        }
        return true;
    }

    const LeftOutEntries& LeftOut() const { return leftOut_; }

private:
    // The file at `index` and those right after it, with their thumbnails
    // made ahead; `index` ends on the last of them.
    void AddFiles(std::size_t& index) {
        // A second position, separate from index: it starts at the current file and runs ahead as
        // requests are drawn. Paths that yield no request are skipped, and the first directory
        // ends the supply. It is declared before the announcer, whose callback refers to it.
        std::size_t ahead = index;
        AnnouncingDrafts announcing(drafts_, [&]() -> std::optional<ThumbnailRequest> {
            while (ahead < paths_.size() && !IsPlainDirectory(paths_[ahead].path)) {
                if (const std::optional<ThumbnailRequest> request = RequestFor(paths_[ahead++])) {
                    return request;
                }
            }
            return std::nullopt;
        });
        const ThumbnailRun run(program_.Home());
        for (; index < paths_.size(); ++index) {
            if (IsPlainDirectory(paths_[index].path)) {
                --index;
                return;
            }
            AddFile(paths_[index], announcing);
        }
    }

    void AddFile(const DroppedPath& dropped, ThumbnailDrafts& drafts) {
        // A name that does not decode is reported only if it contains a full stop; otherwise it is
        // passed over silently.
        if (!dropped.nameDecodes) {
            if (FileNamePart(dropped.path).contains(QLatin1Char('.'))) {
                ReportUnkeepableName(
                    program_.prompter(),
                    QCoreApplication::translate("DropHandling",
                                                "The picture %1 has not been added to the database")
                        .arg(PrintableText(dropped.path)));
            }
            return;
        }
        // The selection is read anew for each file; with nothing selected the file is not added.
        const std::optional<TreeItem> selected = host_.SelectedItem();
        if (!selected) {
            return;
        }
        const QFileInfo file(dropped.path);
        // An existing path that is neither link, file nor directory is a FIFO, device or socket.
        if (file.exists() && !file.isSymLink() && !file.isFile() && !file.isDir()) {
            leftOut_.Note(LeftOutEntries::Reason::NotAFile, dropped.path);
        }
        // With a picture selected, the new one goes into the folder that holds it.
        const QString folder =
            selected->kind == TreeItem::Kind::Folder ? selected->key : selected->parentKey;
        AddPicture(program_, TrimSpaces(dropped.path), TrimSpaces(folder),
                   {drafts, host_.ImageList()});
    }

    Program& program_;
    DropHost& host_;
    ThumbnailDrafts& drafts_;
    const std::vector<DroppedPath>& paths_;
    LeftOutEntries leftOut_;
};

} // namespace

void AddDroppedPaths(Program& program, DropHost& host, ThumbnailDrafts& drafts,
                     const std::vector<DroppedPath>& paths) {
    // Declared first so that its ending runs last, after the tree is refreshed and the library
    // written.
    LongOperation dropping(host, program.flags());
    if (program.settings().PlaySounds) {
        ChooseGenericSound(program);
    }
    host.SetStatus(LoadingText());
    Drop drop(program, host, drafts, paths);
    if (drop.Run()) {
        CheckThumbnailLimit(program);
    }
    ReportLeftOut(program.prompter(), drop.LeftOut());
    // The thumbnails' renames, made without syncing one by one.
    SyncDirectory(ThumbnailDirectory(program.Home()));
    host.RefreshTree();
    host.WriteLibrary();
}

} // namespace murivista
