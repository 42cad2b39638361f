#pragma once

#include "platform/AtomicFile.h"

#include <QString>

namespace murivista {

class HomeDirectory;

// How pictures are laid out over several monitors.
enum class MonitorMode {
    SamePicture, // one picture on every monitor
    OwnPicture,  // a picture for each monitor, from the rotation
    Span,        // one picture across all monitors
};

struct MonitorSettings {
    MonitorMode Mode = MonitorMode::SamePicture;
    // With OwnPicture: a tall monitor takes the next tall picture, a wide one
    // the next wide one.
    bool MatchShape = false;

    bool operator==(const MonitorSettings&) const = default;
};

// The mode a change follows: one picture on every monitor where the desktop
// cannot place a picture per monitor.
MonitorMode MonitorModeFor(const MonitorSettings& settings, bool desktopPlacesPerMonitor);

// monitors.cfg in the home: lines "Name = Value", in any order; unknown
// names, unknown values and a missing file leave the defaults.
//   Mode = Same | Own | Span
//   MatchShape = True | False
MonitorSettings ReadMonitorSettings(const HomeDirectory& home);
QByteArray MonitorSettingsText(const MonitorSettings& settings);
SaveResult WriteMonitorSettings(const HomeDirectory& home, const MonitorSettings& settings);

} // namespace murivista
