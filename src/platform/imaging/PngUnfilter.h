#pragma once

#include <QtGlobal>

namespace murivista {

// Undoes a PNG row's filter in place: `row` holds `bytes` bytes of samples,
// `pixelBytes` (3 or 4) a pixel, and `above` the row before, unfiltered
// (zeros for the first). False for a filter type that does not exist.
bool UnfilterPngRow(int filter, uchar* row, const uchar* above, int bytes, int pixelBytes);

} // namespace murivista
