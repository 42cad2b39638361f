#pragma once

#include "library/ItemRemoval.h"
#include "window/core/DirectoryImport.h"

#include <QString>
#include <optional>
#include <vector>

namespace murivista {

// What a drop on the tree needs of the library window besides a directory
// import's needs.
class DropHost : public DirectoryImportHost {
public:
    virtual void RefreshTree() = 0;
    virtual void SetStatus(const QString& text) = 0;
    // The tree's selected node; empty when none is.
    virtual std::optional<TreeItem> SelectedItem() const = 0;
};

// A local file or directory as the drop names it. `nameDecodes`: the
// system encoding gives the path's bytes back as dropped.
struct DroppedPath {
    QString path;
    bool nameDecodes = true;
};

// The drop handler's work: the generic-sound question, then each dropped
// directory imported and each dropped file added to the folder selected in
// the tree, in the order of the drop; the thumbnail limit; the library
// written and the tree refreshed at the end.
void AddDroppedPaths(Program& program, DropHost& host, ThumbnailDrafts& drafts,
                     const std::vector<DroppedPath>& paths);

} // namespace murivista
