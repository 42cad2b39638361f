#pragma once

#include "platform/imaging/VideoFrames.h"
#include "platform/imaging/VideoReader.h"

namespace murivista {

// What the video module (FFmpeg, loaded when a file turns out to be a
// video) offers through its one entry point.
struct VideoModuleFunctions {
    std::optional<VideoSummary> (*probe)(const QString& path);
    QImage (*decodeFrame)(const QString& path, int frame);
    // Null when the video cannot be opened; the caller owns the reader.
    VideoReader* (*openReader)(const QString& path, const VideoReader::KeepGoing& keepGoing);
};

inline constexpr char kVideoModuleEntry[] = "murivista_video_functions";
using VideoModuleEntry = const VideoModuleFunctions* (*)();

} // namespace murivista
