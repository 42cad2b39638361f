#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace murivista {

// The samples of a WAV file, in a form an audio output takes as it is.
struct WaveSound {
    enum class Sample { UInt8, Int16, Int32, Float };
    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Int16;
    QByteArray frames; // interleaved, little-endian
};

// Reads an uncompressed WAV file (PCM of 8, 16, 24 or 32 bits, or 32-bit
// float, also in the extensible form); 24-bit samples come back as 32-bit.
// A data chunk cut short keeps what is there. Nothing for any other file,
// other RIFF files such as AVI among them.
std::optional<WaveSound> ReadWaveFile(const QString& path);

} // namespace murivista
