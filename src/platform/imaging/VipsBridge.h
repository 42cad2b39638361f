#pragma once

#include "platform/imaging/VipsModule.h"

#include <QImage>
#include <QString>
#include <vips/vips8>

namespace murivista {

// The imaging module's own: libvips and pictures to and from it.

// Starts libvips once per process, without its optional modules, and keeps
// the threads pictures are decoded and resized on (PictureWorkers) for the
// whole run; safe to call from every entry point.
void EnsureVips();

// Also loads libvips' optional modules (HEIF, JPEG XL, ImageMagick), once:
// for pictures libvips' own loaders do not read.
void EnsureVipsModules();

// How ToQImage and ToQImage32 compute images from here on. libvips' pool
// threads serve every later computation, and a thread keeps the priority of
// the one that started it: computed at a low priority, a later change's
// picture could wait on a starved thread.
void SetProgramPriorityRunner(ProgramPriorityRunner run);

// 8-bit sRGB pixels of a libvips image as a QImage: grey, RGB or RGBA.
// Computes the image (decodes it) now.
QImage ToQImage(const vips::VImage& image);

// The same at 32 bits a pixel (RGBA8888, or RGBX8888 without alpha), in a
// buffer the QImage owns: Qt converts such an image in place, with no second
// buffer the size of the picture.
QImage ToQImage32(const vips::VImage& image);

// libvips keeps buffers for each thread that has used it until told; a
// thread of the program's own tells it when it is done with a picture.
void ForgetThreadBuffers();

// A libvips image holding a copy of the picture's pixels (RGB or RGBA).
vips::VImage ToVImage(const QImage& picture);

// The text of the last libvips error, cleared.
QString TakeVipsError(const vips::VError& error);

} // namespace murivista
