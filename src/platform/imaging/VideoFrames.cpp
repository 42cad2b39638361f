#include "platform/imaging/VideoFrames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace murivista {

namespace {

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// Pictures bigger than this are refused rather than allocated.
constexpr qint64 kMaxVideoPixels = qint64(1) << 26;

struct OpenVideo {
    FormatPtr format;
    int stream = -1;
};

std::optional<OpenVideo> Open(const QString& path) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* raw = nullptr;
    const QByteArray name = path.toLocal8Bit();
    if (avformat_open_input(&raw, name.constData(), nullptr, nullptr) < 0) {
        return std::nullopt;
    }
    OpenVideo video{FormatPtr(raw), -1};
    if (avformat_find_stream_info(raw, nullptr) < 0) {
        return std::nullopt;
    }
    video.stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video.stream < 0) {
        return std::nullopt;
    }
    const AVCodecParameters* codec = raw->streams[video.stream]->codecpar;
    if (codec->width <= 0 || codec->height <= 0 ||
        qint64(codec->width) * codec->height > kMaxVideoPixels) {
        return std::nullopt;
    }
    return video;
}

CodecPtr OpenDecoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        return nullptr;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return context;
}

// libswscale writes whole SIMD blocks, past the end of a row and of the
// last row, so it converts into a frame buffer of FFmpeg's own making, with
// the alignment and slack that needs; the rows are then copied out.
QImage ToRgb(const AVFrame* frame) {
    if (frame->width <= 0 || frame->height <= 0) {
        return {};
    }
    FramePtr converted(av_frame_alloc());
    if (!converted) {
        return {};
    }
    converted->width = frame->width;
    converted->height = frame->height;
    converted->format = AV_PIX_FMT_RGB24;
    QImage rgb(frame->width, frame->height, QImage::Format_RGB888);
    if (rgb.isNull() || av_frame_get_buffer(converted.get(), 0) < 0) {
        return {};
    }
    SwsContext* scale = sws_getContext(
        frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
        frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scale == nullptr) {
        return {};
    }
    const int rows = sws_scale(scale, frame->data, frame->linesize, 0, frame->height,
                               converted->data, converted->linesize);
    sws_freeContext(scale);
    if (rows != frame->height) {
        return {};
    }
    const size_t rowBytes = size_t(frame->width) * 3;
    for (int y = 0; y < frame->height; ++y) {
        memcpy(rgb.scanLine(y), converted->data[0] + qsizetype(y) * converted->linesize[0],
               rowBytes);
    }
    return rgb;
}

