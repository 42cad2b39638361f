#include "platform/imaging/VipsLoader.h"

#include "platform/ProgramModules.h"
#include "platform/WorkerThread.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/VipsModule.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdio>

namespace murivista {

namespace {

// The module once it has started; null before.
std::atomic<const VipsModuleFunctions*> started{nullptr};

const VipsModuleFunctions* Module() {
    static const VipsModuleFunctions* const functions = [] {
        const auto entry = reinterpret_cast<VipsModuleEntry>(ModuleEntry("vips", kVipsModuleEntry));
        if (entry == nullptr) {
            std::fputs("murivista: the imaging module cannot be loaded; pictures cannot be read\n",
                       stderr);
            return static_cast<const VipsModuleFunctions*>(nullptr);
        }
        const VipsModuleFunctions* module = entry();
        module->useProgramPriority(&WorkerThread::AtProgramPriority);
        WorkerThread::AtProgramPriority(module->start);
        started = module;
        return module;
    }();
    return functions;
}

const VipsModuleFunctions& ModuleOrUnreadable(const QString& path) {
    const VipsModuleFunctions* module = Module();
    if (module == nullptr) {
        throw ImagingError(
            kErrorFileUnreadable,
            QCoreApplication::translate("VipsLoader",
                                        "Cannot read the picture %1: the imaging module is missing")
                .arg(path));
    }
    return *module;
}

} // namespace

void KeepVipsModulesForLater() {
#ifdef Q_OS_LINUX
    // libvips takes the directory of its optional modules from VIPSHOME when
    // it starts; one that holds none keeps them out. Left so for the run:
    // libvips reads it on whichever thread starts it, and writes it only
    // when it is not set.
    qputenv("VIPSHOME", kNoModulesHome);
#endif
}

bool VipsStarted() {
    return started != nullptr;
}

bool StartVips() {
    return Module() != nullptr;
}

QByteArray FindVipsLoader(const QString& path) {
    return ModuleOrUnreadable(path).findLoader(path);
}

std::unique_ptr<PendingPicture> OpenPendingPicture(const PendingPicture::Source& source, int page) {
    return std::unique_ptr<PendingPicture>(ModuleOrUnreadable(source.path).open(source, page));
}

QByteArray EncodeWithVips(const QImage& picture, VipsSave kind, const QByteArray& magickFormat,
                          int bitsPerPixel, int quality, QString& error) {
    const VipsModuleFunctions* module = Module();
    if (module == nullptr) {
        error = QCoreApplication::translate("VipsLoader", "the imaging module is missing");
        return {};
    }
    return module->encode(picture, kind, magickFormat, bitsPerPixel, quality, error);
}

void ForgetVipsThreadBuffers() {
    // Before libvips is started there is nothing to forget.
    if (const VipsModuleFunctions* module = started) {
        module->forgetThreadBuffers();
    }
}

} // namespace murivista
