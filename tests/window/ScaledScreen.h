#pragma once

#include <QtGlobal>

namespace murivista::test {

// Every window of a binary that includes this is on a screen of two device
// pixels per point: set before the binary's one application is made.
inline const bool kScaledScreen = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

} // namespace murivista::test
