/*
 * Picks the agent's directory in two steps: the XDG one when it passes, otherwise one under the
 * temporary root, made if need be and put through the same examination. WhyNotPrivate does that
 * examination for both and for IsPrivateDirectory; an empty string from it means the directory
 * passed.
 */
#include "platform/RuntimeDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace murivista {

namespace {

// sun_path holds 108 bytes on Linux, 104 on the BSDs; a socket name of ours
// adds about 40.
constexpr int kMaxDirectoryPath = 60;

QString WhyNotPrivate(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode)) {
        return QCoreApplication::translate("RuntimeDirectoryPosix", "it is not a directory");
    }
    if (status.st_uid != ::geteuid()) {
        return QCoreApplication::translate("RuntimeDirectoryPosix", "it belongs to another user");
    }
    // Any group or other bit refuses the directory, not only the one for entering: 0700 passes,
    // 0750 leaves 0050 and fails.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return QCoreApplication::translate("RuntimeDirectoryPosix", "other users may enter it");
    }
    return {};
}

// The length is counted in encoded bytes, since a name with accents takes more bytes than
// characters. A path that is too long is passed over without an error.
bool Usable(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) &&
           QFile::encodeName(path).size() <= kMaxDirectoryPath && WhyNotPrivate(path).isEmpty();
}

} // namespace

bool IsPrivateDirectory(const QString& path) {
    return WhyNotPrivate(path).isEmpty();
}

RuntimeDirectory ChooseRuntimeDirectory(const QString& xdgRuntimeDir, const QString& tempRoot) {
    if (Usable(xdgRuntimeDir)) {
        return {xdgRuntimeDir, {}};
    }
    const QString own = QDir(tempRoot).filePath(QStringLiteral("murivista-%1").arg(::geteuid()));
    // Made by us or found: either way it is checked before it is used.
    if (::mkdir(QFile::encodeName(own).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return {{},
                QStringLiteral("%1 could not be made: %2")
                    .arg(own, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    // mkdir leaves a directory that exists as it was, whoever made it, so owner and mode are known
    // only after this check.
    if (const QString why = WhyNotPrivate(own); !why.isEmpty()) {
        return {{}, QStringLiteral("%1 cannot be used: %2").arg(own, why)};
    }
    return {own, {}};
}

RuntimeDirectory RuntimeDirectoryFromEnvironment() {
    return ChooseRuntimeDirectory(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

} // namespace murivista