// Decodes every frame up to `frame`, counting them as the decoder gives them.
QImage DecodeCountedFrame(const QString& path, int frame) {
    std::optional<OpenVideo> video = Open(path);
    if (!video || frame < 1) {
        return {};
    }
    CodecPtr decoder = OpenDecoder(video->format->streams[video->stream]);
    if (!decoder) {
        return {};
    }
    PacketPtr packet(av_packet_alloc());
    FramePtr decoded(av_frame_alloc());
    int seen = 0;
    auto drain = [&]() -> QImage {
        while (avcodec_receive_frame(decoder.get(), decoded.get()) >= 0) {
            if (++seen == frame) {
                return ToRgb(decoded.get());
            }
            av_frame_unref(decoded.get());
        }
        return {};
    };
    while (av_read_frame(video->format.get(), packet.get()) >= 0) {
        if (packet->stream_index == video->stream && packet->size > 0) {
            avcodec_send_packet(decoder.get(), packet.get());
            QImage image = drain();
            if (!image.isNull()) {
                return image;
            }
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    return drain();
}

} // namespace

std::optional<VideoSummary> ProbeVideo(const QString& path) {
    std::optional<OpenVideo> video = Open(path);
    if (!video) {
        return std::nullopt;
    }
    const AVCodecParameters* codec = video->format->streams[video->stream]->codecpar;
    VideoSummary summary;
    summary.width = codec->width;
    summary.height = codec->height;
    summary.avi = qstrcmp(video->format->iformat->name, "avi") == 0;
    PacketPtr packet(av_packet_alloc());
    while (av_read_frame(video->format.get(), packet.get()) >= 0) {
        // Empty packets stand for dropped frames and decode to nothing.
        if (packet->stream_index == video->stream && packet->size > 0) {
            ++summary.frames;
        }
        av_packet_unref(packet.get());
    }
    if (summary.frames == 0) {
        return std::nullopt;
    }
    return summary;
}

namespace {

// Packets between two questions whether to keep going.
constexpr int kPacketsPerAsk = 64;
// Frames this near the start are decoded from it, without an index.
constexpr int kFramesCountedFromStart = 64;
// How many key frames further back a frame is looked for before the frames
// are counted from the start.
constexpr int kEarlierKeyFrames = 2;

qint64 PacketTime(const AVPacket* packet) {
    return packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
}

} // namespace

QImage DecodeVideoFrame(const QString& path, int frame) {
    if (frame <= kFramesCountedFromStart) {
        return DecodeCountedFrame(path, frame);
    }
    const auto always = [] { return true; };
    const std::unique_ptr<VideoFrameReader> reader = VideoFrameReader::Open(path, always);
    return reader ? reader->Frame(frame, always) : QImage();
}

struct VideoFrameReader::State {
    QString path;
    OpenVideo video;
    CodecPtr decoder;
    PacketPtr packet{av_packet_alloc()};
    FramePtr decoded{av_frame_alloc()};
    std::vector<qint64> frameTimes; // in the order frames are shown
    std::vector<qint64> keyTimes;   // ascending
    // Without a usable time for every frame, frames are counted from the
    // start.
    bool counted = false;
    // What the decoder's times are ahead of the packets': some containers
    // give decoding times, which the decoder shifts by its delay.
    qint64 shift = 0;
    // The decoder's place: the time of the last frame it gave, while it
    // can go on from there.
    std::optional<qint64> lastTime;
};

VideoFrameReader::VideoFrameReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoFrameReader::~VideoFrameReader() = default;

std::unique_ptr<VideoFrameReader> VideoFrameReader::Open(const QString& path,
                                                         const KeepGoing& keepGoing) {
    auto state = std::make_unique<State>();
    state->path = path;
    // The file-level helper, not this function.
    std::optional<OpenVideo> video = murivista::Open(path);
    if (!video || !state->packet || !state->decoded) {
        return nullptr;
    }
    state->video = std::move(*video);
    AVFormatContext* format = state->video.format.get();
    const int stream = state->video.stream;
    state->decoder = OpenDecoder(format->streams[stream]);
    if (!state->decoder) {
        return nullptr;
    }
    AVPacket* packet = state->packet.get();
    for (int read = 1; av_read_frame(format, packet) >= 0; ++read) {
        if (packet->stream_index == stream && packet->size > 0) {
            const qint64 time = PacketTime(packet);
            state->counted = state->counted || time == AV_NOPTS_VALUE;
            state->frameTimes.push_back(time);
            if ((packet->flags & AV_PKT_FLAG_KEY) != 0 && time != AV_NOPTS_VALUE) {
                state->keyTimes.push_back(time);
            }
        }
        av_packet_unref(packet);
        if (read % kPacketsPerAsk == 0 && !keepGoing()) {
            return nullptr;
        }
    }
    if (state->frameTimes.empty()) {
        return nullptr;
    }
    std::sort(state->frameTimes.begin(), state->frameTimes.end());
    std::sort(state->keyTimes.begin(), state->keyTimes.end());
    const bool repeated = std::adjacent_find(state->frameTimes.begin(), state->frameTimes.end()) !=
                          state->frameTimes.end();
    state->counted = state->counted || repeated || state->keyTimes.empty() ||
                     state->keyTimes.front() > state->frameTimes.front();
    auto reader = std::unique_ptr<VideoFrameReader>(new VideoFrameReader(std::move(state)));
    reader->LearnShift();
    return reader;
}

// The first frame shown has the first time of all; where the decoder gives
// it another, every frame's time is off by as much.
void VideoFrameReader::LearnShift() {
    State& state = *state_;
    if (state.counted) {
        return;
    }
    const qint64 first = state.frameTimes.front();
    state.counted = !SeekTo(first) || !DecodeUntil(
                                          first, [] { return true; }, true);
    if (!state.counted) {
        state.shift = *state.lastTime - first;
    }
    state.lastTime.reset();
}

bool VideoFrameReader::SeekTo(qint64 keyTime) {
    State& state = *state_;
    state.lastTime.reset();
    if (av_seek_frame(state.video.format.get(), state.video.stream, keyTime, AVSEEK_FLAG_BACKWARD) <
        0) {
        return false;
    }
    avcodec_flush_buffers(state.decoder.get());
    return true;
}

int VideoFrameReader::FrameCount() const {
    return static_cast<int>(state_->frameTimes.size());
}

QImage VideoFrameReader::Frame(int frame, const KeepGoing& keepGoing) {
    State& state = *state_;
    if (frame < 1 || frame > FrameCount()) {
        return {};
    }
    if (state.counted) {
        return DecodeCountedFrame(state.path, frame);
    }
    const qint64 time = state.frameTimes[std::size_t(frame - 1)];
    const qint64 shown = time + state.shift;
    // The last key frame at or before the frame wanted.
    auto key = std::prev(std::upper_bound(state.keyTimes.begin(), state.keyTimes.end(), time));
    const bool goOn =
        state.lastTime && *state.lastTime < shown && *state.lastTime >= *key + state.shift;
    for (int tries = 0; tries <= kEarlierKeyFrames; ++tries) {
        if ((tries > 0 || !goOn) && !SeekTo(*key)) {
            break;
        }
        if (std::optional<QImage> image = DecodeUntil(shown, keepGoing, false)) {
            return *image;
        }
        if (!keepGoing()) {
            return {};
        }
        // Frames shown just after a key frame may need the frames before it:
        // start one key frame earlier.
        if (key == state.keyTimes.begin()) {
            break;
        }
        --key;
    }
    state.lastTime.reset();
    return DecodeCountedFrame(state.path, frame);
}

// A frame the decoder gives no time (the last of some files) is taken to
// be the one after the frame before it.
qint64 VideoFrameReader::ShownTime(qint64 decoderTime) const {
    const State& state = *state_;
    if (decoderTime != AV_NOPTS_VALUE || !state.lastTime) {
        return decoderTime;
    }
    const auto next = std::upper_bound(state.frameTimes.begin(), state.frameTimes.end(),
                                       *state.lastTime - state.shift);
    return next == state.frameTimes.end() ? AV_NOPTS_VALUE : *next + state.shift;
}

// Decodes on until the frame shown at `time` comes out (or, with `any`,
// the first frame at all); nothing when none does or `keepGoing` gave up.
std::optional<QImage> VideoFrameReader::DecodeUntil(qint64 time, const KeepGoing& keepGoing,
                                                    bool any) {
    State& state = *state_;
    AVCodecContext* decoder = state.decoder.get();
    AVFrame* decoded = state.decoded.get();
    AVPacket* packet = state.packet.get();
    // Nothing yet: nullopt; passed it: a null picture.
    auto receive = [&]() -> std::optional<QImage> {
        while (avcodec_receive_frame(decoder, decoded) >= 0) {
            const qint64 shown = ShownTime(decoded->best_effort_timestamp);
            state.lastTime = shown;
            if (any || shown == time) {
                QImage image = ToRgb(decoded);
                av_frame_unref(decoded);
                return image;
            }
            av_frame_unref(decoded);
            if (shown > time) {
                return QImage();
            }
        }
        return std::nullopt;
    };
    const auto found = [](const std::optional<QImage>& image) -> std::optional<QImage> {
        return image && !image->isNull() ? image : std::nullopt;
    };
    for (int read = 1; av_read_frame(state.video.format.get(), packet) >= 0; ++read) {
        if (packet->stream_index == state.video.stream && packet->size > 0) {
            avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
            if (std::optional<QImage> image = receive()) {
                return found(image);
            }
        } else {
            av_packet_unref(packet);
        }
        if (read % kPacketsPerAsk == 0 && !keepGoing()) {
            state.lastTime.reset();
            return std::nullopt;
        }
    }
    // The end of the file: the decoder gives what it still holds, and must
    // be started afresh after that.
    avcodec_send_packet(decoder, nullptr);
    const std::optional<QImage> image = receive();
    state.lastTime.reset();
    return found(image);
}

} // namespace murivista
