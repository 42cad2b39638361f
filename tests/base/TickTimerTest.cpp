/*
 * Checks that TickLengthMs takes a plain whole number from 1 to 1000 as it stands and answers 1000
 * for the other texts tried, such as "0", "1001" or "20ms".
 */
#include "platform/TickTimer.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

TEST(TickTimerTest, OnlyAWholeNumberUpToASecondShortensTheTick) {
    const struct {
        const char* setting;
        int length;
    } cases[] = {
        {"", 1000},   {"50", 50},     {"1", 1},      {"1000", 1000}, {"0", 1000},
        {"-5", 1000}, {"1001", 1000}, {"abc", 1000}, {"20ms", 1000}, {"2.5", 1000},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(TickLengthMs(QString::fromLatin1(row.setting)), row.length) << row.setting;
    }
}

} // namespace
} // namespace murivista::test
