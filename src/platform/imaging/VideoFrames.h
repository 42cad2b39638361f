#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace murivista {

struct VideoSummary {
    int width = 0;
    int height = 0;
    int frames = 0; // counted packet by packet, so exact for every container
    bool avi = false;
};

// The first video stream of a file FFmpeg opens; nullopt when there is none.
std::optional<VideoSummary> ProbeVideo(const QString& path);

// Frame `frame` (1-based) of the first video stream as RGB; null when the
// file or the frame cannot be decoded.
QImage DecodeVideoFrame(const QString& path, int frame);

} // namespace murivista
