/*
 * Chooses the position the next change will show, in library order or at random, and keeps the
 * history that stops random choice from repeating pictures. A choice writes only the next
 * position, except that an empty library clears the current one too; moving on is left to the
 * caller. The history file holds bare lines in library order, so it has to be loaded against the
 * library it was saved with. When the history cannot be read or the current position has no slot,
 * recovery resets the state, saves it and asks the program to end.
 */
#include "engine/Rotation.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "platform/NumberConversion.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "platform/TickTimer.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <utility>

namespace murivista {

namespace {

void ShowNoPictures(Program& program) {
    // The exchange sets the flag and returns its old value, so the message appears once. Setting
    // the flag beforehand, as the forecast does on its copy, silences it altogether.
    if (std::exchange(program.flags().NoPicturesTold, true)) {
        return;
    }
    ShowMessage(program.prompter(),
                QCoreApplication::translate(
                    "Rotation", "There Are No Pictures In The Database To Switch Between."),
                QCoreApplication::translate("Rotation", "Error"), MessageIcon::Critical);
}

void ClearAllPositions(Program& program) {
    program.positions() = Positions{};
}

void ChooseInOrder(Program& program) {
    const Library& library = program.library();
    Positions& positions = program.positions();
    if (library.CountPictures() <= 0) {
        ShowNoPictures(program);
        ClearAllPositions(program);
        return;
    }
    // Folder 0 exists without slots; a folder past the table has none either
    // and goes on to the next folder. A negative picture number (only a
    // hand-edited settings file holds one) is a position the library lost,
    // as 0 is: climbing by one from it would take as many changes that show
    // nothing.
    const bool folderExists =
        positions.CurrentFolder >= 0 && positions.CurrentFolder <= library.FolderCount();
    const qint16 current = std::max<qint16>(positions.CurrentPicture, 0);
    // In a folder of 5, current picture 3 gives 4 next; at 5 the folder is used up and the search
    // goes on below.
    if (folderExists && current < library.PictureCountOf(positions.CurrentFolder)) {
        positions.NextFolder = positions.CurrentFolder;
        positions.NextPicture = static_cast<qint16>(current + 1);
        return;
    }
    int folder = positions.CurrentFolder + 1;
    if (folder > library.FolderCount() || folder < 1) {
        folder = 1;
    }
    // Walks past empty folders, wrapping from the last to the first. It ends only because an empty
    // library was turned away at the top.
    while (library.PictureCountOf(static_cast<qint16>(folder)) < 1) {
        folder = folder >= library.FolderCount() ? 1 : folder + 1;
    }
    positions.NextFolder = static_cast<qint16>(folder);
    positions.NextPicture = 1;
}

// floor(r x count + 1) in single precision, kept inside 1..count: rounding
// of the product must never reach past the last slot.
qint16 DrawSlot(RandomSource& random, int count) {
    const float r = random.Rnd();
    // With 10 slots, a draw of 0.0 gives 1, 0.5 gives 6 and 0.99 gives floor(10.9) = 10.
    const int slot = static_cast<int>(std::floor(r * static_cast<float>(count) + 1.0f));
    return static_cast<qint16>(std::clamp(slot, 1, count));
}

// Draws the folder first and then a picture in it, so folders are equally likely, not pictures:
// with folders of 2 and 100, each picture of the small one has a chance of 1 in 4. The library
// must hold a picture, or the redraw for empty folders would not end.
void DrawRandomPosition(Program& program) {
    const Library& library = program.library();
    Positions& positions = program.positions();
    RandomSource& random = program.random();
    positions.NextFolder = DrawSlot(random, library.FolderCount());
    while (library.PictureCountOf(positions.NextFolder) < 1) {
        positions.NextFolder = DrawSlot(random, library.FolderCount());
    }
    positions.NextPicture = DrawSlot(random, library.PictureCountOf(positions.NextFolder));
}

void ChooseAtRandom(Program& program) {
    const Library& library = program.library();
    Positions& positions = program.positions();
    // The library does not change while a choice is made, so the counts are
    // taken once; the history only changes by being reset.
    const int livePictures = library.CountPictures();
    bool allShown = program.settings().NoRepeat && AllShown(library, program.shownList());
    for (;;) {
        program.random().Randomize(program.clock().MillisecondsSinceEpoch());
        if (livePictures <= 0) {
            ShowNoPictures(program);
            if (program.settings().ChangeOnTimer) {
                program.timer().SetInterval(0);
            }
            ClearAllPositions(program);
        } else {
            // The timer stays stopped while the library window is open;
            // closing it starts the timer again.
            if (program.settings().ChangeOnTimer && program.flags().InTray) {
                program.timer().SetInterval(kTickIntervalMs);
            }
            DrawRandomPosition(program);
        }
        if (!program.settings().NoRepeat) {
            return;
        }
        // Once everything has been shown, the history is emptied after the draw, so the check
        // below accepts the position just drawn. The flag then drops, and the history is not
        // cleared a second time.
        if (allShown) {
            ResetShownList(program);
            allShown = livePictures <= 0;
        }
        // The (0, 0) left by an empty library skips the history and returns, which keeps the loop
        // from running on.
        if (positions.NextFolder > 0 && positions.NextPicture > 0 &&
            program.shownList().IsShown(positions.NextFolder, positions.NextPicture)) {
            continue;
        }
        return;
    }
}

QString ThumbFileAt(const Library& library, qint16 folder, qint16 picture) {
    return library.FolderAt(folder).Pictures[picture].ThumbFile;
}

bool HasPosition(qint16 folder, qint16 picture) {
    return folder >= 1 && picture > 0;
}

} // namespace

void ChooseNextPicture(Program& program) {
    if (program.settings().ShowInOrder) {
        ChooseInOrder(program);
    } else {
        ChooseAtRandom(program);
    }
}

void ResetShownList(Program& program) {
    // Memory and file go together, or the next load would bring the old marks back.
    program.shownList().Clear();
    QFile::remove(program.HomeFile(files::ShownList));
}

void SaveShownList(Program& program) {
    const Library& library = program.library();
    TextFileWriter writer;
    // Folders of 2 and 3 pictures give five lines, the fourth being folder 2, picture 2.
    // LoadShownList has to walk in the same order.
    for (int i = 1; i <= library.FolderCount(); ++i) {
        const int pictures = library.PictureCountOf(static_cast<qint16>(i));
        for (int j = 1; j <= pictures; ++j) {
            writer.WriteLine(PrintForm(program.shownList().IsShown(i, j) ? 1 : 0));
        }
    }
    const QString path = program.HomeFile(files::ShownList);
    const SaveResult result = writer.SaveTo(path);
    if (!result.ok) {
        ReportSaveFailure(program.prompter(), path, result.error);
    }
}

void LoadShownList(Program& program) {
    ShownList& shown = program.shownList();
    // Cleared before any return, so a missing or empty file means that nothing has been shown.
    shown.Clear();
    const QString path = program.HomeFile(files::ShownList);
    if (!QFile::exists(path)) {
        return;
    }
    std::optional<TextFileReader> reader = TextFileReader::Open(path);
    if (!reader) {
        FatalErrorRecovery(program);
        return;
    }
    if (reader->AtEnd()) {
        return;
    }
    const Library& library = program.library();
    for (int i = 1; i <= library.FolderCount(); ++i) {
        const int pictures = library.PictureCountOf(static_cast<qint16>(i));
        for (int j = 1; j <= pictures; ++j) {
            const std::optional<QString> line = reader->ReadLine();
            if (!line) {
                FatalErrorRecovery(program);
                return;
            }
            // A line that does not begin with a number counts as not shown.
            shown.Mark(i, j, LeadingNumber(*line).value_or(0) == 1.0);
            // This leaves only the current folder's loop. If the file ends inside the last folder,
            // the rest stay unshown; a later folder that has pictures finds no line and goes to
            // recovery.
            if (reader->AtEnd()) {
                break;
            }
        }
    }
}

// No position is an ordinary state and gives an empty name. A position without a slot in the
// library counts as damage and starts recovery, whereas NextThumbFile gives an empty name for
// both.
QString CurrentThumbFile(Program& program) {
    const Positions& positions = program.positions();
    if (!HasPosition(positions.CurrentFolder, positions.CurrentPicture)) {
        return QString();
    }
    if (!program.library().HasPictureSlot(positions.CurrentFolder, positions.CurrentPicture)) {
        FatalErrorRecovery(program);
        return QString();
    }
    return ThumbFileAt(program.library(), positions.CurrentFolder, positions.CurrentPicture);
}

QString NextThumbFile(const Program& program) {
    const Positions& positions = program.positions();
    if (!HasPosition(positions.NextFolder, positions.NextPicture) ||
        !program.library().HasPictureSlot(positions.NextFolder, positions.NextPicture)) {
        return QString();
    }
    return ThumbFileAt(program.library(), positions.NextFolder, positions.NextPicture);
}

bool CurrentPositionValid(const Program& program) {
    const Positions& positions = program.positions();
    const Library& library = program.library();
    // The position (0, 0), no picture, passes as valid.
    return positions.CurrentFolder <= library.FolderCount() &&
           positions.CurrentPicture <= library.PictureCountOf(positions.CurrentFolder);
}

void FatalErrorRecovery(Program& program) {
    ShowMessage(program.prompter(),
                QCoreApplication::translate(
                    "Rotation", "A fatal error has occured. This could be due to the program "
                                "crashing last time it was run. Attempting to recover. Please "
                                "rerun this program"),
                QCoreApplication::translate("Rotation", "Fatal Error"), MessageIcon::Critical);
    // The position is cleared before the settings are written, so that they are saved from the
    // reset state.
    program.positions().CurrentPicture = 0;
    program.positions().CurrentFolder = 0;
    SaveLibrary(program);
    WriteSettings(program);
    ResetShownList(program);
    // This is a request, and control comes back to the caller, so the callers here return straight
    // after recovery.
    program.end().Request();
}

} // namespace murivista
