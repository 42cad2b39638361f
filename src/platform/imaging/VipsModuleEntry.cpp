// The entry point of the imaging module; the rest of the module is
// VipsBridge.cpp, VipsPendingPicture.cpp and VipsEncoder.cpp.
#include "platform/imaging/VipsBridge.h"
#include "platform/imaging/VipsModule.h"
#include "platform/imaging/VipsPendingPicture.h"

#include <QtGlobal>

namespace murivista {
namespace {

QByteArray FindLoader(const QString& path) {
    // Has to come before the search: a format read by an optional module has no loader to find
    // until that module is loaded.
    EnsureVipsModules();
    const char* loader = vips_foreign_find_load(path.toLocal8Bit().constData());
    // A search that finds nothing leaves its message in libvips' error buffer, where it would turn
    // up in the text of a later, unrelated failure.
    vips_error_clear();
    return loader ? QByteArray(loader) : QByteArray();
}

// The raw pointer passes to the caller; OpenPendingPicture puts it in a unique_ptr at once.
PendingPicture* Open(const PendingPicture::Source& source, int page) {
    return new VipsPendingPicture(source, page);
}

} // namespace
} // namespace murivista

extern "C" Q_DECL_EXPORT const murivista::VipsModuleFunctions* murivista_vips_functions() {
    // Filled by position, so the order must follow the fields of VipsModuleFunctions. Static, as
    // the program keeps the pointer after this returns.
    static const murivista::VipsModuleFunctions functions{&murivista::EnsureVips,
                                                          &murivista::FindLoader,
                                                          &murivista::Open,
                                                          &murivista::EncodePicture,
                                                          &murivista::ForgetThreadBuffers,
                                                          &murivista::SetProgramPriorityRunner};
    return &functions;
}
