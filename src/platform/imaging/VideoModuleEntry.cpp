// The entry point of the video module; the rest of the module is
// VideoFrames.cpp.
#include "platform/imaging/VideoModule.h"

#include <QtGlobal>

namespace murivista {
namespace {

// Puts VideoFrameReader behind the virtual VideoReader interface, so that the program can step
// through frames without linking to FFmpeg.
class ModuleVideoReader final : public VideoReader {
public:
    explicit ModuleVideoReader(std::unique_ptr<VideoFrameReader> reader)
        : reader_(std::move(reader)) {}
    int FrameCount() const override { return reader_->FrameCount(); }
    QImage Frame(int frame, const KeepGoing& keepGoing) override {
        return reader_->Frame(frame, keepGoing);
    }

private:
    // Not null: OpenReader wraps only a reader that did open, so the calls above go unchecked.
    std::unique_ptr<VideoFrameReader> reader_;
};

VideoReader* OpenReader(const QString& path, const VideoReader::KeepGoing& keepGoing) {
    std::unique_ptr<VideoFrameReader> reader = VideoFrameReader::Open(path, keepGoing);
    return reader ? new ModuleVideoReader(std::move(reader)) : nullptr;
}

} // namespace
} // namespace murivista

// C linkage keeps the exported name unmangled; it must stay equal to kVideoModuleEntry.
extern "C" Q_DECL_EXPORT const murivista::VideoModuleFunctions* murivista_video_functions() {
    // Static, so the returned pointer outlives the call; the order must match the fields of
    // VideoModuleFunctions.
    static const murivista::VideoModuleFunctions functions{
        &murivista::ProbeVideo, &murivista::DecodeVideoFrame, &murivista::OpenReader};
    return &functions;
}
