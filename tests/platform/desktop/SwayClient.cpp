// Murivista's side of the sway test, run as the user sway runs as:
//
//   sway_wallpaper_client SOCKET BITMAP centred|tiled|stretched
//
// applies BITMAP through the sway backend, each output getting the bitmap
// as it is, or ("stretched") stretched over that output. Exits 0 when sway
// took it.

#include "platform/desktop/SwayWallpaper.h"

#include <QCoreApplication>
#include <QImage>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    const QString& bitmap = arguments[2];
    const QString& style = arguments[3];
    const QImage picture(bitmap);
    murivista::WallpaperRequest request{bitmap, style == QLatin1String("tiled")};
    request.monitorPicture = [&](QSize output) {
        return style == QLatin1String("stretched") ? picture.scaled(output) : picture;
    };
    return murivista::SwayWallpaper(arguments[1]).Apply(request) ? 0 : 1;
}
