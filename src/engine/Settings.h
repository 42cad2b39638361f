/*
 * Holds the preferences as one plain value that can be copied and compared whole. The initial
 * values below are only placeholders until ReadSettings runs; the first-run defaults stand in the
 * line table of SettingsFile.cpp.
 */
#pragma once

#include <QString>

namespace murivista {

// The user's preferences, lines 3 to 25 of the settings file.
struct Settings {
    bool PlaySounds = false;
    bool ConfirmDelete = false;
    bool ReservedFlag = false;
    bool ChangeOnStartup = false;
    bool ChangeOnTimer = false;
    // The one 32-bit number here; NumberLine picks its conversion by the size of the field.
    qint32 ChangeInterval = 0;
    QString DefaultSoundDir;
    QString DefaultIconDir;
    bool AutoStyle = false;
    qint16 CentreX = 0;
    qint16 CentreY = 0;
    qint16 TileX = 0;
    qint16 TileY = 0;
    qint16 StretchX = 0;
    qint16 StretchY = 0;
    bool ShowInTrayMenu = false;
    bool ShowLargeInMain = false;
    bool ShowInOrder = false;
    bool NoRepeat = false;
    QString ColourDisplay;
    bool ShowLargeInProperties = false;
    bool ShowScaled = false;
    bool LoadThumbnails = false;

    bool operator==(const Settings&) const = default;
};

} // namespace murivista
