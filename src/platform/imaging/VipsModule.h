#pragma once

#include "platform/imaging/PendingPicture.h"
#include "platform/imaging/VipsEncoder.h"

#include <functional>

namespace murivista {

// Runs a computation and waits for it, at the program's own priority.
using ProgramPriorityRunner = void (*)(const std::function<void()>& work);

// What the imaging module (libvips and the decoders on it, loaded on first
// use or beside the start) offers through its one entry point. Every
// function starts libvips when it has not started yet.
struct VipsModuleFunctions {
    void (*start)();
    // The loader libvips picks for a file by content, with its optional
    // modules loaded; empty when none reads it.
    QByteArray (*findLoader)(const QString& path);
    // Throws ImagingError(kErrorFileUnreadable); the caller owns the result.
    PendingPicture* (*open)(const PendingPicture::Source& source, int page);
    QByteArray (*encode)(const QImage& picture, VipsSave kind, const QByteArray& magickFormat,
                         int bitsPerPixel, int quality, QString& error);
    void (*forgetThreadBuffers)();
    // Hands the module the program's way of running a computation at the
    // program's priority (see SetProgramPriorityRunner).
    void (*useProgramPriority)(ProgramPriorityRunner run);
};

inline constexpr char kVipsModuleEntry[] = "murivista_vips_functions";

// VIPSHOME naming a prefix that holds no modules; libvips started with it
// loads none of its optional ones.
inline constexpr char kNoModulesHome[] = "/nonexistent";
using VipsModuleEntry = const VipsModuleFunctions* (*)();

} // namespace murivista
