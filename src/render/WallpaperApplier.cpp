/*
 * Carries out one wallpaper change: gets the pixels, records the style, tells the desktop and puts
 * the bitmap file in place. ShowWallpaper claims pixels from the preparer or, failing that, makes
 * them on the calling thread. A desktop that reads the file gets it before it is told; for
 * another, the file follows, and ShownWallpaper carries what is left to do. FinishWallpaper must
 * then get that same object while the preparer still lives, since it is held by plain pointer.
 */
#include "render/WallpaperApplier.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "library/Library.h"
#include "platform/DesktopSettings.h"
#include "platform/MemoryUse.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "platform/desktop/DesktopValues.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/VipsLoader.h"
#include "render/MonitorWallpapers.h"
#include "render/WallpaperBitmap.h"
#include "render/WallpaperPreparer.h"

#include <QCoreApplication>
#include <utility>

namespace murivista {
namespace {

constexpr qint16 kTiled = qint16(WallpaperStyle::Tiled);

// `reason`, when known, says why in the decoder's or the system's words.
QString FailureText(const QString& reason) {
    QString text = QCoreApplication::translate("WallpaperApplier", "Error changing wallpaper");
    if (!reason.isEmpty()) {
        text += QStringLiteral("\n\n") + reason;
    }
    return text;
}

void TellUserItFailed(Program& program, const QString& reason = QString()) {
    ShowMessage(program.prompter(), FailureText(reason), QStringLiteral("Murivista"),
                MessageIcon::None);
}

// The picture loaded and resized; empty, with the reason, when it cannot be read.
std::optional<WallpaperPixels> MakeNow(ImagingControl& lead1, const WallpaperOrder& order,
                                       QString& reason) {
    // Only an ImagingError becomes an empty result; any other exception passes through to the
    // caller.
    try {
        return MakeWallpaperPixels(lead1, order);
    } catch (const ImagingError& error) {
        reason = error.Message();
        return std::nullopt;
    }
}

// The error's words are dropped here, so a failed write is told without a reason.
bool WriteNow(const WallpaperPixels& pixels, const QString& bitmap) {
    try {
        WriteWallpaperBitmap(pixels, bitmap);
        return true;
    } catch (const ImagingError&) {
        return false;
    }
}

// True when the desktop took the wallpaper. What `ahead` made of the
// picture for the monitors of other sizes is shown there.
bool TellDesktop(Program& program, const WallpaperOrder& order, const QString& bitmap,
                 const WallpaperPixels& wallpaper, MonitorLayout layout, MonitorPreparer* ahead) {
    DesktopSettings& desktop = program.desktop();
    // The style left after resizing, not the one ordered: an order with style 2 is stretched
    // already and comes here as centred, so the desktop does not stretch it again.
    const qint16 style = wallpaper.style;
    desktop.SetRegistryString(desktop::CurrentUser, desktop::DesktopKey, desktop::TileWallpaper,
                              style == kTiled ? QStringLiteral("1") : QStringLiteral("0"));
    desktop.SetRegistryString(desktop::CurrentUser, desktop::DesktopKey, desktop::WallpaperStyle,
                              QString::number(style));
    // Reads `layout.span`, so it has to come before the layout is moved away below. Both monitor
    // values are set before the call that makes the desktop change.
    desktop.SetMonitorPicture(ChangePictureOnMonitors(
        order, wallpaper.bitmap, MonitorSizes(program.screen().Monitors(), layout.span), ahead));
    desktop.SetMonitorLayout(std::move(layout));
    return desktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, bitmap,
                                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != 0;
}

// The bitmap of a wallpaper made ahead put in place, or written from its
// pixels when it cannot be moved.
bool PlaceClaimed(WallpaperPreparer& prepared, const WallpaperPixels& pixels,
                  const QString& bitmap) {
    // The pixels are written only when the move fails, so they must still be held at this point.
    return prepared.PlaceClaimed() || WriteNow(pixels, bitmap);
}

} // namespace

ShownWallpaper ShowWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                             qint16 style, qint16 page, WallpaperPreparer* prepared,
                             MonitorLayout layout) {
    ShownWallpaper shown;
    const QString path = TrimSpaces(storedPath);
    if (path.isEmpty()) {
        // Not a failure: `failed` stays false, and FinishWallpaper has nothing to place or tell.
        return shown;
    }
    shown.bitmapPath = program.HomeFile(files::Wallpaper);
    const WallpaperOrder order{path, style, page, program.screen().PrimaryScreenSize()};
    const bool readsFile = program.desktop().ReadsBitmapFile();
    std::optional<WallpaperPixels>& wallpaper = shown.pixels;
    // The preparer compares the whole order, so another style, page or screen size gives nothing
    // and the picture is made below.
    wallpaper = prepared ? prepared->Claim(order) : std::nullopt;
    if (wallpaper) {
        // lead1 holds the last picture either way; the one before is let go.
        lead1.SetPicture(wallpaper->bitmap);
        if (!readsFile) {
            shown.claimedFrom = prepared;
        } else if (!PlaceClaimed(*prepared, *wallpaper, shown.bitmapPath)) {
            // Empty pixels stand for failure from here on, so the desktop is not told of a file
            // that was not put in place.
            wallpaper.reset();
        }
    } else if ((wallpaper = MakeNow(lead1, order, shown.reason)) && readsFile &&
               !WriteNow(*wallpaper, shown.bitmapPath)) {
        wallpaper.reset();
    }
    if (!wallpaper) {
        // The old bitmap and desktop values stay: the wallpaper is unchanged.
        shown.failed = true;
        return shown;
    }
    // Last use of `layout`, which is moved from here.
    shown.failed = !TellDesktop(program, order, shown.bitmapPath, *wallpaper, std::move(layout),
                                prepared ? &prepared->monitors() : nullptr);
    if (!readsFile && !shown.claimedFrom) {
        // The worker holds its own copy of the pixels value, so FinishWallpaper may reset
        // `shown.pixels`.
        shown.writing = WriteWallpaperBitmapMeanwhile(*wallpaper, shown.bitmapPath);
    }
    return shown;
}

void FinishWallpaper(Program& program, ShownWallpaper& shown) {
    bool written = true;
    if (shown.claimedFrom) {
        // The exchange clears the pointer, so a second call would not place the bitmap again.
        // Pixels are present whenever the pointer is set.
        written = PlaceClaimed(*std::exchange(shown.claimedFrom, nullptr), *shown.pixels,
                               shown.bitmapPath);
    } else if (shown.writing) {
        // Blocks until the worker has finished; a future gives its result only once, hence the
        // reset.
        written = shown.writing->get();
        shown.writing.reset();
    }
    // Let go before the message and before freed memory is returned below.
    shown.pixels.reset();
    if (shown.failed || !written) {
        TellUserItFailed(program, shown.reason);
    }
    ForgetVipsThreadBuffers();
    ReturnFreedMemorySoon();
}

std::optional<QString> WhyNotShown(const ShownWallpaper& shown) {
    // A write still under way is not counted: its failure is known only once FinishWallpaper has
    // waited for it.
    return shown.failed ? std::optional<QString>(FailureText(shown.reason)) : std::nullopt;
}

void ApplyWallpaper(Program& program, ImagingControl& lead1, const QString& storedPath,
                    qint16 style, qint16 page, WallpaperPreparer* prepared, MonitorLayout layout) {
    ShownWallpaper shown =
        ShowWallpaper(program, lead1, storedPath, style, page, prepared, std::move(layout));
    FinishWallpaper(program, shown);
}

} // namespace murivista
