#include "library/LibraryFile.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "library/DamagedLibrary.h"
#include "library/ThumbnailLimit.h"
#include "library/ThumbnailPaths.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/NumberConversion.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "platform/Trim.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace murivista {

namespace {

enum class ReadEnd {
    Complete,   // everything the counts announced was read
    NoFolders,  // the file announces no folders
    EndedEarly, // the file ended before its counts were met
    Damaged,    // a line that must hold a number does not
};

struct ReadResult {
    ReadEnd end = ReadEnd::Complete;
    // May be true beside any end but NoFolders; LoadLibrary acts on it after a complete read.
    bool dropped = false;
};

// A count line: a whole number of 0 or more that fits 16 bits.
std::optional<qint16> ReadCount(const QString& line) {
    const std::optional<double> number = WholeNumber(line);
    // Text that is no whole number, one that RoundToInt16 gives nothing for, and a negative one
    // all end as no value, which the reader reports as Damaged.
    const std::optional<qint16> count = number ? RoundToInt16(*number) : std::nullopt;
    if (!count || *count < 0) {
        return std::nullopt;
    }
    return count;
}

// A style or frame line: the leading number, 0 when there is none.
std::optional<qint16> ReadSmallNumber(const QString& line) {
    // A line without a number counts as 0, but the result can still be empty when RoundToInt16
    // yields nothing, and ReadPicture then reports damage.
    return RoundToInt16(LeadingNumber(line).value_or(0));
}

// A picture whose image file is gone, left out while the table is read:
// its thumbnail goes with it, and so does the rotation's current picture
// when it was that one.
class PictureDrops {
public:
    explicit PictureDrops(Program& program) : program_(program) {}

    void Drop(qint16 folderSlot, const QString& path) {
        const QString thumbnail =
            ThumbnailFilePath(program_.Home(), ThumbFileFor(FileNamePart(path)));
        if (QFile::exists(thumbnail)) {
            DeleteThumbnailFile(program_.Home(), thumbnail);
        }
        Positions& positions = program_.positions();
        if (folderSlot == positions.CurrentFolder &&
            program_.library().FolderAt(folderSlot).PictureCount() == positions.CurrentPicture) {
            positions.CurrentPicture = 0;
        }
        dropped_ = true;
    }
    bool Dropped() const { return dropped_; }

private:
    Program& program_;
    bool dropped_ = false;
};

PictureFileChecks::Reading FileChecksOf(Program& program) {
    return {program.library().fileChecks(), program.clock().MillisecondsSinceEpoch()};
}

class LibraryReader {
public:
    LibraryReader(Program& program, TextFileReader& file)
        : program_(program), file_(file), drops_(program), files_(FileChecksOf(program)) {}

    ReadResult Read() {
        const std::optional<QString> countLine = file_.ReadLine();
        if (!countLine) {
            return Finish(ReadEnd::EndedEarly);
        }
        const std::optional<qint16> folders = ReadCount(*countLine);
        if (!folders) {
            return Finish(ReadEnd::Damaged);
        }
        if (*folders == 0) {
            return Finish(ReadEnd::NoFolders);
        }
        for (int i = 1; i <= *folders; ++i) {
            const ReadEnd end = ReadFolder(static_cast<qint16>(i));
            if (end != ReadEnd::Complete) {
                return Finish(end);
            }
        }
        return Finish(ReadEnd::Complete);
    }

private:
    ReadResult Finish(ReadEnd end) const { return {end, drops_.Dropped()}; }

    ReadEnd ReadFolder(qint16 slot) {
        const std::optional<QString> name = file_.ReadLine();
        const std::optional<QString> countLine = file_.ReadLine();
        // Checking the count line covers the name too, provided ReadLine keeps giving nothing once
        // the file has ended.
        if (!countLine) {
            return ReadEnd::EndedEarly;
        }
        const std::optional<qint16> pictures = ReadCount(*countLine);
        if (!pictures) {
            return ReadEnd::Damaged;
        }
        // The folder enters the table after its count has been accepted, so a bad count leaves no
        // empty folder behind; pictures read before a later fault do stay.
        program_.library().AppendFolder(*name);
        for (int k = 1; k <= *pictures; ++k) {
            const ReadEnd end = ReadPicture(slot);
            if (end != ReadEnd::Complete) {
                return end;
            }
        }
        return ReadEnd::Complete;
    }

