#include "engine/DrawsAhead.h"

namespace murivista {

// A reseed between draws already made changes none of them: only once none
// is kept does the source get it.
void DrawsAhead::Randomize(qint64 seed) {
    if (kept_.empty()) {
        source_.Randomize(seed);
    } else if (kept_.front().reseed) {
        kept_.pop_front();
    }
}

float DrawsAhead::Rnd() {
    while (!kept_.empty() && kept_.front().reseed) {
        kept_.pop_front();
    }
    if (kept_.empty()) {
        return source_.Rnd();
    }
    const float draw = kept_.front().draw;
    kept_.pop_front();
    return draw;
}

void DrawsAhead::Look::Randomize(qint64 seed) {
    std::deque<Call>& kept = ahead_.kept_;
    if (next_ == kept.size()) {
        ahead_.source_.Randomize(seed);
        kept.push_back({true});
        ++next_;
    } else if (kept[next_].reseed) {
        ++next_;
    }
}

float DrawsAhead::Look::Rnd() {
    std::deque<Call>& kept = ahead_.kept_;
    while (next_ < kept.size() && kept[next_].reseed) {
        ++next_;
    }
    if (next_ == kept.size()) {
        kept.push_back({false, ahead_.source_.Rnd()});
    }
    return kept[next_++].draw;
}

} // namespace murivista
