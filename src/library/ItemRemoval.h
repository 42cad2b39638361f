#pragma once

#include <QString>

namespace murivista {

class HomeDirectory;
class Program;

// A node of the library tree as the commands that act on it see it. Its kind
// is the node's own (a top-level node is a folder), never guessed from its
// name: a folder made from a directory may bear a picture's name.
struct TreeItem {
    enum class Kind { Folder, Picture };
    Kind kind = Kind::Folder;
    QString key;
    QString parentKey; // a picture's folder; empty for a folder

    bool operator==(const TreeItem&) const = default;
};

// Marks the folder or picture the item names as deleted and deletes its
// thumbnail files (a folder's: those of all its pictures); the image files
// are never touched. True when it did, and the caller writes the library
// then; false, with nothing changed, when the item names no live entry.
bool DeleteItem(Program& program, const TreeItem& item);

// Deletes the regular files directly in the thumbnail directory: nothing
// below it, no link, and nothing at all when the directory is itself a link.
void DeleteThumbnailFiles(const HomeDirectory& home);

} // namespace murivista
