#pragma once

#include "platform/DesktopSettings.h"

#include <memory>

namespace murivista {

// The desktop values and wallpaper call of the system the program runs on:
// on Windows the registry and the system call, on Linux the wallpaper
// backend of the session (see DesktopChoice.h). `screen` must outlive it.
std::unique_ptr<DesktopSettings> MakeDesktopSettings(const ScreenInfo& screen);

} // namespace murivista
