#pragma once

#include "render/ThumbnailCache.h"

#include <QImage>

namespace murivista {

class HomeDirectory;

// The shipped fixed picture `which` drawn at `side` x `side` pixels, shape
// for shape and colour for colour as it is at 32 x 32, for screens of more
// than one device pixel per point, where the shipped 32 x 32 one would be
// drawn enlarged.
QImage DrawnFixedPicture(FixedPicture which, int side);

// DrawnFixedPicture, unless the home has a picture of its own for `which`:
// that is shown as the user made it, and this is null.
QImage SharpFixedPicture(const HomeDirectory& home, FixedPicture which, int side);

// The fixed picture as a screen of `ratio` device pixels per point shows it
// at 32 x 32 points: SharpFixedPicture, marked with that ratio, where it is
// sharper than the stored one, otherwise FixedPictureImage itself.
QImage FixedPictureAt(const HomeDirectory& home, FixedPicture which, qreal ratio);

} // namespace murivista
