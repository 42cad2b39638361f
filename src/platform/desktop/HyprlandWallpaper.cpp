/*
 * Sets the wallpaper on Hyprland by composing a picture per monitor, writing the pictures as files
 * and telling hyprpaper over its socket to show them. Apply finds the instance directory that
 * holds hyprpaper's socket and asks the compositor's own socket in the same directory for the
 * monitors. Monitors, pictures and copies are kept in the same order, so one index ties them
 * together. When there is no monitor list, a single nameless entry of the primary screen's size
 * takes its place.
 */
#include "platform/desktop/HyprlandWallpaper.h"

#include "platform/desktop/LocalSocketExchange.h"
#include "platform/desktop/OutputWallpapers.h"
#include "platform/desktop/WallpaperCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace murivista {
namespace {

const QString kHyprpaperSocket = QStringLiteral(".hyprpaper.sock");
const QString kHyprlandSocket = QStringLiteral(".socket.sock");

// hyprpaper takes one command per connection and answers "ok" or an error
// in one short write.
bool Send(const QString& socket, const QString& command) {
    // Any bytes at all count as the whole answer, so the exchange need not wait for the peer to
    // close.
    const auto answer = ExchangeOverSocket(socket, command.toUtf8(),
                                           [](const QByteArray& data) { return !data.isEmpty(); });
    return answer && answer->trimmed() == "ok";
}

// Commands are single lines, and a monitor's name ends at the comma.
bool FitsInCommand(const QString& text) {
    // A line feed is a control character and would break the single line. Spaces and commas pass,
    // which is why Monitors looks for the comma itself.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

// JSON that is cut short does not parse, so a null document means there is more to read. An empty
// list does parse and counts as whole.
bool IsWholeJson(const QByteArray& data) {
    return !QJsonDocument::fromJson(data).isNull();
}

// A 1920 x 1080 monitor with transform 1 gives 1080 x 1920. Missing numbers read as 0.
QSize PixelSize(const QJsonObject& monitor) {
    const QSize size(monitor.value(QStringLiteral("width")).toInt(),
                     monitor.value(QStringLiteral("height")).toInt());
    // Transforms 1, 3, 5 and 7 turn the monitor by a quarter.
    return monitor.value(QStringLiteral("transform")).toInt() % 2 == 1 ? size.transposed() : size;
}

// Hyprland places monitors in logical pixels, its pixels over the scale.
QRect Place(const QJsonObject& monitor, QSize pixels) {
    // A missing scale counts as 1, and one of zero or less is replaced by 1 to keep the division
    // meaningful. At scale 1.5, 3840 x 2160 pixels take up 2560 x 1440 in the layout.
    const double scale = monitor.value(QStringLiteral("scale")).toDouble(1.0);
    const double over = scale > 0 ? scale : 1.0;
    return QRect(monitor.value(QStringLiteral("x")).toInt(),
                 monitor.value(QStringLiteral("y")).toInt(), qRound(pixels.width() / over),
                 qRound(pixels.height() / over));
}

} // namespace

// The screen is kept by reference, so it must outlive this object.
HyprlandWallpaper::HyprlandWallpaper(QStringList instanceDirectories, const ScreenInfo& screen)
    : instanceDirectories_(std::move(instanceDirectories)), screen_(screen) {}

QString HyprlandWallpaper::InstanceDirectory() const {
    // The order of the list is the order of preference. Only the socket's existence is tested, not
    // whether anything answers on it.
    for (const QString& directory : instanceDirectories_) {
        if (QFileInfo::exists(QDir(directory).filePath(kHyprpaperSocket))) {
            return directory;
        }
    }
    return {};
}

// Empty when Hyprland does not answer.
QList<HyprlandMonitor> HyprlandWallpaper::Monitors(const QString& directory) const {
    const auto answer =
        ExchangeOverSocket(QDir(directory).filePath(kHyprlandSocket), "j/monitors", IsWholeJson);
    QList<HyprlandMonitor> monitors;
    if (!answer) {
        return monitors;
    }
    for (const auto& value : QJsonDocument::fromJson(*answer).array()) {
        const QJsonObject monitor = value.toObject();
        const QString name = monitor.value(QStringLiteral("name")).toString();
        // A name that cannot be put in a command drops its monitor from the list. If none is left,
        // Apply falls back to the nameless entry.
        if (!monitor.value(QStringLiteral("disabled")).toBool() && !name.isEmpty() &&
            !name.contains(QLatin1Char(',')) && FitsInCommand(name)) {
            const QSize pixels = PixelSize(monitor);
            monitors.append({name, pixels, Place(monitor, pixels)});
        }
    }
    return monitors;
}

bool HyprlandWallpaper::Show(const QString& socket, const QString& monitor, const QString& copy) {
    // hyprpaper keeps preloaded files by name: the old contents of this
    // name go first. Their absence is no error.
    Send(socket, QStringLiteral("unload ") + copy);
    // The picture is only assigned once its preload has succeeded. One arg call fills in both
    // values, so a %2 inside a monitor's name is not taken for a placeholder.
    return Send(socket, QStringLiteral("preload ") + copy) &&
           Send(socket, QStringLiteral("wallpaper %1,%2").arg(monitor, copy));
}

QVector<QImage> HyprlandWallpaper::Pictures(const WallpaperRequest& request, const QImage& bitmap,
                                            const QList<HyprlandMonitor>& monitors) const {
    if (HasMonitorLayout(request)) {
        QVector<OutputPlace> outputs;
        for (const HyprlandMonitor& monitor : monitors) {
            outputs.append({monitor.place, monitor.size});
        }
        return OutputWallpapers(request, bitmap, outputs);
    }
    QVector<QImage> pictures;
    for (const HyprlandMonitor& monitor : monitors) {
        pictures.append(ComposeMonitor(request, bitmap, monitor.size));
    }
    return pictures;
}

bool HyprlandWallpaper::Apply(const WallpaperRequest& request) {
    const QString directory = InstanceDirectory();
    if (directory.isEmpty() || !FitsInCommand(request.bitmapPath)) {
        return false;
    }
    const QString socket = QDir(directory).filePath(kHyprpaperSocket);
    // The file is only read when the request has no monitorPicture to make pictures with;
    // otherwise the bitmap stays null.
    const QImage bitmap = request.monitorPicture ? QImage() : QImage(request.bitmapPath);
    QList<HyprlandMonitor> monitors =
        request.monitorPicture ? Monitors(directory) : QList<HyprlandMonitor>();
    if (monitors.isEmpty()) {
        // An empty name is every monitor.
        const QSize screen = screen_.PrimaryScreenSize();
        monitors.append({QString(), screen, QRect(QPoint(0, 0), screen)});
    }
    const QVector<QImage> pictures = Pictures(request, bitmap, monitors);
    // Monitors never returns an empty name, so looking at the first entry is enough to recognise
    // the fallback.
    const QStringList parts =
        monitors.first().name.isEmpty()
            ? QStringList{QString()}
            : WallpaperCopy::NumberedParts(QStringLiteral("monitor"), monitors.size());
    const QStringList copies = copy_.Write(request.bitmapPath, pictures, parts);
    // A differing count skips the loop, which would otherwise read past the end of copies.
    bool ok = copies.size() == monitors.size();
    // The first failure ends the loop; monitors already handled keep their new picture.
    for (qsizetype i = 0; i < monitors.size() && ok; ++i) {
        ok = Show(socket, monitors[i].name, copies[i]);
    }
    // Free the pictures the desktop showed before.
    Send(socket, QStringLiteral("unload unused"));
    return ok;
}

} // namespace murivista
