#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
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

// Frame `frame` (1-based) of the first video stream as RGB, in the order
// frames are shown; null when the file or the frame cannot be decoded.
// Frames beyond the first few are reached by seeking to a key frame.
QImage DecodeVideoFrame(const QString& path, int frame);

// A video kept open for stepping through its frames. One pass over its
// packets indexes their times and key frames, so that a frame is reached by
// seeking to the key frame before it rather than by decoding all frames
// before it, and the next frame by decoding on. Frames are numbered as
// DecodeVideoFrame numbers them.
class VideoFrameReader {
public:
    // Asked now and then during long work; false gives it up.
    using KeepGoing = std::function<bool()>;

    // Nothing when FFmpeg cannot open the file or finds no video in it, or
    // when `keepGoing` gave up.
    static std::unique_ptr<VideoFrameReader> Open(const QString& path, const KeepGoing& keepGoing);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader&) = delete;
    VideoFrameReader& operator=(const VideoFrameReader&) = delete;

    int FrameCount() const;
    // Frame `frame` (1-based) as RGB; null when it cannot be decoded or
    // `keepGoing` gave up.
    QImage Frame(int frame, const KeepGoing& keepGoing);

private:
    struct State;
    explicit VideoFrameReader(std::unique_ptr<State> state);
    void LearnShift();
    bool SeekTo(qint64 keyTime);
    qint64 ShownTime(qint64 decoderTime) const;
    std::optional<QImage> DecodeUntil(qint64 time, const KeepGoing& keepGoing, bool any);

    std::unique_ptr<State> state_;
};

} // namespace murivista
