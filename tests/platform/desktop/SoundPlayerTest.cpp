/*
 * Checks reading and playing WAVE files, using files assembled in memory. The builders nest: a
 * layout becomes a format chunk, chunks are joined and wrapped in a RIFF header, and the fixture
 * writes the result into a temporary directory. The tests then pass the paths to ReadWaveFile or
 * to the player. The builders compute chunk lengths from the data, so a wrong length has to be
 * spelled out as raw bytes.
 */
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

void AppendU16(QByteArray& bytes, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    bytes.append(reinterpret_cast<const char*>(&le), 2);
}

void AppendU32(QByteArray& bytes, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

// The length field leaves out the padding byte that brings the chunk to an even size. The body
// "abc" gives length 3 but takes 4 + 4 + 3 + 1 = 12 bytes, and a reader that ignored the padding
// would look for the next chunk one byte early.
QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray chunk(id, 4);
    AppendU32(chunk, quint32(body.size()));
    chunk.append(body);
    if (body.size() % 2) {
        chunk.append('\0');
    }
    return chunk;
}

// The defaults form a valid layout, so {} will do. The tests fill the members by position, so
// their order matters: {1, 2, 44100, 16} is PCM, stereo, 44.1 kHz, 16 bits.
struct WaveLayout {
    quint16 tag = 1; // PCM
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 8;
    bool extensible = false;
};

QByteArray FormatChunk(const WaveLayout& layout) {
    QByteArray body;
    AppendU16(body, layout.extensible ? 0xFFFE : layout.tag);
    AppendU16(body, layout.channels);
    AppendU32(body, layout.rate);
    // Bytes per second, then bytes per frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    AppendU32(body, layout.rate * layout.channels * layout.bits / 8);
    AppendU16(body, layout.channels * layout.bits / 8);
    AppendU16(body, layout.bits);
    if (layout.extensible) {
        // 22 counts the bytes after this field: 2 + 4 + 2 + 14. The body grows from 16 bytes to
        // 40.
        AppendU16(body, 22);
        AppendU16(body, layout.bits);
        AppendU32(body, 0);
        AppendU16(body, layout.tag); // first two bytes of the sub-format GUID
        body.append(QByteArray(14, '\x11'));
    }
    return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks) {
    QByteArray wave("RIFF");
    AppendU32(wave, quint32(4 + chunks.size()));
    wave.append("WAVE");
    wave.append(chunks);
    return wave;
}

// A tenth of a second of 8 kHz, 8-bit mono silence.
QByteArray WaveBytes() {
    // Unsigned 8-bit samples rest at 0x80, not at 0.
    return Riff(FormatChunk({}) + Chunk("data", QByteArray(800, char(0x80))));
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDesktopTestApplication();
        ASSERT_TRUE(directory.isValid());
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        // The file is flushed and closed when it goes out of scope, so the returned path can be
        // read at once. Writing a name again replaces its contents.
        QFile file(directory.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir directory;
};

TEST_F(SoundPlayerTest, OnlyWaveFilesCountAsWaveFiles) {
    // The extension must not decide: a wave without one counts, while text named .wav does not.
    // The AVI header passes its length, 16, because a conversion from the bare literal would stop
    // at the first zero byte.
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
        EXPECT_EQ(ReadWaveFile(c.path).has_value(), c.wave) << qPrintable(c.path);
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
        // Starting the sound first makes Current() non-empty, so the check below proves that the
        // unplayable path cleared it.
        player.PlaySoundAsync(ding);
        player.PlaySoundAsync(other); // stops the sound before, plays nothing
        EXPECT_EQ(player.Current(), QString()) << qPrintable(other);
    }
}

TEST_F(SoundPlayerTest, ReadsTheSamplesOfUncompressedWaves) {
    const QByteArray stereo16 = QByteArray::fromHex("0100ffff02000300");
    // An empty expected value means the file must be refused. Widening from 24 to 32 bits adds a
    // zero low byte, so 01 02 03 becomes 00 01 02 03. The data chunk cut short claims 0x40 = 64
    // bytes but has 5; with 4 bytes a frame, one whole frame remains and the fifth byte is
    // dropped.
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<WaveSound> expected;
    } cases[] = {
        {"8-bit mono", WaveBytes(),
         WaveSound{8000, 1, WaveSound::Sample::UInt8, QByteArray(800, char(0x80))}},
        {"16-bit stereo after a LIST chunk of odd size",
         Riff(Chunk("LIST", "abc") + FormatChunk({1, 2, 44100, 16}) + Chunk("data", stereo16)),
         WaveSound{44100, 2, WaveSound::Sample::Int16, stereo16}},
        {"24-bit widened to 32",
         Riff(FormatChunk({1, 1, 48000, 24}) + Chunk("data", QByteArray::fromHex("010203fffefd"))),
         WaveSound{48000, 1, WaveSound::Sample::Int32, QByteArray::fromHex("0001020300fffefd")}},
        {"float in the extensible form",
         Riff(FormatChunk({3, 1, 22050, 32, true}) + Chunk("data", QByteArray(8, '\0'))),
         WaveSound{22050, 1, WaveSound::Sample::Float, QByteArray(8, '\0')}},
        {"a data chunk cut short keeps its whole frames",
         Riff(FormatChunk({1, 2, 8000, 16}) + QByteArray("data\x40\0\0\0", 8) +
              QByteArray::fromHex("0100020003")),
         WaveSound{8000, 2, WaveSound::Sample::Int16, QByteArray::fromHex("01000200")}},
        {"compressed (ADPCM)", Riff(FormatChunk({2, 1, 8000, 4}) + Chunk("data", "xx")),
         std::nullopt},
        {"no format chunk", Riff(Chunk("data", "xx")), std::nullopt},
        {"no data chunk", Riff(FormatChunk({})), std::nullopt},
        {"no channels", Riff(FormatChunk({1, 0, 8000, 8}) + Chunk("data", "xx")), std::nullopt},
        {"an AVI", QByteArray("RIFF\x04\0\0\0AVI LIST", 16), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<WaveSound> sound =
            ReadWaveFile(Write(QStringLiteral("sound.wav"), c.bytes));
        // Fatal, because the comparisons below dereference both values.
        ASSERT_EQ(sound.has_value(), c.expected.has_value()) << c.what;
        if (!sound) {
            continue;
        }
        EXPECT_EQ(sound->sampleRate, c.expected->sampleRate) << c.what;
        EXPECT_EQ(sound->channels, c.expected->channels) << c.what;
        EXPECT_EQ(sound->sample, c.expected->sample) << c.what;
        EXPECT_EQ(sound->frames.toHex(), c.expected->frames.toHex()) << c.what;
    }
}

} // namespace
} // namespace murivista::test
