/*
 * Answers prompts from a single queue of steps, kept in the order the test queued them whatever
 * their kind. Each prompt is recorded first and then matched against the front step; a step of the
 * right kind is popped and supplies the answer. A prompt of another kind, or one that meets an
 * empty queue, fails the test and leaves the queue as it was, so the next prompt meets the same
 * front step. A message whose content differs fails the test too, but its step is used up.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace murivista::test {

void ScriptedPrompter::ExpectMessage(const Message& message, MessageAnswer answer) {
    script_.push_back(MessageStep{message, answer});
}

void ScriptedPrompter::ExpectMessageStartingWith(const Message& message, MessageAnswer answer) {
    // The third member is prefixOnly, which makes ShowMessage test the text with startsWith;
    // caption, icon and buttons must still match in full.
    script_.push_back(MessageStep{message, answer, true});
}

void ScriptedPrompter::ExpectInput(std::optional<QString> text) {
    script_.push_back(InputStep{std::move(text)});
}

void ScriptedPrompter::ExpectOpenFile(std::optional<QString> path, int filterIndex) {
    script_.push_back(FileStep{false, std::move(path), filterIndex});
}

void ScriptedPrompter::ExpectSaveFile(std::optional<QString> path, int filterIndex) {
    script_.push_back(FileStep{true, std::move(path), filterIndex});
}

MessageAnswer ScriptedPrompter::ShowMessage(const Message& message) {
    messages_.append(message);
    // Null both for an empty queue and for a front step of another kind, since get_if yields null
    // when the variant holds a different type.
    const MessageStep* step =
        script_.empty() ? nullptr : std::get_if<MessageStep>(&script_.front());
    if (!step) {
        ADD_FAILURE() << "unexpected message box \"" << message.caption.toStdString()
                      << "\": " << message.text.toStdString();
        return MessageAnswer::Ok;
    }
    EXPECT_EQ(step->message.caption.toStdString(), message.caption.toStdString());
    if (step->prefixOnly) {
        EXPECT_TRUE(message.text.startsWith(step->message.text))
            << message.text.toStdString() << "\ndoes not start with\n"
            << step->message.text.toStdString();
    } else {
        EXPECT_EQ(step->message.text.toStdString(), message.text.toStdString());
    }
    EXPECT_EQ(static_cast<int>(step->message.icon), static_cast<int>(message.icon))
        << "icon of \"" << message.caption.toStdString() << "\"";
    EXPECT_EQ(static_cast<int>(step->message.buttons), static_cast<int>(message.buttons))
        << "buttons of \"" << message.caption.toStdString() << "\"";
    // The step lives inside the queue, so the answer is copied out before pop_front destroys it.
    const MessageAnswer answer = step->answer;
    script_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompter::InputBox(const InputRequest& request) {
    inputs_.append(request);
    const InputStep* step = script_.empty() ? nullptr : std::get_if<InputStep>(&script_.front());
    if (!step) {
        ADD_FAILURE() << "unexpected input box: " << request.prompt.toStdString();
        return std::nullopt;
    }
    // Copied as a plain string: gcc 12 takes a copied optional<QString> for
    // uninitialized.
    const bool given = step->text.has_value();
    const QString text = step->text.value_or(QString());
    script_.pop_front();
    return given ? std::optional<QString>(text) : std::nullopt;
}

std::optional<FileDialogAnswer> ScriptedPrompter::AnswerFile(bool save,
                                                             const FileDialogRequest& request) {
    fileDialogs_.append(request);
    const FileStep* step = script_.empty() ? nullptr : std::get_if<FileStep>(&script_.front());
    // Open and save boxes share one step type, so an open box that meets a save step counts as
    // unexpected.
    if (!step || step->save != save) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    std::optional<FileDialogAnswer> answer;
    if (step->path) {
        // Filter entry 0 stands for the request's own: a step with 0 and a request opened at 2
        // answers 2, while a step with 3 answers 3. A step without a path leaves the answer empty,
        // as Cancel does.
        answer = FileDialogAnswer{*step->path,
                                  step->filterIndex != 0 ? step->filterIndex : request.filterIndex};
    }
    script_.pop_front();
    return answer;
}

std::optional<FileDialogAnswer> ScriptedPrompter::OpenFileBox(const FileDialogRequest& request) {
    return AnswerFile(false, request);
}

std::optional<FileDialogAnswer> ScriptedPrompter::SaveFileBox(const FileDialogRequest& request) {
    return AnswerFile(true, request);
}

} // namespace murivista::test
