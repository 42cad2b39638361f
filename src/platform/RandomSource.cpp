#include "platform/RandomSource.h"

#include <QDateTime>

namespace murivista {

qint64 SystemClock::MillisecondsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void MixingRandomSource::Randomize(qint64 seed) {
    state_ ^= static_cast<std::uint64_t>(seed) * 0xBF58476D1CE4E5B9ULL;
    NextBits();
}

// splitmix64: small, fast and well distributed.
std::uint64_t MixingRandomSource::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float MixingRandomSource::Rnd() {
    // 24 random bits fill a float's mantissa exactly, so the result is < 1.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

} // namespace murivista
