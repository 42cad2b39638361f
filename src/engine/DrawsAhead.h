#pragma once

#include "platform/RandomSource.h"

#include <deque>

namespace murivista {

// A random source whose draws can be looked at before they are made: what
// a look ahead asks of the source (its reseeds and its draws) is kept and
// handed out, in order, to the calls that follow, so that the source sees
// each call once, as it would have without the look.
class DrawsAhead final : public RandomSource {
public:
    explicit DrawsAhead(RandomSource& source) : source_(source) {}

    void Randomize(qint64 seed) override;
    float Rnd() override;

    // A source whose calls are the ones this one will get next: its n-th
    // draw is this one's n-th next. Valid while this one lives.
    class Look final : public RandomSource {
    public:
        explicit Look(DrawsAhead& ahead) : ahead_(ahead) {}
        void Randomize(qint64 seed) override;
        float Rnd() override;

    private:
        DrawsAhead& ahead_;
        size_t next_ = 0;
    };
    Look LookAhead() { return Look(*this); }

private:
    // A reseed the source had, or a draw it gave.
    struct Call {
        bool reseed = false;
        float draw = 0;
    };

    RandomSource& source_;
    std::deque<Call> kept_;
};

} // namespace murivista
