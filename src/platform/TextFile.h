#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>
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
// encoding.
class TextFileWriter {
public:
    void WriteLine(const QString& line) { lines_.append(line); }
    SaveResult SaveTo(const QString& path) const;

private:
    QStringList lines_;
};

} // namespace murivista
