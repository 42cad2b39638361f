/*
 * Plays a short generated tone through the Qt sound player into a private PulseAudio server and
 * watches both ends of it. The helper class starts the server in a temporary directory and asks it
 * through pactl how many streams are open, while the test compares that count with what the player
 * says about itself. The server's address must be in PULSE_SERVER before anything touches the
 * audio backend, so the server starts first and the application object comes after it.
 */
#include "DesktopTestSupport.h"
#include "platform/desktop/QtSoundPlayer.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A PulseAudio server of its own with one sink that discards what it gets.
class NullSoundServer {
public:
    NullSoundServer() {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
            return;
        }
        // Server and pactl share this environment, so pactl looks for its socket in the temporary
        // directory and never reaches the user's own sound server.
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("HOME"), directory_.path());
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory_.path());
        process_.setProcessEnvironment(environment_);
        // With -n no default script is loaded, so the two -L modules are all the server has. The
        // idle time of -1 keeps it running while no client is connected.
        process_.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                        QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("-Lmodule-null-sink sink_name=quiet"),
                        QStringLiteral("-Lmodule-native-protocol-unix")});
        const QString socket = directory_.filePath(QStringLiteral("pulse/native"));
        // The socket file can appear before the server answers, so a pactl query has to succeed
        // too. Otherwise server_ stays empty.
        if (WaitUntil([&] { return QFile::exists(socket) && SinkInputs().has_value(); })) {
            server_ = QStringLiteral("unix:") + socket;
        }
    }
    ~NullSoundServer() {
        process_.kill();
        process_.waitForFinished();
    }
    // Empty when it did not start.
    const QString& Server() const { return server_; }

    // How many streams play into the server now, as pactl sees them.
    std::optional<int> SinkInputs() const {
        QProcess pactl;
        pactl.setProcessEnvironment(environment_);
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                              QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) {
            return std::nullopt;
        }
        // The short listing has one line per stream, so no output means 0 streams, which differs
        // from the nullopt of a failed query.
        return int(pactl.readAllStandardOutput().count('\n'));
    }

private:
    QTemporaryDir directory_;
    QProcessEnvironment environment_;
    QProcess process_;
    QString server_;
};

// A quarter of a second of a 16-bit stereo tone.
QByteArray ToneWave() {
    constexpr quint32 frames = 11025;
    QByteArray samples;
    // i / 2 is the frame, so left and right get the same value. The sign flips every 25 frames.
    for (quint32 i = 0; i < frames * 2; ++i) {
        const qint16 value = qToLittleEndian<qint16>((i / 2) % 50 < 25 ? 8000 : -8000);
        samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    QByteArray wave("RIFF");
    const auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 2);
    };
    // 36 is what follows this field before the samples: 4 for WAVE, 24 for the format chunk and 8
    // for the data header. With 44100 bytes of samples it holds 44136.
    u32(36 + samples.size());
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    wave.append("data");
    u32(samples.size());
    wave.append(samples);
    return wave;
}

TEST(SoundServerTest, ASoundPlaysToItsEndOnARealSoundServer) {
    NullSoundServer server;
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        GTEST_SKIP() << "pulseaudio is not installed";
    }
    ASSERT_FALSE(server.Server().isEmpty()) << "the sound server did not start";
    // The audio backend finds its server when it is first used.
    qputenv("PULSE_SERVER", server.Server().toLocal8Bit());
    EnsureDesktopTestApplication();

    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("tone.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToneWave());
    file.close();

    QtSoundPlayer player;
    player.PlaySoundAsync(file.fileName());
    EXPECT_TRUE(player.Playing());
    // The fallbacks differ, 0 here and -1 below, so that a failed query counts neither as a stream
    // that arrived nor as one that closed.
    EXPECT_TRUE(PumpUntil([&] { return server.SinkInputs().value_or(0) == 1; }))
        << "no stream reached the server";
    EXPECT_TRUE(PumpUntil([&] { return !player.Playing(); })) << "the sound never ended";
    EXPECT_TRUE(PumpUntil([&] { return server.SinkInputs().value_or(-1) == 0; }))
        << "the stream stayed open after the sound";
}

} // namespace
} // namespace murivista::test
