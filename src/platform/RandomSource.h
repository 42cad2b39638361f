#pragma once

#include <QtGlobal>
#include <cstdint>

namespace murivista {

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 MillisecondsSinceEpoch() const = 0;
};

class SystemClock final : public Clock {
public:
    qint64 MillisecondsSinceEpoch() const override;
};

// Uniform draws in [0, 1), reseeded from the clock before each attempt.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Randomize(qint64 seed) = 0;
    virtual float Rnd() = 0;
};

// Reseeding mixes the seed into the running state instead of replacing it,
// so two reseeds within the same clock tick still give different draws.
class MixingRandomSource final : public RandomSource {
public:
    void Randomize(qint64 seed) override;
    float Rnd() override;

private:
    std::uint64_t NextBits();
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

} // namespace murivista
