#include "platform/Prompter.h"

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

void ReportSaveFailure(Prompter& prompter, const QString& path, const QString& error) {
    ShowMessage(prompter,
                QStringLiteral("Murivista could not save the file \"%1\": %2").arg(path, error),
                QStringLiteral("Error Saving File"), MessageIcon::Critical);
}

} // namespace murivista
