/*
 * Proposes names for new folders and puts a user's rename answer through a fixed series of checks,
 * giving back a name or nothing. The library is only read here; storing the name is left to the
 * caller. An answer that names an existing folder is asked again, while the other refusals end the
 * dialogue.
 */
#include "library/FolderNaming.h"

#include "engine/Program.h"
#include "library/LibraryText.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"

#include <QCoreApplication>

namespace murivista {

namespace {

constexpr int kNumberedNewFolders = 100;

} // namespace

// Tries the bare name before the numbered ones: with "New Folder" and "New Folder1" both live, the
// result is "New Folder2". A deleted folder does not hold its name, as FindFolder skips it.
std::optional<QString> NewFolderName(const Library& library) {
    const QString base = QCoreApplication::translate("FolderNaming", "New Folder");
    if (library.FindFolder(base) == 0) {
        return base;
    }
    for (int number = 1; number <= kNumberedNewFolders; ++number) {
        const QString name = base + QString::number(number);
        if (library.FindFolder(name) == 0) {
            return name;
        }
    }
    return std::nullopt;
}

// The first check that fails decides, so their order sets which message the user sees. The
// character checks take the answer as typed; blankness and duplicates are judged on the trimmed
// text, because FindFolder trims the stored names but not its argument.
RenameVerdict JudgeNewFolderName(const Library& library, const QString& answer) {
    if (HasForbiddenNameCharacter(answer)) {
        return RenameVerdict::NotTextOnly;
    }
    if (!FitsLibraryFile(answer)) {
        return RenameVerdict::NotStorable;
    }
    const QString name = TrimSpaces(answer);
    if (name.isEmpty()) {
        return RenameVerdict::Blank;
    }
    return library.FindFolder(name) != 0 ? RenameVerdict::AlreadyExists : RenameVerdict::Accepted;
}

std::optional<QString> AskNewFolderName(Program& program, const QString& presentName) {
    Prompter& prompter = program.prompter();
    const QString error = QCoreApplication::translate("FolderNaming", "Error");
    for (;;) {
        // A cancelled box counts as an empty answer and so ends in the Blank message.
        const QString answer =
            prompter
                .InputBox(
                    {QCoreApplication::translate(
                         "FolderNaming", "Please enter the new name for the selected folder."),
                     QCoreApplication::translate("FolderNaming", "Rename"), presentName})
                .value_or(QString());
        switch (JudgeNewFolderName(program.library(), answer)) {
        case RenameVerdict::Accepted:
            // The verdict was reached on the trimmed name, so the same trimming is applied to what
            // is returned.
            return TrimSpaces(answer);
        case RenameVerdict::NotTextOnly:
            ShowMessage(
                prompter,
                QCoreApplication::translate("FolderNaming", "Folder Name Must Be Text Only"), error,
                MessageIcon::Critical);
            return std::nullopt;
        case RenameVerdict::NotStorable:
            ShowMessage(prompter,
                        QCoreApplication::translate(
                            "FolderNaming", "The folder name holds a line break, a tab or another "
                                            "character that the library file cannot keep."),
                        error, MessageIcon::Critical);
            return std::nullopt;
        case RenameVerdict::Blank:
            ShowMessage(
                prompter,
                QCoreApplication::translate("FolderNaming", "Folder Name Must Not Be Blank"), error,
                MessageIcon::Critical);
            return std::nullopt;
        case RenameVerdict::AlreadyExists:
            ShowMessage(prompter,
                        QCoreApplication::translate(
                            "FolderNaming", "Folder Already Exists. Please pick a new name."),
                        QCoreApplication::translate("FolderNaming", "Already Exists."),
                        MessageIcon::Critical);
            // Leaves the switch, not the loop, so the box opens again, with the present name
            // rather than the refused answer.
            break;
        }
    }
}

} // namespace murivista
