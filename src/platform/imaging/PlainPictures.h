#pragma once

#include "platform/imaging/PendingPicture.h"

namespace murivista {

// The commonest wallpapers read without libvips, so that a start on one
// does not wait for libvips to load, with the very pixels libvips' path
// gives: an 8-bit RGB or RGBA PNG decoded whole (see WholeScaling.h) by
// DecodePlainPng, or Qt's PNG decoder (the same libpng as libvips') where
// that declines, and a JPEG resized through DecodeJpegCovering (which
// libvips' path uses too). Whatever these do not read (a whole JPEG at its
// own size, a file they refuse) goes to libvips, which has the last word
// on what a damaged file holds.
// Null for any file of another kind (`code`, from its signature).
std::unique_ptr<PendingPicture> OpenPlainPicture(qint16 code, const QString& path,
                                                 const QByteArray& head);

} // namespace murivista
