#pragma once

namespace murivista {

// The library window as the tray agent sees it. The window itself keeps the
// agent's flags: opening sets InTray false and stops the timer; closing
// writes the library and settings, has the agent rebuild its menu
// (TaskBar::LoadIntoMenu), sets InTray true and restarts the timer when
// ChangeOnTimer is set.
class LibraryWindowHost {
public:
    virtual ~LibraryWindowHost() = default;
    // Shows the window, not modally; raises it when it is open already.
    virtual void Open() = 0;
    virtual bool IsOpen() const = 0;
    // Runs the window's closing steps when it is open. False when the window
    // refused to close (a long operation is running). The call may come from
    // one of the window's own commands, so the window must not be destroyed
    // before control returns to the event loop.
    virtual bool Close() = 0;
};

} // namespace murivista
