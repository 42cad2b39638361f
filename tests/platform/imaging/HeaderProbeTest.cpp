#include "platform/imaging/HeaderProbe.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// The first 54 bytes of an uncompressed bitmap with an info header.
QByteArray BitmapHead(quint32 width, quint32 height, quint16 bits) {
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(54, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<quint32>(width, head.data() + 18);
    qToLittleEndian<quint32>(height, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(bits, head.data() + 28);
    return head;
}

TEST(BitmapPixelsEnd, CountsEveryRowButTheLastsPadding) {
    EXPECT_EQ(BitmapPixelsEnd(BitmapHead(3, 2, 24)), 54 + 12 + 9);
    EXPECT_EQ(BitmapPixelsEnd(BitmapHead(3, quint32(-2), 24)), 54 + 12 + 9) << "top down";
}

// The end of what such headers claim does not fit 64 bits; it must still
// lie beyond any file, so that the file is refused as cut short.
TEST(BitmapPixelsEnd, HeadersClaimingMoreThanSixtyFourBitsCountEndBeyondAnyFile) {
    for (const QByteArray& head :
         {BitmapHead(0x7fffffff, 0x7fffffff, 32), BitmapHead(0x7fffffff, 0x80000000, 0xffff),
          BitmapHead(0x3d000000, 0x00f80000, 0x6364)}) {
        const std::optional<qint64> end = BitmapPixelsEnd(head);
        ASSERT_TRUE(end.has_value());
        EXPECT_GT(*end, qint64(1) << 62);
    }
}

} // namespace
} // namespace murivista
