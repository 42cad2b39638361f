#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

struct _AtspiAccessible;

namespace murivista::test {

// One object a program shows to assistive technologies.
using Accessible = std::shared_ptr<_AtspiAccessible>;

// What a question for an object's text gave: the text, or why none came.
struct TextAnswer {
    QString text;
    QString failure;
};

// What a question to a program gave: the object looked for (null when the
// program has none such), or why the program did not answer.
struct Answer {
    Accessible found;
    QString failure;
};

// Asks the programs of a session what a screen reader asks them, through
// libatspi, the library screen readers ask with, and listens to the events
// screen readers listen to, so that programs send them. Nothing is kept from
// one question to the next: every name, role, child and state is a call to
// the program, which fails when it is not answered in time. One per process.
class ScreenReader {
public:
    // Connects through the session bus at `sessionAddress`.
    explicit ScreenReader(const QString& sessionAddress);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty once it listens; otherwise what went wrong.
    const QString& Error() const { return error_; }
    // How long each call waits for the program's answer.
    void SetPatience(int milliseconds);

    // The application of process `processId`, once the registry lists it.
    Answer Application(qint64 processId);
    // The first object under `root` with the role `role` (as AT-SPI names
    // it: "tree", "push button") and the name `name`, looked for as a
    // screen reader walks a window: the rows of a tree are not walked.
    Answer Find(const Accessible& root, const QString& role, const QString& name);
    // Whether `object` is on the screen (false as well when the program does
    // not say).
    bool Showing(const Accessible& object);
    // The whole text `object` shows through its text interface, as a screen
    // reader reads a box's shown item.
    TextAnswer ShownText(const Accessible& object);
    // Does the object's first action, as a screen reader's user presses a
    // button; why it failed, or empty.
    QString Press(const Accessible& object);

    // Takes the events that came meanwhile, as a screen reader's loop does.
    void TakeEvents();
    int EventsTaken() const { return events_; }

private:
    QString error_;
    int events_ = 0;
};

} // namespace murivista::test
