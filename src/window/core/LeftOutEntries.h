#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace murivista {

class Prompter;

// What a drop passed over without adding it, and why; told once, at the
// end, rather than in a box per entry.
class LeftOutEntries {
public:
    enum class Reason {
        UnreadableDirectory,
        UnreadableFile,
        NotAFile,    // a FIFO, device or socket
        BlankAtEnds, // a file name beginning or ending with a blank
    };

    void Note(Reason reason, const QString& path);
    bool IsEmpty() const;
    // One line per reason: how many, and the first of them.
    QString Text() const;

private:
    std::array<QStringList, 4> paths_;
};

// The summary in one message box, when anything was left out.
void ReportLeftOut(Prompter& prompter, const LeftOutEntries& leftOut);

} // namespace murivista
