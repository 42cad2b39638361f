#include "platform/imaging/VideoFrames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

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

QImage DecodeVideoFrame(const QString& path, int frame) {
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

} // namespace murivista
