#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace murivista {

// Reads a text file in the system encoding, one value per line; CR LF and
// bare LF both end a line.
class TextFileReader {
public:
    // Empty when the file cannot be opened.
    static std::optional<TextFileReader> Open(const QString& path);

    // Empty once the end of the file has been reached.
    std::optional<QString> ReadLine();
    bool AtEnd() const { return next_ >= lines_.size(); }

private:
    explicit TextFileReader(QStringList lines) : lines_(std::move(lines)) {}

    QStringList lines_;
    qsizetype next_ = 0;
};

// Collects lines and writes them whole, each ended by CR LF, in the system
// encoding. The lines are encoded as they come, into one buffer: a library
// of many thousand pictures is written in one piece.
class TextFileWriter {
public:
    // Room for `bytes` before the buffer grows (the size of the last such
    // file, say).
    void Reserve(qsizetype bytes);
    void WriteLine(QStringView line);
    // Lines this writer's encoding made before, each with its line end.
    void WriteEncoded(const char* lines, qsizetype size);
    // The bytes written so far.
    qsizetype Size() const { return used_; }
    // The bytes written, leaving the writer empty.
    QByteArray TakeBytes();
    SaveResult SaveTo(const QString& path) const;
    // The same, leaving a file that holds these lines already as it is.
    SaveResult SaveIfChangedTo(const QString& path) const;
    // Every line written comes back from TextFileReader as it was given: none
    // held a line feed, and the system encoding took every character.
    bool ReadsBackAsWritten() const { return !splitLine_ && !encode_.hasError(); }

private:
    // Line by line: a character the encoding cannot take stays in its line.
    QStringEncoder encode_{QStringEncoder::System, QStringConverter::Flag::Stateless};
    QByteArray bytes_; // its first used_ bytes are written
    qsizetype used_ = 0;
    bool splitLine_ = false;
};

} // namespace murivista
