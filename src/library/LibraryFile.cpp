#include "library/LibraryFile.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "library/DamagedLibrary.h"
#include "library/ThumbnailLimit.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/NumberConversion.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "platform/Trim.h"

#include <QCoreApplication>
#include <QFile>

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
    bool dropped = false;
};

// A count line: a whole number of 0 or more that fits 16 bits.
std::optional<qint16> ReadCount(const QString& line) {
    const std::optional<double> number = WholeNumber(line);
    const std::optional<qint16> count = number ? RoundToInt16(*number) : std::nullopt;
    if (!count || *count < 0) {
        return std::nullopt;
    }
    return count;
}

// A style or frame line: the leading number, 0 when there is none.
std::optional<qint16> ReadSmallNumber(const QString& line) {
    return RoundToInt16(LeadingNumber(line).value_or(0));
}

class LibraryReader {
public:
    LibraryReader(Program& program, TextFileReader& file) : program_(program), file_(file) {}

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
    ReadResult Finish(ReadEnd end) const { return {end, dropped_}; }

    ReadEnd ReadFolder(qint16 slot) {
        const std::optional<QString> name = file_.ReadLine();
        const std::optional<QString> countLine = file_.ReadLine();
        if (!countLine) {
            return ReadEnd::EndedEarly;
        }
        const std::optional<qint16> pictures = ReadCount(*countLine);
        if (!pictures) {
            return ReadEnd::Damaged;
        }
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
        if (!IsStoredFile(*path)) {
            Drop(folderSlot, *path);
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
    bool dropped_ = false;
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
    if (result.end == ReadEnd::NoFolders) {
        return true;
    }
    bool whole = true;
    if (result.dropped) {
        ShowDroppedMessage(program);
        const bool saved = SaveLibrary(program);
        // The drops renumbered the table in memory, saved or not, so the
        // history's marks would point at other pictures.
        if (program.settings().NoRepeat) {
            ResetShownList(program);
        }
        // Reading again after a failed save would drop the same pictures
        // and ask again without end; the table in memory is already right.
        if (saved) {
            whole = LoadLibrary(program);
        }
    }
    CheckThumbnailLimit(program);
    return whole;
}

bool SaveLibrary(Program& program) {
    const Library& library = program.library();
    TextFileWriter writer;
    writer.WriteLine(QString::number(library.CountFolders()));
    for (int i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(i));
        if (!folder.IsLive()) {
            continue;
        }
        writer.WriteLine(folder.Name);
        int live = 0;
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            live += folder.Pictures[j].Deleted == 0 ? 1 : 0;
        }
        writer.WriteLine(QString::number(live));
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            const Picture& picture = folder.Pictures[j];
            if (picture.Deleted != 0) {
                continue;
            }
            writer.WriteLine(picture.Path);
            writer.WriteLine(PrintForm(picture.Style));
            writer.WriteLine(PrintForm(picture.Frame));
            writer.WriteLine(picture.SoundFile);
        }
    }
    const QString path = program.HomeFile(files::Library);
    const SaveResult result = writer.SaveTo(path);
    if (!result.ok) {
        ReportSaveFailure(program.prompter(), path, result.error);
    }
    return result.ok;
}

} // namespace murivista
