/*
 * Runs a private headless sway in a temporary directory and lets tests start programs in it and
 * capture its outputs. The constructor writes the configuration, starts sway and waits for its two
 * sockets, whose names then go into the environment of each later program. When the tests run as
 * root, sway and those programs run as the user nobody instead, so the directories are handed over
 * before sway starts. A session that failed to start has an empty socket name.
 */
#include "SwaySession.h"

#include "DesktopTestSupport.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

namespace murivista::test {
namespace {

bool IsRoot() {
    return ::geteuid() == 0;
}

// Null when there is no such user. The entry belongs to the C library and a later lookup may
// overwrite it, so it is not kept.
const passwd* Nobody() {
    return ::getpwnam("nobody");
}

// Hands a file to "nobody" when the session runs as that user.
bool GiveToSessionUser(const QString& path) {
    if (!IsRoot()) {
        return true;
    }
    const passwd* nobody = Nobody();
    return nobody &&
           ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

// A 200x300 output in second place at 0,0 becomes HEADLESS-2 with resolution 300x200 and transform
// 90. A square one is not turned.
QString Config(const QVector<QRect>& outputs) {
    QString config;
    for (int i = 0; i < outputs.size(); ++i) {
        // A portrait output is a landscape mode turned a quarter, as a
        // rotated monitor is.
        const bool turned = outputs[i].height() > outputs[i].width();
        const QSize mode = turned ? outputs[i].size().transposed() : outputs[i].size();
        config +=
            QStringLiteral("output HEADLESS-%1 resolution %2x%3 position %4 %5 transform %6\n")
                .arg(i + 1)
                .arg(mode.width())
                .arg(mode.height())
                .arg(outputs[i].x())
                .arg(outputs[i].y())
                .arg(turned ? QStringLiteral("90") : QStringLiteral("normal"));
    }
    return config;
}

// Sizes of 320x240 and 200x100 give places starting at x 0 and x 320, both at the top.
QVector<QRect> SideBySide(const QVector<QSize>& outputs) {
    QVector<QRect> places;
    int left = 0;
    for (const QSize& output : outputs) {
        places.append(QRect(QPoint(left, 0), output));
        left += output.width();
    }
    return places;
}

} // namespace

SwaySession::SwaySession(const QVector<QSize>& outputs) : SwaySession(SideBySide(outputs)) {}

SwaySession::SwaySession(const QVector<QRect>& outputs) {
    const QString runtime = File(QStringLiteral("run"));
    QFile config(File(QStringLiteral("config")));
    // The checks run in this order because the runtime directory must exist before its permissions
    // can be set. Each early return leaves socket_ empty.
    if (!directory_.isValid() || !QDir().mkdir(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !config.open(QIODevice::WriteOnly) || config.write(Config(outputs).toUtf8()) < 0) {
        return;
    }
    // Closing writes out the buffered text, which sway reads as soon as it starts.
    config.close();
    // The session user must enter its directory and own the rest.
    QFile::setPermissions(directory_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther);
    // sway makes its sockets in the runtime directory, and grim, run as the same user, writes its
    // captures into the outer one.
    if (!GiveToSessionUser(directory_.path()) || !GiveToSessionUser(runtime)) {
        return;
    }
    QProcessEnvironment environment = Environment();
    // Neither socket exists yet; sway picks both names itself.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("SWAYSOCK"));
    // The headless backend and the pixman renderer need neither a display nor a graphics card. The
    // number of outputs has to match the lines in the configuration.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputs.size()));
    const QStringList command =
        AsSessionUser(QStringLiteral("sway"), {QStringLiteral("-c"), config.fileName()});
    sway_.setProcessEnvironment(environment);
    sway_.setStandardOutputFile(File(QStringLiteral("sway.log")));
    sway_.setStandardErrorFile(File(QStringLiteral("sway.log")));
    sway_.start(command.first(), command.mid(1));
    // sway makes its Wayland socket first and its IPC socket once it is ready.
    const QDir run(runtime);
    // Both names are stored together, so a filled socket_ means display_ is known too. The
    // single-character pattern passes over the lock file beside the Wayland socket. If sway exits
    // early, the wait ends at once.
    WaitUntil([&] {
        const QStringList ipc = run.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        const QStringList wayland = run.entryList({QStringLiteral("wayland-?")}, QDir::System);
        if (!ipc.isEmpty() && !wayland.isEmpty()) {
            display_ = wayland.first();
            socket_ = run.filePath(ipc.first());
        }
        return !socket_.isEmpty() || sway_.state() == QProcess::NotRunning;
    });
}

// sway gets five seconds to end by itself before it is killed. Either way it is gone before the
// members, and with them its directory, are destroyed.
SwaySession::~SwaySession() {
    if (sway_.state() != QProcess::NotRunning) {
        sway_.terminate();
        if (!sway_.waitForFinished(5000)) {
            sway_.kill();
            sway_.waitForFinished();
        }
    }
}

QString SwaySession::Log() const {
    QFile log(File(QStringLiteral("sway.log")));
    // Only the last 2000 bytes are kept, enough for a failure message. A log that cannot be opened
    // gives an empty text.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
}

QProcessEnvironment SwaySession::Environment() const {
    // Starts out empty, so apart from PATH nothing of the caller's own desktop session reaches the
    // programs.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), directory_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), File(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("config-home")));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display_);
    environment.insert(QStringLiteral("SWAYSOCK"), socket_);
    return environment;
}

QStringList SwaySession::AsSessionUser(const QString& program, const QStringList& arguments) const {
    if (!IsRoot()) {
        return QStringList{program} + arguments;
    }
    // The first entry is the program to start and the rest are its arguments, which is how the
    // callers split the list. Clearing the groups drops those of root, and the -- keeps setpriv
    // from reading the program's options as its own.
    return QStringList{QStringLiteral("setpriv"),
                       QStringLiteral("--reuid=nobody"),
                       QStringLiteral("--regid=%1").arg(Nobody() ? Nobody()->pw_gid : 65534),
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--"),
                       program} +
           arguments;
}

bool SwaySession::Run(const QString& program, const QStringList& arguments) const {
    const QStringList command = AsSessionUser(program, arguments);
    return RunTool(command.first(), command.mid(1), Environment());
}

QImage SwaySession::Capture(const QString& output) const {
    const QString file = File(QStringLiteral("capture-%1.png").arg(output));
    // Callers capture the same output repeatedly under one name, so an old picture must not pass
    // for a new one.
    QFile::remove(file);
    if (!Run(QStringLiteral("grim"), {QStringLiteral("-o"), output, file})) {
        return {};
    }
    // A file that cannot be read stays a null image through the conversion.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

} // namespace murivista::test
