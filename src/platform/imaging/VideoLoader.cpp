// ProbeVideo, DecodeVideoFrame and VideoReader for the program: FFmpeg and
// the libraries it pulls in are loaded with the video module the first time
// a file needs them, not at every start.
#include "platform/ProgramModules.h"
#include "platform/imaging/VideoModule.h"

namespace murivista {

namespace {

const VideoModuleFunctions* Module() {
    static const VideoModuleFunctions* const functions = [] {
        const auto entry =
            reinterpret_cast<VideoModuleEntry>(ModuleEntry("video", kVideoModuleEntry));
        return entry ? entry() : nullptr;
    }();
    return functions;
}

} // namespace

std::optional<VideoSummary> ProbeVideo(const QString& path) {
    const VideoModuleFunctions* module = Module();
    return module ? module->probe(path) : std::nullopt;
}

QImage DecodeVideoFrame(const QString& path, int frame) {
    const VideoModuleFunctions* module = Module();
    return module ? module->decodeFrame(path, frame) : QImage();
}

std::unique_ptr<VideoReader> VideoReader::Open(const QString& path, const KeepGoing& keepGoing) {
    const VideoModuleFunctions* module = Module();
    return std::unique_ptr<VideoReader>(module ? module->openReader(path, keepGoing) : nullptr);
}

} // namespace murivista
