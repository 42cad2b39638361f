#pragma once

#include <QString>
#include <optional>

namespace murivista {

// An existing file that is not a directory.
bool IsOrdinaryFile(const QString& path);

// The same test for a path as the library stores it: with the spaces around
// it trimmed, wherever a stored path meets the file system.
bool IsStoredFile(const QString& storedPath);

// What tells whether a file is still the one seen before: its size, the
// time it was last written, and, as a file of the same size can be put in
// place with its old time of writing (cp -p, touch -r, an archive), the
// file's number and the time its status last changed, which no tool sets
// back. Times in nanoseconds since the epoch.
struct FileStamp {
    qint64 size = 0;
    qint64 written = 0;
    qint64 changed = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// Empty when there is no such file.
std::optional<FileStamp> StampOf(const QString& path);

// What tells whether a directory still holds the entries seen in it: making,
// removing or renaming an entry changes its time of writing, and so does
// every change of its status its time of status change; another directory
// put in its place has another number or device. Times in nanoseconds
// since the epoch.
struct DirectoryStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 written = 0;
    qint64 changed = 0;
    bool operator==(const DirectoryStamp&) const = default;
};

// Empty when `path` is no directory (a link to one counts).
std::optional<DirectoryStamp> DirectoryStampOf(const QString& path);

// The file name part of a stored path: everything after the last separator.
QString FileNamePart(const QString& path);

// `name` inside `directory`, matched without regard to case: an existing
// entry whose name differs only in case is returned as it is spelled on disk;
// otherwise the path with `name` as given. An empty name gives the directory
// itself, without asking the file system.
QString FindCaseInsensitive(const QString& directory, const QString& name);

} // namespace murivista

namespace murivista {

// Where file choosers start before the user picks a directory: the user's
// home here, the root of drive C: on Windows.
QString DefaultStartDirectory();

} // namespace murivista
