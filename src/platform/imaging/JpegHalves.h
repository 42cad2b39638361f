#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace murivista {

// A large progressive JPEG spends nearly all its decoding on the entropy
// coding of its scans, one after another. The scans of the brightness and
// those of the colour depend on each other only through the scans of the DC
// coefficients, so two decoders take a stream each (every table, the DC
// scans, and the one or the other's scans) and run side by side; the
// brightness of the one and the colour of the other make the very pixels
// a single decode gives, converted as libjpeg converts them.
//
// The picture at the smallest scale that covers width x height, as
// DecodeJpegCovering makes it. Empty for anything else (a small file, not
// progressive, not three YCbCr components, a layout of markers this does
// not follow, any complaint of a decoder), which the ordinary decode then
// reads and judges.
std::optional<QImage> DecodeJpegInHalves(const QString& path, int width, int height);

} // namespace murivista
