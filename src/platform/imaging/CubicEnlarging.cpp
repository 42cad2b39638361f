/*
 * Enlarges a picture by cubic interpolation in two passes, along the rows first and then down the
 * columns. Each axis gets its table of positions and weights once, so the pixel loops only
 * multiply and add. The first pass leaves unrounded floats in a buffer of target width by source
 * height, and the second blends four of its rows into each result row, rounding only there. A null
 * image comes back when that buffer or the result cannot be allocated.
 */
#include "platform/imaging/CubicEnlarging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

namespace murivista {

namespace {

constexpr int kChannels = 4;

// Where each sample of the result reads: its first source sample and the
// four weights from there on, positions clamped to the picture's edges.
struct Taps {
    std::vector<std::array<int, 4>> from;
    std::vector<std::array<float, 4>> weights;
};

Taps TapsFor(int source, int target) {
    Taps taps;
    taps.from.resize(size_t(target));
    taps.weights.resize(size_t(target));
    // The source side must be at least 1 for the clamp below to be valid. Going from 2 samples to
    // 4, step is 0.5 and n = 0 reads at -0.5: first is -2, f is 0.5, the positions clamp to 0, 0,
    // 0, 1 and the weights are -0.0625, 0.5625, 0.5625, -0.0625, which add up to 1.
    const double step = double(source) / target;
    for (int n = 0; n < target; ++n) {
        const double at = n * step - 0.5;
        const int first = int(std::floor(at)) - 1;
        const double f = at - std::floor(at);
        taps.weights[size_t(n)] = {
            float(((-0.5 * f + 1.0) * f - 0.5) * f), float((1.5 * f - 2.5) * f * f + 1.0),
            float(((-1.5 * f + 2.0) * f + 0.5) * f), float((0.5 * f - 0.5) * f * f)};
        for (int k = 0; k < 4; ++k) {
            taps.from[size_t(n)][size_t(k)] = std::clamp(first + k, 0, source - 1);
        }
    }
    return taps;
}

// One source row widened to `width` samples of each channel, premultiplied
// when asked.
void WidenRow(const uchar* row, bool premultiply, const Taps& across, float* out) {
    const size_t width = across.from.size();
    for (size_t x = 0; x < width; ++x) {
        float sum[kChannels] = {};
        for (int k = 0; k < 4; ++k) {
            const uchar* pixel = row + across.from[x][size_t(k)] * kChannels;
            const float w = across.weights[x][size_t(k)];
            // Weighting by opacity keeps the hidden colour of transparent pixels from bleeding
            // into their neighbours.
            const float opacity = premultiply ? pixel[3] / 255.0f : 1.0f;
            for (int c = 0; c < 3; ++c) {
                sum[c] += w * pixel[c] * opacity;
            }
            sum[3] += w * pixel[3];
        }
        std::copy(sum, sum + kChannels, out + x * kChannels);
    }
}

// Negative weights can push a sum below 0 or above 255, so it is clamped before the cast; adding
// 0.5 makes the cast round to nearest.
uchar ToSample(float value) {
    return uchar(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

QImage EnlargedCubic(const QImage& picture, int width, int height) {
    const bool alpha = picture.hasAlphaChannel();
    // Both formats hold four bytes a pixel in the order R, G, B, A or filler, which the row pass
    // relies on.
    const QImage source =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    const Taps across = TapsFor(source.width(), width);
    const Taps down = TapsFor(source.height(), height);
    const size_t rowSamples = size_t(width) * kChannels;
    // libvips' thumbnail premultiplies only when both sides change.
    const bool premultiply = alpha && width != source.width() && height != source.height();
    std::vector<float> wide;
    try {
        wide.resize(rowSamples * size_t(source.height()));
    } catch (const std::bad_alloc&) {
        return {};
    }
    for (int y = 0; y < source.height(); ++y) {
        WidenRow(source.constScanLine(y), premultiply, across,
                 wide.data() + rowSamples * size_t(y));
    }
    QImage result(width, height,
                  premultiply ? QImage::Format_ARGB32_Premultiplied
                              : (alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    if (result.isNull()) {
        return result;
    }
    for (int y = 0; y < height; ++y) {
        const std::array<int, 4>& rows = down.from[size_t(y)];
        const std::array<float, 4>& w = down.weights[size_t(y)];
        const float* r0 = wide.data() + rowSamples * size_t(rows[0]);
        const float* r1 = wide.data() + rowSamples * size_t(rows[1]);
        const float* r2 = wide.data() + rowSamples * size_t(rows[2]);
        const float* r3 = wide.data() + rowSamples * size_t(rows[3]);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(x) * kChannels;
            uchar v[kChannels];
            for (size_t c = 0; c < kChannels; ++c) {
                v[c] = ToSample(w[0] * r0[i + c] + w[1] * r1[i + c] + w[2] * r2[i + c] +
                                w[3] * r3[i + c]);
            }
            if (premultiply) {
                // Premultiplied colour never above its opacity.
                for (size_t c = 0; c < 3; ++c) {
                    // Channels are blended and rounded separately, so overshoot at an edge could
                    // leave 130 over an alpha of 128.
                    v[c] = std::min(v[c], v[3]);
                }
            }
            out[x] = qRgba(v[0], v[1], v[2], alpha ? v[3] : 255);
        }
    }
    return result;
}

} // namespace murivista
