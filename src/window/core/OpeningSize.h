#pragma once

#include <QSize>

namespace murivista {

// The library window's size when it opens on a screen whose free area is
// `available`: a good share of it, so that the tree shows many rows and the
// large view a fair picture, but never below `smallest` (the designed size)
// nor beyond the free area.
QSize OpeningSize(QSize available, QSize smallest);

} // namespace murivista
