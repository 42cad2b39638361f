#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <optional>

namespace murivista::test {

// What a screen of `size` must show when each of `monitors` (a later one
// over an earlier one) shows `picture` centred on it or tiled from its top
// left, worked out pixel by pixel; black where no monitor is.
QImage ExpectedScreen(const QImage& picture, bool tiled, QSize size,
                      const QVector<QRect>& monitors);

// The first pixel whose colour differs, for a readable failure.
std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b);

} // namespace murivista::test
