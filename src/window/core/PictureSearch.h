#pragma once

#include <QString>
#include <optional>

namespace murivista {

class Library;

struct PictureSlot {
    qint16 folder = 0;
    qint16 slot = 0;
    bool operator==(const PictureSlot&) const = default;
};

// Where Find Image starts for the selected node: the first picture of a
// selected folder, or the picture after a selected picture (found in the
// folder its parent node names). Without a usable node, the library's start.
PictureSlot SearchStart(const Library& library, const QString& nodeKey, const QString& parentKey);

// The first live picture from `start` on, in library order and without
// wrapping round, whose trimmed name holds the trimmed `text` in any letter
// case. Nothing for a text that is empty once trimmed.
std::optional<PictureSlot> FindNextPicture(const Library& library, PictureSlot start,
                                           const QString& text);

} // namespace murivista
