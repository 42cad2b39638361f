/*
 * Imports a dropped directory and those below it, turning directories into library folders and
 * files into pictures. AddDirectoryTree makes its refusals first, then appends the root's folder
 * and hands the walk to Import. Import adds the entries one by one, while NextRequest runs ahead
 * over the same walk to announce the thumbnails to come. Both must go through the entries in the
 * same order and build the same paths, or the announced drafts do not match those asked for. A
 * false from KeepGoing is passed up through each level and ends the import.
 */
#include "window/core/DirectoryImport.h"

#include "engine/Program.h"
#include "library/LibraryText.h"
#include "library/PictureAdding.h"
#include "library/ThumbnailPaths.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "platform/Volumes.h"
#include "window/core/AnnouncingDrafts.h"
#include "window/core/DirectoryWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace murivista {

namespace {

constexpr int kActivityStep = 20;
constexpr int kActivityFull = 100;

bool AskWholeVolume(Prompter& prompter) {
    return ShowMessage(
               prompter,
               QCoreApplication::translate(
                   "DirectoryImport", "You are attempting to add the picture contents of an entire "
                                      "drive to the database. This could take anywhere from 1 to "
                                      "30 minutes depending on the size/directory layout of your "
                                      "drive. Are you sure you wish to continue"),
               QCoreApplication::translate("DirectoryImport", "Lengthy Processing Detected"),
               MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void RefuseDirectory(Program& program, const QString& path) {
    ReportUnkeepableName(
        program.prompter(),
        QCoreApplication::translate("DirectoryImport",
                                    "The directory %1 has not been added to the database")
            .arg(PrintableText(path)));
}

// A file entry's path as AddPicture is handed it.
QString EntryPath(const WalkedDirectory& directory, const DirectoryEntry& entry) {
    // Shared by AddEntry and NextRequest, so the path announced ahead is the very path added
    // later.
    return PathInside(TrimSpaces(directory.path), TrimSpaces(entry.name));
}

// Whether AddPicture will ask for a draft of the entry at all.
bool MayBeAdded(const DirectoryEntry& entry) {
    // A name without a dot is never announced, though AddEntry still hands it to AddPicture.
    return entry.kind == DirectoryEntry::Kind::File && entry.nameDecodes &&
           entry.name.contains(QLatin1Char('.'));
}

// Works through one walk: the root's entries, then the queued directories.
class Import {
public:
    Import(Program& program, DirectoryImportHost& host, ThumbnailDrafts& drafts,
           DirectoryWalk& walk, LongOperation& operation, LeftOutEntries& leftOut)
        : program_(program), host_(host), walk_(walk), operation_(operation), leftOut_(leftOut),
          drafts_(drafts, [this] { return NextRequest(); }), thumbnailRun_(program.Home()) {}

    void Run() {
        // Entry 0 is the dropped directory itself, whose folder AddDirectoryTree has already
        // appended. The activity bar stays still for it.
        if (!AddEntries(*walk_.Directory(0), false)) {
            return;
        }
        // Has to come before the queued directories append folders of their own, because it looks
        // at the last folder only.
        program_.library().RemoveLastFolderIfEmpty();
        host_.DoEvents();
        // Directory returns null past the last entry, which ends the loop.
        for (qsizetype index = 1; const WalkedDirectory* directory = walk_.Directory(index);
             ++index) {
            if (!AddQueued(*directory)) {
                return;
            }
        }
    }

    // What is left of the lookahead goes; the workers stop after the
    // picture each has in hand.
    void Stop() { drafts_.ForgetExpected(); }

private:
    bool AddQueued(const WalkedDirectory& directory) {
        if (!directory.keepable) {
            RefuseDirectory(program_, directory.path);
            host_.DoEvents();
            // A directory that cannot be kept is reported and passed over; true lets the import go
            // on with the next one.
            return true;
        }
        // False means that no new folder was made. The entries are still added under that folder
        // name, but the library is not written here.
        const bool made = AddFolder(program_, directory.folderName);
        if (made) {
            host_.WriteLibrary();
        }
        // "." and ".." move the activity bar as every other entry does.
        for (int dot = 0; dot < 2; ++dot) {
            AdvanceActivity();
            if (!operation_.KeepGoing()) {
                return false;
            }
        }
        if (!AddEntries(directory, true)) {
            return false;
        }
        // Only a folder made by this call may be removed; otherwise the last folder could be one
        // that has nothing to do with this directory.
        if (made) {
            program_.library().RemoveLastFolderIfEmpty();
        }
        host_.DoEvents();
        return true;
    }

    bool AddEntries(const WalkedDirectory& directory, bool showActivity) {
        for (const DirectoryEntry& entry : directory.entries) {
            if (showActivity) {
                AdvanceActivity();
            }
            // Added before KeepGoing is asked, so a cancelled import still finishes the entry in
            // hand.
            AddEntry(directory, entry);
            if (!operation_.KeepGoing()) {
                return false;
            }
        }
        return true;
    }

    void AddEntry(const WalkedDirectory& directory, const DirectoryEntry& entry) {
        // Directories need nothing here, since the walk queues them and Run reaches them in their
        // turn.
        if (entry.kind != DirectoryEntry::Kind::File) {
            return;
        }
        if (!entry.nameDecodes) {
            // Only a name with a dot could have been a picture, so other undecodable names are
            // passed over without a message.
            if (entry.name.contains(QLatin1Char('.'))) {
                ReportUnkeepableName(
                    program_.prompter(),
                    QCoreApplication::translate("DirectoryImport",
                                                "The picture %1 has not been added to the database")
                        .arg(PrintableText(PathInside(directory.path, entry.name))));
            }
            return;
        }
        NoteIfLeftOut(directory, entry);
        AddPicture(program_, EntryPath(directory, entry), directory.folderName,
                   {drafts_, host_.ImageList()});
    }

    // Files AddPicture will refuse without a word for a reason the user can
    // mend: unreadable ones, and names whose blanks the trimming loses.
    void NoteIfLeftOut(const WalkedDirectory& directory, const DirectoryEntry& entry) {
        const QString path = PathInside(directory.path, entry.name);
        if (TrimSpaces(entry.name) != entry.name) {
            // For " a.bmp" the trimmed path leads to "a.bmp". If no such file exists the picture
            // cannot be added, and it is noted under its untrimmed path so that the user can find
            // it.
            if (!IsOrdinaryFile(EntryPath(directory, entry))) {
                leftOut_.Note(LeftOutEntries::Reason::BlankAtEnds, path);
            }
        } else if (MayBeAdded(entry) && !QFileInfo(path).isReadable()) {
            leftOut_.Note(LeftOutEntries::Reason::UnreadableFile, path);
        }
    }

    void AdvanceActivity() {
        // Runs 20, 40, 60, 80, 100, 0 and round again: a sign of life, not a share of the work
        // done.
        activity_ = activity_ == kActivityFull ? 0 : activity_ + kActivityStep;
        host_.SetProgress(activity_);
    }

    // The walk's file entries in the order AddEntry reaches them.
    std::optional<ThumbnailRequest> NextRequest() {
        while (const WalkedDirectory* directory = walk_.Directory(aheadDirectory_)) {
            while (aheadEntry_ < directory->entries.size()) {
                // Advanced before the entry is judged, so the next call goes on behind it and no
                // entry is offered twice.
                const DirectoryEntry& entry = directory->entries[aheadEntry_++];
                if (MayBeAdded(entry)) {
                    const QString path = EntryPath(*directory, entry);
                    return ThumbnailRequest{path, !FitsLibraryFile(path)};
                }
            }
            ++aheadDirectory_;
            aheadEntry_ = 0;
        }
        // The position stays past the end, so further calls give the same answer.
        return std::nullopt;
    }

    Program& program_;
    DirectoryImportHost& host_;
    DirectoryWalk& walk_;
    LongOperation& operation_;
    LeftOutEntries& leftOut_;
    // Holds a function bound to this Import, which therefore must stay where it is;
    // AnnouncingDrafts cannot be copied, and so neither can Import.
    AnnouncingDrafts drafts_;
    ThumbnailRun thumbnailRun_;
    int activity_ = 0;
    qsizetype aheadDirectory_ = 0;
    std::size_t aheadEntry_ = 0;
};

} // namespace

void AddDirectoryTree(Program& program, DirectoryImportHost& host, ThumbnailDrafts& drafts,
                      const DroppedDirectory& dropped, LeftOutEntries& leftOut) {
    LongOperation importing(host, program.flags(), LongOperation::Cancel::Offered);
    // Cleaned first, since a trailing slash would spoil the comparison with the system root below.
    const QString root = QDir::cleanPath(dropped.path);
    const Volumes& volumes = host.MountedVolumes();
    const bool wholeVolume = volumes.IsVolumeRoot(root);
    if (wholeVolume && !AskWholeVolume(program.prompter())) {
        return;
    }
    const QString name = root == volumes.SystemRoot() ? QStringLiteral("/") : FileNamePart(root);
    // Checked before AppendFolder, so a refused directory leaves the library as it was.
    if (!dropped.nameDecodes || !FitsLibraryFile(root)) {
        RefuseDirectory(program, root);
        return;
    }
    if (!NewFolderNameAllowed(program, name)) {
        return;
    }
    // Import relies on the root's folder being in place, and last, when its run begins.
    program.library().AppendFolder(name);
    host.WriteLibrary();

    DirectoryWalk walk(root, name, wholeVolume ? &volumes : nullptr, &leftOut);
    // Import keeps references to the walk and the operation, so both are declared before it and
    // outlive it.
    Import import(program, host, drafts, walk, importing, leftOut);
    import.Run();
    import.Stop();
    // Reached after a cancelled run as well as a finished one, so the bar does not stay at its
    // last step.
    host.SetProgress(0);
    host.ClearThumbnailView();
}

} // namespace murivista