    ReadEnd ReadPicture(qint16 folderSlot) {
        const std::optional<QString> path = file_.ReadLine();
        if (!path) {
            return ReadEnd::EndedEarly;
        }
        if (!files_.IsStoredFile(*path)) {
            drops_.Drop(folderSlot, *path);
            return SkipLines(3) ? ReadEnd::Complete : ReadEnd::EndedEarly;
        }
        const std::optional<QString> style = file_.ReadLine();
        const std::optional<QString> frame = file_.ReadLine();
        const std::optional<QString> sound = file_.ReadLine();
        if (!sound) {
            return ReadEnd::EndedEarly;
        }
        const std::optional<qint16> styleValue = ReadSmallNumber(*style);
        const std::optional<qint16> frameValue = ReadSmallNumber(*frame);
        if (!styleValue || !frameValue) {
            return ReadEnd::Damaged;
        }
        Library& library = program_.library();
        Picture picture = Picture::FromPath(
            *path, static_cast<qint16>(library.FolderAt(folderSlot).PictureCount() + 1));
        picture.Style = *styleValue;
        picture.Frame = *frameValue;
        picture.SoundFile = TrimSpaces(*sound);
        library.AppendPicture(folderSlot, std::move(picture));
        return ReadEnd::Complete;
    }

    bool SkipLines(int count) {
        for (int i = 0; i < count; ++i) {
            if (!file_.ReadLine()) {
                return false;
            }
        }
        return true;
    }

    Program& program_;
    TextFileReader& file_;
    PictureDrops drops_;
    PictureFileChecks::Reading files_;
};

// The table as a read of the file it was just written to would leave it:
// live entries only, each in the slot the file gives it, with the fields
// the file does not keep made anew.
class TableReader {
public:
    explicit TableReader(Program& program)
        : program_(program), drops_(program), files_(FileChecksOf(program)) {}

    ReadResult Read() {
        Library& library = program_.library();
        if (library.CountFolders() == 0) {
            library.Release();
            return {ReadEnd::NoFolders, false};
        }
        const bool gaps = LookForFiles();
        if (!gaps) {
            // Every entry keeps its slot, so its Position still holds.
            for (qint16 i = 1; i <= library.FolderCount(); ++i) {
                Folder& folder = library.FolderAt(i);
                for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
                    ReadAgain(folder.Pictures[j]);
                }
            }
            return {ReadEnd::Complete, false};
        }
        QVector<Folder> folders = library.TakeFolders();
        auto there = there_.cbegin();
        for (Folder& folder : folders) {
            if (folder.IsLive()) {
                ReadFolder(folder, there);
            }
        }
        return {ReadEnd::Complete, drops_.Dropped()};
    }

private:
    // Whether each live picture's file is there, in the order of the table;
    // true when the table has a deleted entry or a picture to drop.
    bool LookForFiles() {
        const Library& library = program_.library();
        bool gaps = false;
        for (qint16 i = 1; i <= library.FolderCount(); ++i) {
            const Folder& folder = library.FolderAt(i);
            gaps = gaps || !folder.IsLive();
            for (qint16 j = 1; folder.IsLive() && j <= folder.PictureCount(); ++j) {
                const Picture& picture = folder.Pictures[j];
                if (picture.Deleted != 0) {
                    gaps = true;
                    continue;
                }
                there_.push_back(files_.IsStoredFile(picture.Path));
                gaps = gaps || !there_.back();
            }
        }
        return gaps;
    }

