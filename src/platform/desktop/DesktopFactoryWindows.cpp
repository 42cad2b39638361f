/*
 * Builds the Windows desktop settings; the screen is not used on this system.
 */
#include "platform/desktop/DesktopFactory.h"
#include "platform/desktop/WindowsDesktopSettings.h"

namespace murivista {

std::unique_ptr<DesktopSettings> MakeDesktopSettings(const ScreenInfo&) {
    return std::make_unique<WindowsDesktopSettings>();
}

} // namespace murivista
