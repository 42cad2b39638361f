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
    // Reads the library file again, writing first what the window changed
    // and did not write yet, and builds the tree anew.
    virtual void ReloadLibrary() = 0;
};

} // namespace murivista
