#pragma once

#include "platform/imaging/PendingPicture.h"
#include "platform/imaging/VipsEncoder.h"

namespace murivista {

// libvips and the decoders on it live in the imaging module: it and the
// eighty libraries it brings are loaded the first time a picture needs them,
// not at every start (a start with the wallpaper kept from the last run
// needs none of them).

// Tells libvips by way of the environment not to load its optional modules
// when it starts (they are loaded when a picture needs one), so that the
// start, on whichever thread it comes, only reads the environment. To be
// called before any thread starts.
void KeepVipsModulesForLater();

// Loads the module and starts libvips, once; false when the module cannot
// be loaded (then no picture libvips reads can be opened).
bool StartVips();

// Whether libvips has been loaded and started.
bool VipsStarted();

// The loader libvips picks for `path` by content; empty when none.
QByteArray FindVipsLoader(const QString& path);

// Opens page `page` (1-based, within the file's pages) of a file libvips
// reads. Throws ImagingError(kErrorFileUnreadable).
std::unique_ptr<PendingPicture> OpenPendingPicture(const PendingPicture::Source& source, int page);

// `picture` as a file of kind `kind` (see EncodePicture); empty, with the
// reason in `error`, when libvips fails or the module is missing.
QByteArray EncodeWithVips(const QImage& picture, VipsSave kind, const QByteArray& magickFormat,
                          int bitsPerPixel, int quality, QString& error);

// libvips keeps buffers for each thread that has used it until told; a
// thread of the program's own tells it when it is done with a picture.
void ForgetVipsThreadBuffers();

} // namespace murivista
