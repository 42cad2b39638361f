#pragma once

#include <QString>
#include <optional>

namespace murivista {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const Message&) const = default;
};

// A file dialog as the program asks for it: `filter` is in the
// "Description|pattern|Description|pattern" form.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString startDirectory;
    QString fileName;
    // The entry of `filter` chosen when the box opens, 1-based.
    int filterIndex = 1;
    // Whether a save box asks itself before an existing file is chosen;
    // callers that ask their own question (after adding an extension, say)
    // turn it off.
    bool confirmOverwrite = true;

    bool operator==(const FileDialogRequest&) const = default;
};

// The file the user chose and the filter entry (1-based) chosen with it.
struct FileDialogAnswer {
    QString path;
    int filterIndex = 1;

    bool operator==(const FileDialogAnswer&) const = default;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;

    bool operator==(const InputRequest&) const = default;
};

// Every question or notice the program puts to the user goes through here,
// so that tests can answer them from a script.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MessageAnswer ShowMessage(const Message& message) = 0;
    // Empty when the user cancels.
    virtual std::optional<QString> InputBox(const InputRequest& request) = 0;
    // Empty when the user cancels or chooses no file.
    virtual std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest& request) = 0;

    // The chosen path alone, for callers that do not care which filter
    // entry was chosen.
    std::optional<QString> OpenFileName(const FileDialogRequest& request);
    std::optional<QString> SaveFileName(const FileDialogRequest& request);
};

MessageAnswer ShowMessage(Prompter& prompter, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

// True when `path` names nothing yet, or when the user answers Yes to the
// question whether to overwrite it.
bool ConfirmReplace(Prompter& prompter, const QString& path);

// Tells the user that a file could not be written; nothing else reports it.
void ReportSaveFailure(Prompter& prompter, const QString& path, const QString& error);

} // namespace murivista
