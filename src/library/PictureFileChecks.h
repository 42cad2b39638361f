#pragma once

#include "platform/FileSystem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

namespace murivista {

// Whether the pictures' files are still there, as IsStoredFile answers,
// without asking the file system about each again: a file found in a
// directory (itself, not through a link) is there as long as the directory
// keeps the stamp it had when the file was found. Only a directory last
// written a while before it was looked at is trusted so: a change within
// the same tick of its clock would leave its time as it was.
class PictureFileChecks {
public:
    class Reading;

private:
    // Trimmed paths found while the directory had the stamp.
    using Files = QSet<QString>;
    struct Seen {
        DirectoryStamp stamp;
        quint64 generation = 0; // new with every new stamp
        Files files;
    };
    // A stored path found by the last reading, known by the address of its
    // text: a path that still shares that text is the same path, so the
    // next reading need not read or hash it. `text` holds the text, so the
    // address is not given to another while it is known.
    struct Known {
        QString text;
        QString directory;
        quint64 generation = 0; // of the directory's files it is among
    };
    // In the order they were found: the next reading mostly asks in the same.
    using KnownTexts = std::vector<Known>;

    QHash<QString, Seen> directories_;
    quint64 generations_ = 0;
    KnownTexts known_;
};

// The checks of one reading of the library: each directory's stamp is asked
// once, the first time one of its pictures is.
class PictureFileChecks::Reading {
public:
    // `nowMs`: the time of the reading, for how long ago a directory was
    // written.
    Reading(PictureFileChecks& checks, qint64 nowMs);
    // The paths this reading found are those the next one knows.
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    bool IsStoredFile(const QString& storedPath);

private:
    struct Visit {
        bool trusted = false;   // its stamp is the one its files were found with
        bool recording = false; // the files found now may be remembered
        quint64 generation = 0;
    };
    bool KnownToBeThere(const QString& storedPath);
    Known* KnownText(const QString& storedPath);
    const Visit& VisitOf(QStringView directory);
    void Record(const QString& storedPath, const QString& path);
    // The files found in the last directory visited, while they may be
    // remembered.
    Files& LastFiles() { return *lastFiles_; }
    bool Settled(const DirectoryStamp& stamp) const;

    PictureFileChecks& checks_;
    const qint64 nowNs_;
    QHash<QString, Visit> visits_;
    QString lastDirectory_;
    Visit lastVisit_;
    Files* lastFiles_ = nullptr;
    KnownTexts found_;
    std::size_t next_ = 0; // the known text asked for next, in order
    // Where each known text is, made when one is asked out of order.
    QHash<const QChar*, std::size_t> knownAt_;
    bool indexed_ = false;
};

} // namespace murivista
