#pragma once

namespace murivista {

// What the options dialog changes in the open library window when its
// settings change.
class LibraryWindowView {
public:
    virtual ~LibraryWindowView() = default;
    // Shows or hides the large picture of the details pane.
    virtual void SetLargePictureVisible(bool visible) = 0;
    // Shows the selected tree node again (the first node when none is
    // selected), so that the large picture is drawn with the current settings.
    virtual void RedisplaySelectedNode() = 0;
    // Builds the tree again from the library in memory.
    virtual void BuildTree() = 0;
};

} // namespace murivista
