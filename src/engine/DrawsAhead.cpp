#include "engine/DrawsAhead.h"

namespace murivista {

float DrawsAhead::Rnd() {
    if (kept_.empty()) {
        return source_.Rnd();
    }
    const float draw = kept_.front();
    kept_.pop_front();
    return draw;
}

float DrawsAhead::Look::Rnd() {
    std::deque<float>& kept = ahead_.kept_;
    if (next_ == kept.size()) {
        kept.push_back(ahead_.source_.Rnd());
    }
    return kept[next_++];
}

} // namespace murivista
