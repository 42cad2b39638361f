#include "platform/desktop/KdeWallpaper.h"

#include "platform/MonitorOrder.h"
#include "platform/desktop/OutputWallpapers.h"

#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace murivista {
namespace {

// Plasma's FillMode values (those of a QML Image).
constexpr int kStretch = 0;
constexpr int kTile = 3;
constexpr int kPad = 6; // centred, unscaled
constexpr int kCallTimeoutMs = 10000;

// A JSON string is a JavaScript string literal once the two line
// separators JSON leaves bare are escaped too.
QString JavaScriptString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

// What every script starts with: the picture, how it fills its desktop, and
// how a desktop is given it.
QString Opening(const QString& picturePath, int fillMode) {
    const QString url = QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded);
    return QStringLiteral(
               "var image = %1;\n"
               "var fillMode = %2;\n"
               "var all = desktops();\n"
               "function show(d) {\n"
               "    d.wallpaperPlugin = \"org.kde.image\";\n"
               "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
               "    d.writeConfig(\"FillMode\", fillMode);\n"
               "    d.writeConfig(\"Image\", image);\n"
               "}\n")
        .arg(JavaScriptString(url))
        .arg(fillMode);
}

} // namespace

KdeWallpaper::KdeWallpaper(QDBusConnection bus, const ScreenInfo& screen)
    : bus_(std::move(bus)), screen_(screen) {}

QString KdeWallpaper::Script(const QString& picturePath, bool tiled) {
    return Opening(picturePath, tiled ? kTile : kPad) +
           QStringLiteral("for (var i = 0; i < all.length; i++) {\n"
                          "    show(all[i]);\n"
                          "}\n");
}

QString KdeWallpaper::ScreenScript(const QString& picturePath, int place) {
    // Each activity has a desktop of its own on every screen; a desktop on
    // no screen has a negative one.
    return Opening(picturePath, kStretch) +
           QStringLiteral("var place = %1;\n"
                          "var screens = [];\n"
                          "for (var i = 0; i < all.length; i++) {\n"
                          "    var s = all[i].screen;\n"
                          "    if (s >= 0 && screens.indexOf(s) < 0) {\n"
                          "        screens.push(s);\n"
                          "    }\n"
                          "}\n"
                          "screens.sort(function (a, b) {\n"
                          "    var g = screenGeometry(a), h = screenGeometry(b);\n"
                          "    return g.x != h.x ? g.x - h.x : g.y - h.y;\n"
                          "});\n"
                          "for (var i = 0; i < all.length; i++) {\n"
                          "    if (place < screens.length && all[i].screen == screens[place]) {\n"
                          "        show(all[i]);\n"
                          "    }\n"
                          "}\n")
               .arg(place);
}

bool KdeWallpaper::Evaluate(const QString& script) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script;
    // The shell answers a script error (locked widgets, say) with a D-Bus error.
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool KdeWallpaper::ApplyToEachScreen(const WallpaperRequest& request) {
    QVector<OutputPlace> monitors;
    for (const QRect& monitor : InMonitorOrder(screen_.Monitors())) {
        monitors.append({monitor, monitor.size()});
    }
    const QImage bitmap = request.monitorPicture ? QImage() : QImage(request.bitmapPath);
    const QVector<QImage> pictures = OutputWallpapers(request, bitmap, monitors);
    if (pictures.isEmpty()) {
        return false;
    }
    // The shell makes one screen of monitors that mirror each other.
    QVector<QRect> places;
    QVector<QImage> screens;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (!places.contains(monitors[i].place)) {
            places.append(monitors[i].place);
            screens.append(pictures[i]);
        }
    }
    const QStringList copies =
        copy_.Write(request.bitmapPath, screens,
                    WallpaperCopy::NumberedParts(QStringLiteral("screen"), screens.size()));
    if (copies.isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (!Evaluate(ScreenScript(copies[i], int(i)))) {
            return false;
        }
    }
    return true;
}

bool KdeWallpaper::Apply(const WallpaperRequest& request) {
    if (HasMonitorLayout(request)) {
        return ApplyToEachScreen(request);
    }
    const QString copy = copy_.Write(request.bitmapPath);
    return !copy.isEmpty() && Evaluate(Script(copy, request.tiled));
}

} // namespace murivista
