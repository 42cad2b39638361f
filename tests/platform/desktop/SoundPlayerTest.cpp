#include "DesktopTestSupport.h"
#include "platform/desktop/QtSoundPlayer.h"
#include "platform/desktop/WaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A tenth of a second of 8 kHz, 8-bit mono silence.
QByteArray WaveBytes() {
    constexpr quint32 samples = 800;
    QByteArray wave;
    const auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 2);
    };
    wave.append("RIFF");
    u32(36 + samples);
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);    // PCM
    u16(1);    // mono
    u32(8000); // samples a second
    u32(8000); // bytes a second
    u16(1);    // block
    u16(8);    // bits
    wave.append("data");
    u32(samples);
    wave.append(QByteArray(samples, char(0x80)));
    return wave;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDesktopTestApplication();
        ASSERT_TRUE(directory.isValid());
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(directory.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir directory;
};

TEST_F(SoundPlayerTest, OnlyWaveFilesCountAsWaveFiles) {
    const struct {
        QString path;
        bool wave;
    } cases[] = {
        {Write(QStringLiteral("ding.wav"), WaveBytes()), true},
        {Write(QStringLiteral("DING.WAV"), WaveBytes()), true},
        {Write(QStringLiteral("no-extension"), WaveBytes()), true},
        {directory.filePath(QStringLiteral("missing.wav")), false},
        {Write(QStringLiteral("empty.wav"), {}), false},
        {Write(QStringLiteral("short.wav"), "RIFF\x04\0\0\0WA"), false},
        {Write(QStringLiteral("text.wav"), "this is not a sound at all"), false},
        {Write(QStringLiteral("clip.avi"), QByteArray("RIFF\x04\0\0\0AVI LIST", 16)), false},
        {directory.path(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWaveFile(c.path), c.wave) << qPrintable(c.path);
    }
}

TEST_F(SoundPlayerTest, PlaysWavesAndQuietlyIgnoresTheRest) {
    QtSoundPlayer player;
    const QString ding = Write(QStringLiteral("ding.wav"), WaveBytes());
    player.PlaySoundAsync(ding);
    EXPECT_EQ(player.Current(), ding);
    // Let it load and play (or find no audio device) while the test goes on.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
    for (const QString& other : {directory.filePath(QStringLiteral("missing.wav")),
                                 Write(QStringLiteral("text.wav"), "not a sound"), QString()}) {
        player.PlaySoundAsync(ding);
        player.PlaySoundAsync(other); // stops the sound before, plays nothing
        EXPECT_EQ(player.Current(), QString()) << qPrintable(other);
    }
}

} // namespace
} // namespace murivista::test
