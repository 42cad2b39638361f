#pragma once

#include "platform/imaging/PictureWorkers.h"
#include "support/Waiting.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <cstdlib>
#include <gtest/gtest.h>

namespace murivista::test {

// Columns one pixel wide, black and white: a picture of 64 x 64 keeps them,
// any 32 x 32 picture drawn twice as large cannot.
inline QImage Stripes() {
    QImage stripes(64, 64, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixelColor(x, y, x % 2 == 0 ? Qt::black : Qt::white);
        }
    }
    return stripes;
}

inline bool ShowsStripes(const QImage& image) {
    return image.size() == QSize(64, 64) && image.pixelColor(10, 20) == QColor(Qt::black) &&
           image.pixelColor(11, 20) == QColor(Qt::white);
}

// Two colours a shade apart at most.
inline bool Shade(QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) <= 24 && std::abs(qGreen(p) - qGreen(q)) <= 24 &&
           std::abs(qBlue(p) - qBlue(q)) <= 24 && std::abs(qAlpha(p) - qAlpha(q)) <= 24;
}

// Pixels of `a` and `b`, both 64 x 64, that differ by more than a shade.
inline int DifferingPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            differing += !Shade(left.pixel(x, y), right.pixel(x, y));
        }
    }
    return differing;
}

// The share of the pixels inside the flat areas of the 32 x 32 `shipped`
// (those with the colour of all eight neighbours) whose colour `sharp`
// shows at twice the size: the same picture, shape for shape.
inline double SameLook(const QImage& sharp, const QImage& shipped) {
    const QImage small = shipped.convertToFormat(QImage::Format_ARGB32);
    const QImage large = sharp.convertToFormat(QImage::Format_ARGB32);
    int flat = 0;
    int same = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            bool inside = true;
            for (int j = -1; j <= 1; ++j) {
                for (int i = -1; i <= 1; ++i) {
                    inside = inside && small.pixel(x + i, y + j) == small.pixel(x, y);
                }
            }
            if (inside) {
                ++flat;
                same += Shade(large.pixel(2 * x, 2 * y), small.pixel(x, y));
            }
        }
    }
    return flat == 0 ? 0 : double(same) / flat;
}

// Whether the 64 x 64 `shown` is the 32 x 32 `shipped` drawn anew, shape for
// shape, with its slants and outlines sharp rather than enlarged.
inline ::testing::AssertionResult DrawnAnew(const QImage& shown, const QImage& shipped) {
    if (shown.size() != QSize(64, 64) || shipped.size() != QSize(32, 32)) {
        return ::testing::AssertionFailure()
               << "sizes " << shown.width() << "x" << shown.height() << " and " << shipped.width()
               << "x" << shipped.height();
    }
    if (const double same = SameLook(shown, shipped); same <= 0.95) {
        return ::testing::AssertionFailure() << "not the shipped picture (" << same << ")";
    }
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = shipped.scaled(64, 64, Qt::IgnoreAspectRatio, mode);
        if (const int differing = DifferingPixels(shown, enlarged); differing <= 40) {
            return ::testing::AssertionFailure()
                   << "the shipped picture enlarged (" << differing << " pixels differ)";
        }
    }
    return ::testing::AssertionSuccess();
}

// `picture` drawn over `background`, as a widget shows it.
inline QImage Over(const QImage& picture, const QColor& background) {
    QImage composed(picture.size(), QImage::Format_ARGB32);
    composed.fill(background);
    QPainter(&composed).drawImage(0, 0, picture);
    return composed;
}

// Every sharp picture asked for so far made and handed over.
inline void AllRequestsAnswered() {
    ASSERT_TRUE(PictureWorkers().waitForDone(kPatientWaitMs));
    QCoreApplication::processEvents();
}

} // namespace murivista::test
