#include "platform/imaging/PngUnfilter.h"

#include <cstring>

namespace murivista {

namespace {

constexpr int kNoFilter = 0;
constexpr int kSub = 1;
constexpr int kUp = 2;
constexpr int kAverage = 3;
constexpr int kPaeth = 4;

// Paeth's predictor works a pixel at a time, its samples side by side in
// 16-bit lanes: each pixel waits on the one to its left, so the samples are
// worked together rather than one after the other (about twice as fast as
// a byte at a time, on the filter most encoders choose for photographs).
using Samples = short __attribute__((vector_size(16)));
using PixelBytes = uchar __attribute__((vector_size(8)));

template <int B> Samples LoadPixel(const uchar* at) {
    PixelBytes bytes{};
    std::memcpy(&bytes, at, B);
    return __builtin_convertvector(bytes, Samples);
}

Samples Pick(Samples mask, Samples chosen, Samples otherwise) {
    return (mask & chosen) | (~mask & otherwise);
}

Samples Distance(Samples difference) {
    const Samples sign = difference >> 15;
    return (difference ^ sign) - sign;
}

// Of left, above and upper left, the one nearest to left + above - upper
// left; on a tie left, then above.
template <int B> void UndoPaeth(uchar* row, const uchar* above, int bytes) {
    Samples upper{};
    Samples left{}; // zeros before the first pixel
    for (int i = 0; i < bytes; i += B) {
        const Samples upperLeft = upper;
        upper = LoadPixel<B>(above + i);
        const Samples towardsLeft = Distance(upper - upperLeft);
        const Samples towardsAbove = Distance(left - upperLeft);
        const Samples towardsUpperLeft = Distance(upper - upperLeft + left - upperLeft);
        const Samples nearer = Pick(towardsAbove < towardsLeft, towardsAbove, towardsLeft);
        const Samples least = Pick(towardsUpperLeft < nearer, towardsUpperLeft, nearer);
        const Samples predicted =
            Pick(least == towardsLeft, left, Pick(least == towardsAbove, upper, upperLeft));
        left = (LoadPixel<B>(row + i) + predicted) & 0xff;
        const PixelBytes out = __builtin_convertvector(left, PixelBytes);
        std::memcpy(row + i, &out, B);
    }
}

template <int B> bool Unfilter(int filter, uchar* row, const uchar* above, int bytes) {
    switch (filter) {
    case kNoFilter:
        return true;
    case kSub:
        for (int i = B; i < bytes; ++i) {
            row[i] = uchar(row[i] + row[i - B]);
        }
        return true;
    case kUp:
        for (int i = 0; i < bytes; ++i) {
            row[i] = uchar(row[i] + above[i]);
        }
        return true;
    case kAverage:
        for (int i = 0; i < B; ++i) {
            row[i] = uchar(row[i] + (above[i] >> 1));
        }
        for (int i = B; i < bytes; ++i) {
            row[i] = uchar(row[i] + ((row[i - B] + above[i]) >> 1));
        }
        return true;
    case kPaeth:
        UndoPaeth<B>(row, above, bytes);
        return true;
    default:
        return false;
    }
}

} // namespace

bool UnfilterPngRow(int filter, uchar* row, const uchar* above, int bytes, int pixelBytes) {
    return pixelBytes == 4 ? Unfilter<4>(filter, row, above, bytes)
                           : Unfilter<3>(filter, row, above, bytes);
}

} // namespace murivista
