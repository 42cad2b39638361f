#pragma once

#include "platform/DesktopSettings.h"

#include <QString>
#include <QtGlobal>

namespace murivista {

class Program;
class ImagingControl;
class WallpaperPreparer;

// Makes a picture file the desktop wallpaper: loads it into `lead1` (the
// frame `page` of a multi-page file), resizes it to the primary screen for
// the styles "Stretched To Fit" (2) and "Scale To Fit" (3), writes it as
// murivista.bmp in the home, records the tiling style in the desktop values
// and tells the desktop. A blank path does nothing. When the desktop refuses,
// or the picture cannot be read or written, the user is told "Error changing
// wallpaper"; a picture that cannot be read leaves the wallpaper as it was.
// A desktop that shows the picture from memory is told while the bitmap is
// written, and the change ends once it is.
//
// With `prepared`, a wallpaper it made ahead for this picture, file and
// screen takes the place of the loading, resizing and writing; everything
// else is the same, `lead1` holding the picture made in both cases.
//
// `layout` goes to desktops that place a picture on each monitor: this
// picture is the first monitor's.
void ApplyWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                    qint16 style, qint16 page, WallpaperPreparer* prepared = nullptr,
                    MonitorLayout layout = {});

} // namespace murivista
