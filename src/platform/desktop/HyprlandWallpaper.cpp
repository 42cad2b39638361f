#include "platform/desktop/HyprlandWallpaper.h"

#include "platform/desktop/LocalSocketExchange.h"
#include "platform/desktop/WallpaperCanvas.h"

#include <QFileInfo>
#include <QImage>

namespace murivista {
namespace {

// hyprpaper takes one command per connection and answers "ok" or an error
// in one short write.
bool Send(const QString& socket, const QString& command) {
    const auto answer = ExchangeOverSocket(socket, command.toUtf8(),
                                           [](const QByteArray& data) { return !data.isEmpty(); });
    return answer && answer->trimmed() == "ok";
}

// Commands are single lines.
bool HasControlCharacters(const QString& path) {
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

} // namespace

HyprlandWallpaper::HyprlandWallpaper(QStringList socketPaths, const ScreenInfo& screen)
    : socketPaths_(std::move(socketPaths)), screen_(screen) {}

QString HyprlandWallpaper::Socket() const {
    for (const QString& path : socketPaths_) {
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

bool HyprlandWallpaper::Apply(const WallpaperRequest& request) {
    const QString socket = Socket();
    const QImage picture(request.bitmapPath);
    const QSize screen = screen_.PrimaryScreenSize();
    if (socket.isEmpty() || picture.isNull() || screen.isEmpty() ||
        HasControlCharacters(request.bitmapPath)) {
        return false;
    }
    const QString copy =
        copy_.Write(request.bitmapPath, ComposeWallpaper(picture, screen, request.tiled));
    if (copy.isEmpty()) {
        return false;
    }
    // hyprpaper keeps preloaded files by name: the old contents of this
    // name go first. Their absence is no error.
    Send(socket, QStringLiteral("unload ") + copy);
    const bool ok = Send(socket, QStringLiteral("preload ") + copy) &&
                    Send(socket, QStringLiteral("wallpaper ,") + copy);
    // Free the picture the desktop showed before.
    Send(socket, QStringLiteral("unload unused"));
    return ok;
}

} // namespace murivista
