#include "render/WallpaperApplier.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "library/Library.h"
#include "platform/DesktopSettings.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "platform/desktop/DesktopValues.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"

namespace murivista {
namespace {

constexpr qint16 kTiled = qint16(WallpaperStyle::Tiled);
constexpr qint16 kStretched = qint16(WallpaperStyle::Stretched);
constexpr qint16 kScaled = qint16(WallpaperStyle::Scaled);
constexpr qint16 kCentred = qint16(WallpaperStyle::Centred);

void LoadInto(ImagingControl& lead1, const QString& path, qint16 page) {
    lead1.GetFileInfo(path, 1);
    if (lead1.InfoFormat() == format::Gif) {
        lead1.SetPicture(LoadPicture(path));
    } else {
        lead1.Load(path, lead1.InfoBits(), page, 1);
    }
}

// The longer of the picture's own sides goes to the screen's matching side,
// in single precision (a landscape picture narrower than the screen's
// proportions ends up taller than the screen).
void ScaleToFit(ImagingControl& lead1, QSize screen) {
    const float w = float(lead1.InfoWidth());
    const float h = float(lead1.InfoHeight());
    const float screenWidth = float(screen.width());
    const float screenHeight = float(screen.height());
    if (h >= w) {
        lead1.Size(screenHeight / h * w, screenHeight, kSizeResample);
    } else {
        lead1.Size(screenWidth, screenWidth / w * h, kSizeResample);
    }
}

// Stretching and fitting are done here; the desktop then only centres.
qint16 ResizeForStyle(ImagingControl& lead1, QSize screen, qint16 style) {
    if (style == kStretched) {
        lead1.Size(screen.width(), screen.height(), kSizeResample);
        return kCentred;
    }
    if (style == kScaled) {
        ScaleToFit(lead1, screen);
        return kCentred;
    }
    return style;
}

bool IsResizedToScreen(qint16 style) {
    return style == kStretched || style == kScaled;
}

// A monitor of the primary screen's size shows what lead1 holds; another
// gets its own copy of the picture resized for it, so lead1 keeps the
// primary screen's.
MonitorPicture PictureForEachMonitor(const ImagingControl& lead1, const QString& path, qint16 style,
                                     qint16 page, QSize primary) {
    return [&lead1, path, style, page, primary](QSize monitor) -> QImage {
        try {
            if (!IsResizedToScreen(style) || monitor == primary) {
                return lead1.Bitmap();
            }
            ImagingControl own;
            LoadInto(own, path, page);
            ResizeForStyle(own, monitor, style);
            return own.Bitmap();
        } catch (const ImagingError&) {
            return {};
        }
    };
}

void TellUserItFailed(Program& program) {
    ShowMessage(program.prompter(), QStringLiteral("Error changing wallpaper"),
                QStringLiteral("Murivista"), MessageIcon::None);
}

} // namespace

void ApplyWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                    qint16 style, qint16 page) {
    const QString path = TrimSpaces(storedPath);
    if (path.isEmpty()) {
        return;
    }
    const QString bitmap = program.HomeFile(files::Wallpaper);
    const QSize primary = program.screen().PrimaryScreenSize();
    const qint16 pictureStyle = style;
    try {
        LoadInto(lead1, path, page);
        style = ResizeForStyle(lead1, primary, style);
        lead1.Save(bitmap, format::Bmp, 24, -1, false);
    } catch (const ImagingError&) {
        // The old bitmap and desktop values stay: the wallpaper is unchanged.
        TellUserItFailed(program);
        return;
    }
    DesktopSettings& desktop = program.desktop();
    desktop.SetRegistryString(desktop::CurrentUser, desktop::DesktopKey, desktop::TileWallpaper,
                              style == kTiled ? QStringLiteral("1") : QStringLiteral("0"));
    desktop.SetRegistryString(desktop::CurrentUser, desktop::DesktopKey, desktop::WallpaperStyle,
                              QString::number(style));
    desktop.SetMonitorPicture(PictureForEachMonitor(lead1, path, pictureStyle, page, primary));
    if (desktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, bitmap,
                                     SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) == 0) {
        TellUserItFailed(program);
    }
}

} // namespace murivista
