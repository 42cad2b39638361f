#pragma once

#include "window/core/LongOperation.h"

#include <QString>

namespace murivista {

class LeftOutEntries;
class Program;
class ThumbnailDrafts;
class ThumbnailImageList;
class Volumes;

// What a directory import needs of the library window besides the
// busy-and-cancel protocol.
class DirectoryImportHost : public LongOperationHost {
public:
    virtual ThumbnailImageList& ImageList() = 0;
    // Empties the details pane's thumbnail view.
    virtual void ClearThumbnailView() = 0;
    // Writes the library file, as the window writes it.
    virtual void WriteLibrary() = 0;
    // Where volumes are mounted: a volume's root is walked as a whole.
    virtual const Volumes& MountedVolumes() const = 0;
};

// A dropped directory as a dropped path names it. `nameDecodes`: the
// system encoding gives the path's bytes back as dropped.
struct DroppedDirectory {
    QString path;
    bool nameDecodes = true;
};

// AddDirectoryTree: the dropped directory becomes a folder of its name and
// each directory below it, at any depth and breadth first, a folder of its
// own holding that directory's pictures; folders left empty are removed
// again. The mount root of a volume is asked about first and walked without
// leaving its file system; its folder is named after its mount point ("/"
// for the root file system). Cancel ends the import where it is. What it
// passes over (unreadable entries, FIFOs, names with blanks at either end)
// goes into `leftOut`.
void AddDirectoryTree(Program& program, DirectoryImportHost& host, ThumbnailDrafts& drafts,
                      const DroppedDirectory& dropped, LeftOutEntries& leftOut);

} // namespace murivista
