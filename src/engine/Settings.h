#pragma once

#include <QString>

namespace murivista {

// The user's preferences, lines 3 to 25 of the settings file, in line order.
// Each field holds its zero value until ReadSettings runs; the first-run
// defaults, and the values a line that cannot be read falls back to, are in
// the line table of SettingsFile.cpp.
struct Settings {
    // A picture's sound plays when it becomes the wallpaper, and where the
    // library window plays sounds.
    bool PlaySounds = false;
    // Deleting pictures or folders asks first.
    bool ConfirmDelete = false;
    // Read and written back unchanged; nothing uses it.
    bool ReservedFlag = false;
    // The wallpaper changes once when the program starts.
    bool ChangeOnStartup = false;
    // The wallpaper changes every ChangeInterval minutes.
    bool ChangeOnTimer = false;
    // Minutes between timed changes.
    qint32 ChangeInterval = 0;
    // Where the sound-file chooser starts.
    QString DefaultSoundDir;
    // Where Save As Icon's file box starts.
    QString DefaultIconDir;
    // A newly added picture gets a wallpaper style chosen from its size by
    // the thresholds below.
    bool AutoStyle = false;
    // The thresholds of AutoStyle, in pixels, width then height ("Centre If
    // Bigger Than", "Tile If Smaller Than", "Stretch If Bigger Than"); the
    // rule that applies them is AutomaticStyle (PictureAdding.h).
    qint16 CentreX = 0;
    qint16 CentreY = 0;
    qint16 TileX = 0;
    qint16 TileY = 0;
    qint16 StretchX = 0;
    qint16 StretchY = 0;
    // The tray menu shows the current and the next picture's thumbnails.
    bool ShowInTrayMenu = false;
    // The library window shows the selected picture large.
    bool ShowLargeInMain = false;
    // The next picture is chosen in library order; false: at random.
    bool ShowInOrder = false;
    // In random order, no picture is shown twice until all were shown.
    bool NoRepeat = false;
    // "NOC": a picture's colour depth reads as a number of colours; any
    // other text, kept as it is: as bits per pixel.
    QString ColourDisplay;
    // The properties dialog shows the picture large.
    bool ShowLargeInProperties = false;
    // The library window's large picture keeps its proportions; false:
    // stretched to the view.
    bool ShowScaled = false;
    // The library window builds and shows thumbnails.
    bool LoadThumbnails = false;

    bool operator==(const Settings&) const = default;
};

} // namespace murivista
