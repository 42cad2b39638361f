/*
 * Reads a whole WAV file into memory and walks its chunks until it has the samples. ParseFormat
 * takes the raw fields out of the format chunk, SampleOf decides whether that encoding is
 * supported, and ReadWaveFile cuts or widens the samples to match. The walk ends at the first data
 * chunk, so the format chunk has to come before it.
 */
#include "platform/desktop/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace murivista {
namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// 256 MiB; the limit is tested before readAll, which holds the entire file in memory.
constexpr qint64 kMaxWaveBytes = qint64(256) << 20;

struct Format {
    quint16 tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

quint16 U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::optional<Format> ParseFormat(const QByteArray& chunk) {
    // The last field read, the bits per sample, ends at byte 16.
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    // A rate too large for int turns negative here and is refused by the test on sampleRate in
    // ReadWaveFile.
    Format format{U16(chunk, 0), U16(chunk, 2), int(U32(chunk, 4)), U16(chunk, 14)};
    // The extensible form names the real format in its sub-format GUID.
    if (format.tag == kFormatExtensible) {
        // The sub-format GUID starts at byte 24 and its first two bytes hold the tag, so 26 bytes
        // are needed.
        if (chunk.size() < 26) {
            return std::nullopt;
        }
        format.tag = U16(chunk, 24);
    }
    return format;
}

std::optional<WaveSound::Sample> SampleOf(const Format& format) {
    if (format.tag == kFormatFloat && format.bits == 32) {
        return WaveSound::Sample::Float;
    }
    if (format.tag != kFormatPcm) {
        return std::nullopt;
    }
    switch (format.bits) {
    case 8:
        return WaveSound::Sample::UInt8;
    case 16:
        return WaveSound::Sample::Int16;
    case 24:
    // 24-bit samples count as Int32 because Widen24 turns them into that.
    case 32:
        return WaveSound::Sample::Int32;
    default:
        return std::nullopt;
    }
}

// 24-bit samples widened to 32 bits, the low byte zero.
QByteArray Widen24(const QByteArray& data) {
    const qsizetype count = data.size() / 3;
    QByteArray wide(count * 4, Qt::Uninitialized);
    const char* in = data.constData();
    char* out = wide.data();
    for (qsizetype i = 0; i < count; ++i, in += 3, out += 4) {
        // In little-endian order the zero goes first, which moves the sample up by eight bits and
        // keeps its sign: 0x800000 becomes 0x80000000.
        out[0] = 0;
        out[1] = in[0];
        out[2] = in[1];
        out[3] = in[2];
    }
    return wide;
}

} // namespace

std::optional<WaveSound> ReadWaveFile(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWaveBytes) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<Format> format;
    QByteArray data;
    bool haveData = false;
    for (qsizetype at = 12; at + 8 <= bytes.size() && !haveData;) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = U32(bytes, at + 4);
        // mid stops at the end of the file, so a chunk that claims more than is there yields what
        // is left.
        const QByteArray body = bytes.mid(at + 8, size);
        if (id == "fmt ") {
            format = ParseFormat(body);
        } else if (id == "data") {
            data = body;
            haveData = true;
        }
        // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    if (!format || !haveData || format->channels < 1 || format->sampleRate < 1) {
        return std::nullopt;
    }
    const std::optional<WaveSound::Sample> sample = SampleOf(*format);
    if (!sample) {
        return std::nullopt;
    }
    WaveSound sound{format->sampleRate, format->channels, *sample, {}};
    // Never zero: there is at least one channel, and SampleOf has let through only sizes of 8 bits
    // and up. For 16-bit stereo it is 4, so 1003 bytes of data are cut to 1000 and no half frame
    // remains.
    const int frameBytes = format->channels * format->bits / 8;
    data.truncate(data.size() - data.size() % frameBytes);
    sound.frames = format->bits == 24 ? Widen24(data) : data;
    return sound;
}

} // namespace murivista
