#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace murivista {

class Library;
struct Folder;
class TextFileWriter;

// The lines of Folders.wal as the last save made them, kept for the next:
// a folder whose name and live pictures still share their texts with those
// lines, with the same numbers, would be encoded into the same bytes, which
// are copied instead. Only the folders that changed are encoded again.
class LibraryLines {
public:
    // The whole file for the live folders and pictures of `library`.
    const QByteArray& Encode(const Library& library);
    // Every line comes back from a reading as it was given (none held a
    // line feed, the system encoding took every character).
    bool ReadsBackAsWritten() const { return readsBack_; }

private:
    // What a live picture's lines are made of. The texts are held, so that
    // an address that still names one names the same text.
    struct Entry {
        QString path;
        QString sound;
        qint16 style = 0;
        qint16 frame = 0;
    };
    struct Lines {
        QString name;
        std::vector<Entry> entries;
        qsizetype begin = 0; // its bytes in bytes_
        qsizetype end = 0;
        bool taken = false; // copied into the file being made
    };

    Lines* LinesOf(const Folder& folder);
    static bool Unchanged(const Lines& lines, const Folder& folder);
    Lines EncodeFolder(const Folder& folder, TextFileWriter& writer);
    const QString& PrintFormOf(qint16 value);

    QByteArray bytes_;
    bool readsBack_ = false;
    std::vector<Lines> folders_; // empty unless readsBack_
    QHash<qint16, QString> printForms_;
    // While encoding: the folder of the last save asked next, in order, and
    // where each is, made when one is asked out of order.
    std::size_t next_ = 0;
    QHash<const QChar*, std::size_t> folderAt_;
    bool indexed_ = false;
};

} // namespace murivista
