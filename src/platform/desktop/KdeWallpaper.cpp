#include "platform/desktop/KdeWallpaper.h"

#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace murivista {
namespace {

// Plasma's FillMode values (those of a QML Image).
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

} // namespace

KdeWallpaper::KdeWallpaper(QDBusConnection bus) : bus_(std::move(bus)) {}

QString KdeWallpaper::Script(const QString& picturePath, bool tiled) {
    const QString url = QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded);
    return QStringLiteral(
               "var image = %1;\n"
               "var fillMode = %2;\n"
               "var all = desktops();\n"
               "for (var i = 0; i < all.length; i++) {\n"
               "    var d = all[i];\n"
               "    d.wallpaperPlugin = \"org.kde.image\";\n"
               "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
               "    d.writeConfig(\"FillMode\", fillMode);\n"
               "    d.writeConfig(\"Image\", image);\n"
               "}\n")
        .arg(JavaScriptString(url))
        .arg(tiled ? kTile : kPad);
}

bool KdeWallpaper::Apply(const WallpaperRequest& request) {
    const QString copy = copy_.Write(request.bitmapPath);
    if (copy.isEmpty()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << Script(copy, request.tiled);
    // The shell answers a script error (locked widgets, say) with a D-Bus error.
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace murivista
