/*
 * Sets the wallpaper by asking xfconf which image properties exist under /backdrop and pointing
 * each of them at a copy of the picture. One GetAllProperties reply supplies both the list of
 * images and the styles now in force. The D-Bus calls block, and a failed one makes the whole
 * change report false.
 */
#include "platform/desktop/XfceWallpaper.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStringList>

namespace murivista {
namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");
const QString kImageSuffix = QStringLiteral("/last-image");
// xfdesktop's image-style values.
constexpr qint32 kCentred = 1;
constexpr qint32 kTiled = 2;
constexpr int kCallTimeoutMs = 5000;

QDBusMessage Call(const QDBusConnection& bus, const QString& method,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
        QStringLiteral("org.xfce.Xfconf"), method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

// The method takes a D-Bus variant, hence the QDBusVariant wrapper. An error or a timeout comes
// back as another message type and counts as failure.
bool SetProperty(const QDBusConnection& bus, const QString& property, const QVariant& value) {
    const QDBusMessage reply = Call(bus, QStringLiteral("SetProperty"),
                                    {kChannel, property, QVariant::fromValue(QDBusVariant(value))});
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

XfceWallpaper::XfceWallpaper(QDBusConnection bus) : bus_(std::move(bus)) {}

bool XfceWallpaper::Apply(const WallpaperRequest& request) {
    const QDBusReply<QVariantMap> all =
        Call(bus_, QStringLiteral("GetAllProperties"), {kChannel, QStringLiteral("/backdrop")});
    if (!all.isValid()) {
        return false;
    }
    QStringList images;
    for (const QString& property : all.value().keys()) {
        if (property.endsWith(kImageSuffix)) {
            images.append(property);
        }
    }
    // With no image property listed no copy is written; either way an empty path ends the change
    // before any property is touched.
    const QString copy = images.isEmpty() ? QString() : copy_.Write(request.bitmapPath);
    if (copy.isEmpty()) {
        return false;
    }
    const qint32 style = request.tiled ? kTiled : kCentred;
    bool ok = true;
    for (const QString& image : images) {
        // For example /backdrop/screen0/monitor0/workspace0/last-image gives
        // /backdrop/screen0/monitor0/workspace0/image-style.
        const QString styleProperty =
            image.chopped(kImageSuffix.size()) + QStringLiteral("/image-style");
        // Each change makes xfdesktop load the picture anew, and 4.18 can
        // crash when a load is cut short by the next: the style only when it
        // differs, and first, so the new picture is never shown in the old mode.
        const QVariant shownStyle = all.value().value(styleProperty);
        const bool styleIsShown = shownStyle.isValid() && shownStyle.toInt() == style;
        // ok stands last so that one failure does not keep the remaining images from being set; a
        // style that cannot be set does skip its own image.
        ok = (styleIsShown || SetProperty(bus_, styleProperty, style)) &&
             SetProperty(bus_, image, copy) && ok;
    }
    return ok;
}

} // namespace murivista
