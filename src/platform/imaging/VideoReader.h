#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace murivista {

// A video kept open for stepping through its frames, as VideoFrameReader
// (VideoFrames.h) reads it, reached through the video module: FFmpeg is
// loaded the first time one is opened.
class VideoReader {
public:
    // Asked now and then during long work; false gives it up.
    using KeepGoing = std::function<bool()>;

    // Nothing when the file holds no video FFmpeg reads, when `keepGoing`
    // gave up, or without the video module.
    static std::unique_ptr<VideoReader> Open(const QString& path, const KeepGoing& keepGoing);
    virtual ~VideoReader() = default;

    virtual int FrameCount() const = 0;
    // Frame `frame` (1-based) as RGB; null when it cannot be decoded or
    // `keepGoing` gave up.
    virtual QImage Frame(int frame, const KeepGoing& keepGoing) = 0;
};

} // namespace murivista
