#pragma once

#include "platform/RandomSource.h"

#include <deque>

namespace murivista {

// A random source whose draws can be looked at before they are made: what
// a look ahead draws is kept and handed out, in order, to the draws that
// follow, so that looking ahead changes none of them.
class DrawsAhead final : public RandomSource {
public:
    explicit DrawsAhead(RandomSource& source) : source_(source) {}

    void Randomize(qint64 seed) override { source_.Randomize(seed); }
    float Rnd() override;

    // A source whose n-th draw is the n-th this one will make next; valid
    // until this one draws again.
    class Look final : public RandomSource {
    public:
        explicit Look(DrawsAhead& ahead) : ahead_(ahead) {}
        void Randomize(qint64 seed) override { ahead_.source_.Randomize(seed); }
        float Rnd() override;

    private:
        DrawsAhead& ahead_;
        size_t next_ = 0;
    };
    Look LookAhead() { return Look(*this); }

private:
    RandomSource& source_;
    std::deque<float> kept_;
};

} // namespace murivista
