#pragma once

#include "platform/FileSystem.h"

#include <QHash>
#include <QSet>
#include <QString>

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
        Files files;
    };
    QHash<QString, Seen> directories_;
};

// The checks of one reading of the library: each directory's stamp is asked
// once, the first time one of its pictures is.
class PictureFileChecks::Reading {
public:
    // `nowMs`: the time of the reading, for how long ago a directory was
    // written.
    Reading(PictureFileChecks& checks, qint64 nowMs);

    bool IsStoredFile(const QString& storedPath);

private:
    struct Visit {
        bool trusted = false;   // its stamp is the one its files were found with
        bool recording = false; // the files found now may be remembered
    };
    const Visit& VisitOf(QStringView directory);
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
};

} // namespace murivista
