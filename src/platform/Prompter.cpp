/*
 * Builds the simpler questions on the boxes a Prompter implements. The path-only dialogs drop the
 * filter entry from the answer, and the free functions make up a Message and hand it to the
 * prompter given, so a scripted one answers these too.
 */
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace murivista {

namespace {

std::optional<QString> PathOf(const std::optional<FileDialogAnswer>& answer) {
    if (!answer) {
        return std::nullopt;
    }
    return answer->path;
}

} // namespace

std::optional<QString> Prompter::OpenFileName(const FileDialogRequest& request) {
    return PathOf(OpenFileBox(request));
}

std::optional<QString> Prompter::SaveFileName(const FileDialogRequest& request) {
    return PathOf(SaveFileBox(request));
}

MessageAnswer ShowMessage(Prompter& prompter, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) {
    return prompter.ShowMessage(Message{text, caption, icon, buttons});
}

// A directory at the path is asked about as well. exists() follows links, so a link to nothing
// counts as free and raises no question.
bool ConfirmReplace(Prompter& prompter, const QString& path) {
    if (!QFileInfo(path).exists()) {
        return true;
    }
    return ShowMessage(prompter,
                       QCoreApplication::translate(
                           "Prompter", "File already exists. Do you wish to overwrite ?"),
                       QCoreApplication::translate("Prompter", "Already Exists"),
                       MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void ReportSaveFailure(Prompter& prompter, const QString& path, const QString& error) {
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    ShowMessage(
        prompter,
        QCoreApplication::translate("Prompter", "Murivista could not save the file \"%1\": %2")
            .arg(path, error),
        QCoreApplication::translate("Prompter", "Error Saving File"), MessageIcon::Critical);
}

} // namespace murivista
