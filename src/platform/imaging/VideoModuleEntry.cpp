// The entry point of the video module; the rest of the module is
// VideoFrames.cpp.
#include "platform/imaging/VideoModule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const murivista::VideoModuleFunctions* murivista_video_functions() {
    static const murivista::VideoModuleFunctions functions{&murivista::ProbeVideo,
                                                           &murivista::DecodeVideoFrame};
    return &functions;
}
