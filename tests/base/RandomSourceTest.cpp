/*
 * Checks that reseeding MixingRandomSource with an unchanged clock value still gives new draws,
 * and that the draws are spread evenly from zero up to, but not including, one.
 */
#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <vector>

namespace murivista {
namespace {

std::vector<float> Draws(RandomSource& random, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Rnd());
    }
    return draws;
}

// The rotation reseeds before every attempt, often within one clock tick.
TEST(MixingRandomSource, ReseedingFromTheSameClockValueGivesNewDraws) {
    MixingRandomSource random;
    const qint64 now = 1'700'000'000'000;
    random.Randomize(now);
    const std::vector<float> first = Draws(random, 3);
    // The clock value is the same in all three rounds, so the differences between them cannot come
    // from it.
    random.Randomize(now);
    const std::vector<float> second = Draws(random, 3);
    random.Randomize(now);
    EXPECT_NE(first, second);
    EXPECT_NE(Draws(random, 3), second);
}

TEST(MixingRandomSource, DrawsSpreadEvenlyOverZeroToOne) {
    MixingRandomSource random;
    random.Randomize(42);
    int tenths[10] = {};
    for (const float r : Draws(random, 10000)) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The checks above keep the index within 0 to 9; a draw of exactly 1 would land outside
        // the array.
        ++tenths[static_cast<int>(r * 10)];
    }
    for (const int count : tenths) {
        // Each tenth should get about 1000 of the 10000 draws with a standard deviation of 30, so
        // the limits lie five deviations away.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

} // namespace
} // namespace murivista
