#pragma once

#include <QString>

namespace murivista {

// The frame a frame box's text stands for: its number held to 1 to
// `frameCount`; `current` when the box holds no number at all.
int FrameFromBox(const QString& text, int current, int frameCount);

} // namespace murivista
