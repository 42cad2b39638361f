/*
 * Checks the drawn program icon at a small, a medium and a large size by sampling single pixels
 * for transparency and colour.
 */
#include "icon/ProgramIcon.h"

#include <gtest/gtest.h>

namespace murivista {
namespace {

TEST(ProgramIconTest, DrawsAFramedPictureOnATransparentGround) {
    for (const int size : {16, 32, 256}) {
        const QImage icon = DrawProgramIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
        // Sky above, hills below.
        const QColor sky = icon.pixelColor(size / 4, size / 3);
        // At size 16 the samples are (4, 5) for the sky and (4, 12) for the hill.
        const QColor hill = icon.pixelColor(size / 4, size * 3 / 4);
        EXPECT_GT(sky.blue(), sky.green()) << size;
        EXPECT_GT(hill.green(), hill.blue()) << size;
    }
}

} // namespace
} // namespace murivista
