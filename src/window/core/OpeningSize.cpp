#include "window/core/OpeningSize.h"

#include <algorithm>

namespace murivista {

namespace {

// Shares of the free area, and a size past which a larger window only
// spreads the same rows wider on a very large screen.
constexpr double kWidthShare = 0.6;
constexpr double kHeightShare = 0.75;
constexpr QSize kLargest{1280, 960};

int Side(int available, double share, int largest, int smallest) {
    const int wanted = std::min(static_cast<int>(available * share), largest);
    return std::max(std::min(wanted, available), smallest);
}

} // namespace

QSize OpeningSize(QSize available, QSize smallest) {
    return {Side(available.width(), kWidthShare, kLargest.width(), smallest.width()),
            Side(available.height(), kHeightShare, kLargest.height(), smallest.height())};
}

} // namespace murivista
