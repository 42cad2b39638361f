/*
 * Sets the wallpaper on sway by sending output commands in frames over its IPC socket. Apply
 * writes the picture files and builds either one command for all outputs or, when the request has
 * a monitorPicture, one for each active output. The commands go out joined in a single message,
 * and the call succeeds only if every result in the answer does. An empty command list stands for
 * failure on both paths.
 */
#include "platform/desktop/SwayWallpaper.h"

#include "platform/desktop/LocalSocketExchange.h"
#include "platform/desktop/OutputWallpapers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace murivista {
namespace {

const QByteArray kMagic = QByteArrayLiteral("i3-ipc");
constexpr quint32 kRunCommand = 0;
constexpr quint32 kGetOutputs = 3;
// Six bytes of magic, then two 32-bit numbers, the payload length and the type. A payload of 10
// bytes makes a frame of 24.
constexpr qsizetype kHeaderSize = 6 + 4 + 4;

// The IPC frame: magic, payload length and type in the host's byte order.
QByteArray Frame(quint32 type, const QByteArray& payload) {
    QByteArray frame = kMagic;
    const quint32 header[2] = {quint32(payload.size()), type};
    frame.append(reinterpret_cast<const char*>(header), sizeof header);
    return frame + payload;
}

// The frame must hold at least a whole header. The length starts at byte 6, which is not aligned
// for a 32-bit number, hence the memcpy.
qsizetype PayloadLength(const QByteArray& frame) {
    quint32 length = 0;
    std::memcpy(&length, frame.constData() + kMagic.size(), sizeof length);
    return qsizetype(length);
}

// The header's size is tested first, because PayloadLength reads bytes 6 to 9 whether they have
// arrived or not.
bool IsWholeFrame(const QByteArray& data) {
    return data.size() >= kHeaderSize && data.size() >= kHeaderSize + PayloadLength(data);
}

std::optional<QJsonArray> Ask(const QString& socket, quint32 type, const QByteArray& payload) {
    const auto answer = ExchangeOverSocket(socket, Frame(type, payload), IsWholeFrame);
    if (!answer || !answer->startsWith(kMagic)) {
        return std::nullopt;
    }
    // Bytes beyond the stated length are left out. A payload that is not a JSON list becomes an
    // empty list, while nullopt means that no proper frame came back.
    return QJsonDocument::fromJson(answer->mid(kHeaderSize, PayloadLength(*answer))).array();
}

// A command answer is a list with one result per command.
bool AllSucceeded(const std::optional<QJsonArray>& results) {
    if (!results) {
        return false;
    }
    // The loop below would let an empty list pass as success.
    if (results->isEmpty()) {
        return false;
    }
    for (const auto& result : *results) {
        if (!result.toObject().value(QStringLiteral("success")).toBool()) {
            return false;
        }
    }
    return true;
}

// An output's size in its own pixels, turned as it is mounted.
QSize PixelSize(const QJsonObject& output) {
    const QJsonObject mode = output.value(QStringLiteral("current_mode")).toObject();
    const QSize size(mode.value(QStringLiteral("width")).toInt(),
                     mode.value(QStringLiteral("height")).toInt());
    // Comparing the end also catches the mirrored forms such as "flipped-90". "180" matches
    // neither, so its size stays as it is.
    const QString transform = output.value(QStringLiteral("transform")).toString();
    const bool sideways =
        transform.endsWith(QLatin1String("90")) || transform.endsWith(QLatin1String("270"));
    return sideways ? size.transposed() : size;
}

QRect Place(const QJsonObject& output) {
    const QJsonObject rect = output.value(QStringLiteral("rect")).toObject();
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("width")).toInt(),
                 rect.value(QStringLiteral("height")).toInt());
}

// The fallback colour is what a centred picture leaves uncovered.
QString Command(const QString& output, const QString& file, const QString& mode) {
    // All three values are filled in by one arg call, so a percent sign in a path, which
    // IsPlainPath allows, is not taken for a placeholder.
    return QStringLiteral("output %1 bg %2 %3 #000000").arg(output, file, mode);
}

QString Mode(bool tiled) {
    return tiled ? QStringLiteral("tile") : QStringLiteral("center");
}

// The picture as each output alone would show it, for swaybg to centre or tile.
QVector<QImage> AloneOnEach(const WallpaperRequest& request, const QVector<OutputPlace>& outputs) {
    QVector<QImage> pictures;
    for (const OutputPlace& output : outputs) {
        // Needs request.monitorPicture to be set; Apply takes this path only then.
        pictures.append(request.monitorPicture(output.pixels));
    }
    return pictures;
}

} // namespace

SwayWallpaper::SwayWallpaper(QString socketPath) : socketPath_(std::move(socketPath)) {}

bool SwayWallpaper::IsPlainPath(const QString& path) {
    // Paths and output names go into the command text unquoted, so spaces, quotes and semicolons
    // are refused: "my wall.bmp" fails for its space. Letters and digits of any script pass.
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
    const QStringList commands =
        request.monitorPicture ? CommandsForEachOutput(request) : CommandsForAll(request);
    return !commands.isEmpty() && AllSucceeded(Ask(socketPath_, kRunCommand,
                                                   commands.join(QStringLiteral("; ")).toUtf8()));
}

QStringList SwayWallpaper::CommandsForAll(const WallpaperRequest& request) {
    const QString copy = copy_.Write(request.bitmapPath);
    if (copy.isEmpty()) {
        return {};
    }
    return {Command(QStringLiteral("*"), copy, Mode(request.tiled))};
}

QStringList SwayWallpaper::CommandsForEachOutput(const WallpaperRequest& request) {
    const auto answer = Ask(socketPath_, kGetOutputs, {});
    QStringList names;
    QVector<OutputPlace> outputs;
    // No answer is treated like an empty list of outputs, which ends in no commands and so in a
    // refusal.
    for (const auto& value : answer.value_or(QJsonArray())) {
        const QJsonObject output = value.toObject();
        if (!output.value(QStringLiteral("active")).toBool()) {
            continue;
        }
        const QString name = output.value(QStringLiteral("name")).toString();
        // One unusable name gives up the whole request instead of leaving that output with its old
        // picture.
        if (!IsPlainPath(name)) {
            return {};
        }
        names.append(name);
        outputs.append({Place(output), PixelSize(output)});
    }
    const bool laidOut = HasMonitorLayout(request);
    const QVector<QImage> pictures =
        laidOut ? OutputWallpapers(request, QImage(), outputs) : AloneOnEach(request, outputs);
    const QStringList copies =
        copy_.Write(request.bitmapPath, pictures,
                    WallpaperCopy::NumberedParts(QStringLiteral("output"), pictures.size()));
    // Names and copies are paired by index, so a missing copy must stop here. OutputWallpapers
    // returns nothing when one picture fails, which also ends here.
    if (copies.size() != names.size()) {
        return {};
    }
    // A laid-out picture is the whole output already: stretched, it is shown
    // pixel for pixel.
    const QString mode = laidOut ? QStringLiteral("stretch") : Mode(request.tiled);
    QStringList commands;
    for (qsizetype i = 0; i < names.size(); ++i) {
        commands.append(Command(names[i], copies[i], mode));
    }
    return commands;
}

} // namespace murivista
