/*
 * Checks OpeningSize against a table of screens, whose results match 60% of the width and 75% of
 * the height with fractions dropped (1366 x 736 gives 819 x 552), held between the smallest size
 * and 1280 x 960.
 */
#include "window/core/OpeningSize.h"

#include <gtest/gtest.h>

using namespace murivista;

TEST(OpeningSize, AShareOfTheScreenNeverBelowTheSmallestNorBeyondTheScreen) {
    const QSize smallest(523, 271);
    const struct {
        const char* what;
        QSize available;
        QSize expected;
    } cases[] = {
        {"a laptop", {1366, 736}, {819, 552}},
        {"a common monitor", {1920, 1050}, {1152, 787}},
        {"a very large screen", {3840, 2100}, {1280, 960}},
        {"a small screen keeps the smallest size", {800, 330}, {523, 271}},
        {"smaller than the smallest", {400, 200}, {523, 271}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpeningSize(c.available, smallest), c.expected) << c.what;
    }
}
