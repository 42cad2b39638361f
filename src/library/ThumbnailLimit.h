#pragma once

namespace murivista {

class Program;

inline constexpr int kMaxLoadedThumbnails = 400;

// Switches thumbnails off, with the message, while the library holds more
// pictures than the tree can show thumbnails for.
void CheckThumbnailLimit(Program& program);

} // namespace murivista
