#pragma once

#include <cstddef>
#include <vector>

namespace murivista {

// One run of bytes to copy, a part of an image's line.
struct RowCopy {
    unsigned char* to;
    const unsigned char* from;
    size_t bytes;
};

// Makes every copy, on a few threads when there are megabytes to copy and
// `together` allows it (no two copies write the same bytes, so their order
// does not matter). Returns when all are made.
void CopyRows(const std::vector<RowCopy>& copies, bool together);

} // namespace murivista
