// Murivista's side of the sway test, run as the user sway runs as:
//
//   sway_wallpaper_client SOCKET BITMAP centred|tiled|stretched
//   sway_wallpaper_client SOCKET BITMAP own|span PICTURE STYLE [PICTURE STYLE ...]
//
// applies BITMAP through the sway backend, each output getting the bitmap
// as it is, or ("stretched") stretched over that output; or, as a change
// does, each monitor from the left its own picture in its style (a number,
// as the library stores it), or the one picture across all. Exits 0 when
// sway took it.

#include "platform/desktop/SwayWallpaper.h"
#include "platform/imaging/ImagingControl.h"
#include "render/MonitorWallpapers.h"
#include "render/WallpaperBitmap.h"

#include <QCoreApplication>
#include <QImage>

namespace {

using murivista::WallpaperOrder;

// The picture as a change makes it for one monitor of that size.
QImage MadeFor(WallpaperOrder order, QSize monitor) {
    try {
        murivista::ImagingControl control;
        order.screen = monitor;
        return murivista::MakeWallpaperPixels(control, order).bitmap;
    } catch (const murivista::ImagingError&) {
        return {};
    }
}

murivista::WallpaperRequest Plain(const QString& bitmap, const QString& style) {
    const QImage picture(bitmap);
    murivista::WallpaperRequest request{bitmap, style == QLatin1String("tiled")};
    request.monitorPicture = [picture, style](QSize output) {
        return style == QLatin1String("stretched") ? picture.scaled(output) : picture;
    };
    return request;
}

murivista::WallpaperRequest LaidOut(const QString& bitmap, const QString& mode,
                                    const QStringList& pictures) {
    QVector<WallpaperOrder> orders;
    for (qsizetype i = 0; i + 1 < pictures.size(); i += 2) {
        orders.append({pictures[i], qint16(pictures[i + 1].toInt()), 1, QSize(1, 1)});
    }
    const WallpaperOrder first = orders.value(0);
    murivista::WallpaperRequest request{bitmap, first.style == 1};
    request.monitorPicture = [first](QSize monitor) { return MadeFor(first, monitor); };
    if (mode == QLatin1String("span")) {
        request.layout.span = true;
    } else {
        request.layout = murivista::OwnPictureLayout(orders, {});
    }
    return request;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        return 2;
    }
    const QString& bitmap = arguments[2];
    const QString& mode = arguments[3];
    const bool laidOut = mode == QLatin1String("own") || mode == QLatin1String("span");
    if (laidOut != (arguments.size() > 4)) {
        return 2;
    }
    const murivista::WallpaperRequest request =
        laidOut ? LaidOut(bitmap, mode, arguments.mid(4)) : Plain(bitmap, mode);
    return murivista::SwayWallpaper(arguments[1]).Apply(request) ? 0 : 1;
}
