#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace murivista {

// One entry of a directory as the walk over dropped directories needs it.
struct DirectoryEntry {
    enum class Kind {
        Directory, // a directory itself, never a link to one
        File,      // a regular file, or a link to one
        Other,     // anything else: a FIFO, device, socket, a link to a directory or to nothing
    };

    QString name;
    Kind kind = Kind::Other;
    // The entry is a symbolic link (of a file, for the kind File).
    bool link = false;
    // The system encoding gives the name's bytes back as they are on disk.
    bool nameDecodes = true;
};

// The entries of `directory` in name order, without "." and "..". A link is
// never followed into a directory. Empty when the directory cannot be read.
std::vector<DirectoryEntry> ListDirectory(const QString& directory);

// `path` itself is a directory, not a link to one.
bool IsPlainDirectory(const QString& path);

// The file system `path` itself lives on; empty when it cannot be examined.
std::optional<quint64> DeviceOf(const QString& path);

} // namespace murivista
