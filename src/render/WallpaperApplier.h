#pragma once

#include "platform/DesktopSettings.h"
#include "render/WallpaperBitmap.h"

#include <QString>
#include <QtGlobal>
#include <future>
#include <optional>

namespace murivista {

class Program;
class ImagingControl;
class WallpaperPreparer;

// A change whose picture the desktop has been given, with its bitmap file
// still to be put in place and a failure still to be told.
struct ShownWallpaper {
    bool failed = false; // not read, not written, or refused by the desktop
    QString reason;      // why, in the decoder's or the system's words, when known
    std::optional<WallpaperPixels> pixels;
    QString bitmapPath;
    // The preparer whose bitmap, made ahead, is still to be moved into place.
    WallpaperPreparer* claimedFrom = nullptr;
    // The bitmap being written on a worker meanwhile.
    std::optional<std::future<bool>> writing;
};

// Makes a picture file the desktop wallpaper: loads it into `lead1` (the
// frame `page` of a multi-page file), resizes it to the primary screen for
// the styles "Stretched To Fit" (2) and "Scale To Fit" (3), writes it as
// murivista.bmp in the home, records the tiling style in the desktop values
// and tells the desktop. A blank path does nothing. When the desktop refuses,
// or the picture cannot be read or written, the user is told "Error changing
// wallpaper"; a picture that cannot be read leaves the wallpaper as it was.
//
// With `prepared`, a wallpaper it made ahead for this picture, file and
// screen takes the place of the loading, resizing and writing; everything
// else is the same, `lead1` holding the picture made in both cases; so do
// the ones it made of the picture for monitors of other sizes.
//
// `layout` goes to desktops that place a picture on each monitor: this
// picture is the first monitor's.
void ApplyWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                    qint16 style, qint16 page, WallpaperPreparer* prepared = nullptr,
                    MonitorLayout layout = {});

// The same in two halves, so that the desktop shows the picture before the
// caller's own files are written. ShowWallpaper tells the desktop; a desktop
// that shows the picture from memory is told before murivista.bmp is in
// place, one that reads the file after. FinishWallpaper puts the bitmap in
// place (or waits for its writing) and tells the user of a failure.
ShownWallpaper ShowWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                             qint16 style, qint16 page, WallpaperPreparer* prepared = nullptr,
                             MonitorLayout layout = {});
void FinishWallpaper(Program& program, ShownWallpaper& shown);

// What FinishWallpaper will tell the user of a change that was not shown
// (a picture that cannot be read, a desktop that refused it); empty when
// the desktop has it.
std::optional<QString> WhyNotShown(const ShownWallpaper& shown);

} // namespace murivista