    void ReadFolder(Folder& folder, std::vector<bool>::const_iterator& there) {
        Library& library = program_.library();
        const qint16 slot = library.AppendFolder(folder.Name);
        for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
            Picture& picture = folder.Pictures[j];
            if (picture.Deleted != 0) {
                continue;
            }
            if (!*there++) {
                drops_.Drop(slot, picture.Path);
                continue;
            }
            ReadAgain(picture);
            const int position = library.PictureCountOf(slot) + 1;
            if (picture.Position.toInt() != position) {
                picture.Position = QString::number(position);
            }
            library.AppendPicture(slot, std::move(picture));
        }
    }

    // What the file gives back for the entry besides its slot: the text of
    // the sound line trimmed, no tree image. Name and ThumbFile follow from
    // Path as every entry is made (Picture::FromPath).
    static void ReadAgain(Picture& picture) {
        // Written only where it changes: most entries are as the file has
        // them, and a large table is read back faster left untouched.
        if (!picture.SoundFile.isEmpty()) {
            picture.SoundFile = TrimSpaces(picture.SoundFile);
        }
        if (picture.ImageIndex != 0) {
            picture.ImageIndex = 0;
        }
    }

    Program& program_;
    PictureDrops drops_;
    PictureFileChecks::Reading files_;
    std::vector<bool> there_;
};

void ShowDroppedMessage(Program& program) {
    ShowMessage(program.prompter(),
                QCoreApplication::translate(
                    "LibraryFile",
                    "Some pictures have been removed due to an error whilst loading. "
                    "This could be caused by the file or folder in which it is "
                    "contained being moved or deleted. This problem could also be "
                    "caused if the file has been corrupted by another application."),
                QCoreApplication::translate("LibraryFile", "Error Loading File "),
                MessageIcon::Information);
}

} // namespace

SavedLibrary SaveLibraryForReadBack(Program& program) {
    Library& library = program.library();
    const QString path = program.HomeFile(files::Library);
    LibraryLines& lines = library.fileLines();
    const SaveResult result = SaveWholeFileIfChanged(path, lines.Encode(library));
    if (!result.ok) {
        ReportSaveFailure(program.prompter(), path, result.error);
        return {};
    }
    const std::optional<FileStamp> stamp = StampOf(path);
    return {true, lines.ReadsBackAsWritten() ? stamp : std::nullopt};
}

namespace {

// What follows a whole read: the file rewritten without the pictures that
// were dropped and read again, then the thumbnail limit.
bool FinishRead(Program& program, const ReadResult& result) {
    if (result.end == ReadEnd::NoFolders) {
        return true;
    }
    bool whole = true;
    if (result.dropped) {
        ShowDroppedMessage(program);
        const SavedLibrary written = SaveLibraryForReadBack(program);
        // The drops renumbered the table in memory, saved or not, so the
        // history's marks would point at other pictures.
        if (program.settings().NoRepeat) {
            ResetShownList(program);
        }
        // Reading again after a failed save would drop the same pictures
        // and ask again without end; the table in memory is already right.
        if (written.ok) {
            whole = ReadBackSavedLibrary(program, written);
        }
    }
    CheckThumbnailLimit(program);
    return whole;
}

} // namespace

bool LoadLibrary(Program& program) {
    program.library().Release();
    const QString path = program.HomeFile(files::Library);
    if (!IsOrdinaryFile(path)) {
        return true;
    }
    std::optional<TextFileReader> file = TextFileReader::Open(path);
    if (!file) {
        return false;
    }
    const ReadResult result = LibraryReader(program, *file).Read();
    if (result.end == ReadEnd::Damaged) {
        KeepDamagedLibrary(program, path);
    }
    if (result.end == ReadEnd::Damaged || result.end == ReadEnd::EndedEarly) {
        return false;
    }
    return FinishRead(program, result);
}

bool ReadBackSavedLibrary(Program& program, const SavedLibrary& saved) {
    if (!saved.stamp || StampOf(program.HomeFile(files::Library)) != saved.stamp) {
        return LoadLibrary(program);
    }
    // The reading ends before what follows it reads again.
    const ReadResult result = TableReader(program).Read();
    return FinishRead(program, result);
}

bool SaveLibrary(Program& program) {
    return SaveLibraryForReadBack(program).ok;
}

} // namespace murivista
