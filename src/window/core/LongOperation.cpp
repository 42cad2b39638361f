/*
 * Keeps the window busy for the lifetime of an object and restores it in the destructor. Nested
 * operations share one WindowFlags, and Busy tells a new one whether it is the outermost.
 */
#include "window/core/LongOperation.h"

#include "engine/Program.h"

namespace murivista {

// outermost_ is read from Busy before the body sets it; the other way round no operation would be
// the outermost.
LongOperation::LongOperation(LongOperationHost& host, WindowFlags& flags, Cancel cancel)
    : host_(host), flags_(flags), outermost_(!flags.Busy),
      cancelOffered_(cancel == Cancel::Offered) {
    flags_.Busy = true;
    host_.DisableAllMenus();
    if (cancelOffered_) {
        flags_.CancelRequested = false;
        host_.SetCancelShown(true);
    }
}

LongOperation::~LongOperation() {
    if (outermost_) {
        host_.SetProgress(0);
    }
    // An inner operation without Cancel leaves the request standing, so the outer one can still
    // see it.
    if (cancelOffered_ || outermost_) {
        flags_.CancelRequested = false;
        host_.SetCancelShown(false);
    }
    if (!outermost_) {
        return;
    }
    host_.EnableAllMenus();
    switch (toolbar_) {
    case ToolbarAtEnd::ForSelection:
        host_.EnableToolbar(host_.SelectionNamesFolder());
        break;
    case ToolbarAtEnd::ForPicture:
        host_.EnableToolbar(false);
        break;
    case ToolbarAtEnd::AsItIs:
        break;
    }
    host_.ShowCounts();
    // Cleared last, so the host calls above still run as part of the operation.
    flags_.Busy = false;
}

bool LongOperation::KeepGoing() {
    host_.DoEvents();
    return !flags_.CancelRequested;
}

bool LongOperation::CancelRequested() const {
    return flags_.CancelRequested;
}

} // namespace murivista
