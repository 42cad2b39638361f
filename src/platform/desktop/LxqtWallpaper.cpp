/*
 * Sets the wallpaper by running pcmanfm-qt once on a fresh copy of the bitmap and waiting for it
 * to end. Success means that it started, finished in time and returned 0.
 */
#include "platform/desktop/LxqtWallpaper.h"

#include <QProcess>
#include <QStandardPaths>

namespace murivista {
namespace {

constexpr int kStartTimeoutMs = 5000;
// It hands the change to the running desktop and ends.
constexpr int kFinishTimeoutMs = 15000;

} // namespace

bool LxqtWallpaper::Apply(const WallpaperRequest& request) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pcmanfm-qt"));
    // No copy is written when the program is not installed; the empty string then stands for
    // either failure.
    const QString copy = program.isEmpty() ? QString() : copy_.Write(request.bitmapPath);
    if (copy.isEmpty()) {
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program,
                  {QStringLiteral("--set-wallpaper"), copy, QStringLiteral("--wallpaper-mode"),
                   request.tiled ? QStringLiteral("tile") : QStringLiteral("center")});
    if (!process.waitForStarted(kStartTimeoutMs)) {
        return false;
    }
    if (!process.waitForFinished(kFinishTimeoutMs)) {
        process.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed.
        process.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace murivista
