#include "platform/desktop/SwayWallpaper.h"

#include "platform/desktop/LocalSocketExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cstring>

namespace murivista {
namespace {

const QByteArray kMagic = QByteArrayLiteral("i3-ipc");
constexpr quint32 kRunCommand = 0;
constexpr qsizetype kHeaderSize = 6 + 4 + 4;

// The IPC frame: magic, payload length and type in the host's byte order.
QByteArray Frame(quint32 type, const QByteArray& payload) {
    QByteArray frame = kMagic;
    const quint32 header[2] = {quint32(payload.size()), type};
    frame.append(reinterpret_cast<const char*>(header), sizeof header);
    return frame + payload;
}

qsizetype PayloadLength(const QByteArray& frame) {
    quint32 length = 0;
    std::memcpy(&length, frame.constData() + kMagic.size(), sizeof length);
    return qsizetype(length);
}

bool IsWholeFrame(const QByteArray& data) {
    return data.size() >= kHeaderSize && data.size() >= kHeaderSize + PayloadLength(data);
}

// A command answer is a list with one result per command.
bool AllSucceeded(const QByteArray& frame) {
    if (!frame.startsWith(kMagic)) {
        return false;
    }
    const QJsonArray results =
        QJsonDocument::fromJson(frame.mid(kHeaderSize, PayloadLength(frame))).array();
    if (results.isEmpty()) {
        return false;
    }
    for (const auto& result : results) {
        if (!result.toObject().value(QStringLiteral("success")).toBool()) {
            return false;
        }
    }
    return true;
}

} // namespace

SwayWallpaper::SwayWallpaper(QString socketPath) : socketPath_(std::move(socketPath)) {}

bool SwayWallpaper::IsPlainPath(const QString& path) {
    static const QString kAllowed = QStringLiteral("/._-+,@%=");
    for (const QChar c : path) {
        if (!c.isLetterOrNumber() && !kAllowed.contains(c)) {
            return false;
        }
    }
    return !path.isEmpty();
}

bool SwayWallpaper::Apply(const WallpaperRequest& request) {
    if (socketPath_.isEmpty() || !IsPlainPath(request.bitmapPath)) {
        return false;
    }
    const QString copy = copy_.Write(request.bitmapPath);
    if (copy.isEmpty()) {
        return false;
    }
    const QString command =
        QStringLiteral("output * bg %1 %2")
            .arg(copy, request.tiled ? QStringLiteral("tile") : QStringLiteral("center"));
    const auto answer =
        ExchangeOverSocket(socketPath_, Frame(kRunCommand, command.toUtf8()), IsWholeFrame);
    return answer && AllSucceeded(*answer);
}

} // namespace murivista
