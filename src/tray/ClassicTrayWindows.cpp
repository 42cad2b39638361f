#include "tray/ClassicTray.h"

namespace murivista {

// The taskbar always has its notification area.
struct ClassicTray::Selection {};

ClassicTray::ClassicTray() = default;
ClassicTray::~ClassicTray() = default;

bool ClassicTray::Present() const {
    return true;
}

} // namespace murivista
