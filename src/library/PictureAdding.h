#pragma once

#include "library/Library.h"

#include <QString>

namespace murivista {

class Program;
class Prompter;
class ThumbnailDrafts;
class ThumbnailImageList;
struct Settings;

// A live picture of a live folder has the trimmed file name of `path`.
bool PictureNameInLibrary(const Library& library, const QString& path);

// The style for a picture of width x height pixels: Centred, or Tiled for a
// narrow tall one, or Stretched for a large one, as the settings' bounds say;
// Centred whenever AutoStyle is off.
WallpaperStyle AutomaticStyle(const Settings& settings, qint32 width, qint32 height);

// Adds the picture file `path` to the live folder `folderName`, complete with
// its thumbnail, or adds nothing. A file name already in the library, a file
// that is no readable picture or has no "." in its name, and a thumbnail
// that cannot be written are passed over silently. A path the library file
// cannot keep, and a name that is a folder's too, are refused with a message.
// True when the picture was added. A run of additions holds a ThumbnailRun.
struct PictureAdding {
    ThumbnailDrafts& drafts;
    ThumbnailImageList& imageList;
};
bool AddPicture(Program& program, const QString& path, const QString& folderName,
                const PictureAdding& adding);

// Appends a new, empty folder named after the part of `name` after its last
// separator; refused, with a message, when a live folder has that name, a
// live picture has it, or the library file cannot keep it. True when the
// folder was made; the caller writes the library then.
bool AddFolder(Program& program, const QString& name);

// The checks of a new folder's name that AddFolder makes, with their
// messages; true when the folder may be made.
bool NewFolderNameAllowed(Program& program, const QString& name);

} // namespace murivista
