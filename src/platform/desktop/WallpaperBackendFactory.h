#pragma once

#include "platform/DesktopSettings.h"
#include "platform/desktop/WallpaperBackend.h"

#include <QProcessEnvironment>
#include <memory>

namespace murivista {

// The backend of that name (DesktopChoice.h), set up from the session's
// environment; null for a name we have no backend for.
std::unique_ptr<WallpaperBackend> MakeWallpaperBackend(const QString& name,
                                                       const QProcessEnvironment& environment,
                                                       const ScreenInfo& screen);

} // namespace murivista
