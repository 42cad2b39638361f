#include "render/WallpaperBitmap.h"

#include "library/Library.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureLoading.h"
#include "platform/imaging/PictureSaver.h"
#include "platform/imaging/PictureWorkers.h"

#include <QThreadPool>
#include <memory>

namespace murivista {
namespace {

constexpr qint16 kStretched = qint16(WallpaperStyle::Stretched);
constexpr qint16 kScaled = qint16(WallpaperStyle::Scaled);
constexpr qint16 kCentred = qint16(WallpaperStyle::Centred);
// The bitmap is written at this depth; loading at it flattens transparency
// onto white before resizing rather than after, with the same result.
constexpr int kBitmapBits = 24;
// Above the thumbnails an import may have queued.
constexpr int kUrgent = 1;

void LoadInto(ImagingControl& control, const QString& path, qint16 page) {
    LoadPictureAs(control, path, control.GetFileInfo(path, 1), kBitmapBits, page);
}

// The longer of the picture's own sides goes to the screen's matching side,
// in single precision (a landscape picture narrower than the screen's
// proportions ends up taller than the screen).
void ScaleToFit(ImagingControl& control, QSize screen) {
    const float w = float(control.InfoWidth());
    const float h = float(control.InfoHeight());
    const float screenWidth = float(screen.width());
    const float screenHeight = float(screen.height());
    if (h >= w) {
        control.Size(screenHeight / h * w, screenHeight, kSizeResample);
    } else {
        control.Size(screenWidth, screenWidth / w * h, kSizeResample);
    }
}

// Stretching and fitting are done here; the desktop then only centres.
qint16 ResizeForStyle(ImagingControl& control, QSize screen, qint16 style) {
    if (style == kStretched) {
        control.Size(screen.width(), screen.height(), kSizeResample);
        return kCentred;
    }
    if (style == kScaled) {
        ScaleToFit(control, screen);
        return kCentred;
    }
    return style;
}

} // namespace

WallpaperPixels MakeWallpaperPixels(ImagingControl& control, const WallpaperOrder& order) {
    LoadInto(control, order.path, order.page);
    const qint16 style = ResizeForStyle(control, order.screen, order.style);
    // In the layout the screen takes, so that showing it copies rows only
    // (and one made ahead is converted ahead).
    QImage bitmap = control.Bitmap();
    bitmap.convertTo(QImage::Format_RGB32);
    return {bitmap, style};
}

void WriteWallpaperBitmap(const WallpaperPixels& pixels, const QString& bitmapPath) {
    SavePicture(pixels.bitmap, bitmapPath, format::Bmp, kBitmapBits, -1);
}

std::future<bool> WriteWallpaperBitmapMeanwhile(const WallpaperPixels& pixels,
                                                const QString& bitmapPath) {
    auto written = std::make_shared<std::promise<bool>>();
    std::future<bool> result = written->get_future();
    PictureWorkers().start(
        [pixels, bitmapPath, written] {
            try {
                WriteWallpaperBitmap(pixels, bitmapPath);
                written->set_value(true);
            } catch (const ImagingError&) {
                written->set_value(false);
            }
        },
        kUrgent);
    return result;
}

} // namespace murivista
