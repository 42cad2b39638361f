#pragma once

// What the JPEG decoders share (JpegScaledDecoder, JpegHalves): libjpeg's
// error exits and the choice of scale.
#include <QtGlobal>
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs the standard types declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace murivista::jpeg {

// Past this (about 100 MB of pixels) the streaming general path is used.
constexpr qint64 kMaxScaledPixels = qint64(1) << 25;

// Decoded straight into the layout of QImage::Format_RGB32.
constexpr J_COLOR_SPACE kRgb32Layout =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// libjpeg reports errors by calling back; the decode jumps out of it.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX] = {};
};

// Makes `error` the error manager of `info`, failing on warnings too (a
// damaged file is refused, not shown half grey).
void UseErrorExit(jpeg_decompress_struct& info, ErrorExit& error);

// The smallest of the scales 1/8, 1/4, 1/2 and 1/1 whose output is at
// least width x height: the IDCT computes only the pixels that are kept.
// (libjpeg-turbo has fast code for these; the other eighths are slower than
// decoding whole.)
unsigned CoveringDenominator(const jpeg_decompress_struct& info, int width, int height);

} // namespace murivista::jpeg
