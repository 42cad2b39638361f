#pragma once

#include "platform/Prompter.h"

#include <QVector>
#include <deque>
#include <variant>

namespace murivista::test {

// Records every prompt and answers from a queue set up by the test. A prompt
// the test did not expect fails the test.
class ScriptedPrompter final : public Prompter {
public:
    // The next message must equal `message`; it is answered with `answer`.
    void ExpectMessage(const Message& message, MessageAnswer answer = MessageAnswer::Ok);
    // As above, but the text need only start with `message.text` (for texts
    // that end with the system's own reason).
    void ExpectMessageStartingWith(const Message& message,
                                   MessageAnswer answer = MessageAnswer::Ok);
    // The next prompt is an input box answered with `text` (empty: Cancel).
    void ExpectInput(std::optional<QString> text);
    // The next prompt is an open or save file box answered with `path` and
    // the filter entry `filterIndex` (0: the entry the box opened with).
    void ExpectOpenFile(std::optional<QString> path, int filterIndex = 0);
    void ExpectSaveFile(std::optional<QString> path, int filterIndex = 0);

    MessageAnswer ShowMessage(const Message& message) override;
    std::optional<QString> InputBox(const InputRequest& request) override;
    std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest& request) override;

    const QVector<Message>& Messages() const { return messages_; }
    const QVector<InputRequest>& Inputs() const { return inputs_; }
    const QVector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    bool AllAnswered() const { return script_.empty(); }

private:
    struct MessageStep {
        Message message;
        MessageAnswer answer;
        bool prefixOnly = false;
    };
    struct InputStep {
        std::optional<QString> text;
    };
    struct FileStep {
        bool save;
        std::optional<QString> path;
        int filterIndex;
    };
    using Step = std::variant<MessageStep, InputStep, FileStep>;

    std::optional<FileDialogAnswer> AnswerFile(bool save, const FileDialogRequest& request);

    std::deque<Step> script_;
    QVector<Message> messages_;
    QVector<InputRequest> inputs_;
    QVector<FileDialogRequest> fileDialogs_;
};

} // namespace murivista::test
