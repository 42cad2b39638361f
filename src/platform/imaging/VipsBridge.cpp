#include "platform/imaging/VipsBridge.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/PictureWorkers.h"
#include "platform/imaging/VipsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <glib.h>
#include <gmodule.h>
#include <mutex>
#include <vips/vector.h>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace murivista {

namespace {

// Scientific, slide and document loaders have no business with wallpapers;
// keeping them out narrows what a hostile file can reach.
void BlockLoaders() {
    for (const char* loader :
         {"VipsForeignLoadMat", "VipsForeignLoadFits", "VipsForeignLoadOpenslide",
          "VipsForeignLoadAnalyze", "VipsForeignLoadCsv", "VipsForeignLoadMatrix",
          "VipsForeignLoadPdf", "VipsForeignLoadRaw"}) {
        vips_operation_block_set(loader, TRUE);
    }
}

#ifdef Q_OS_LINUX
// libvips loads its optional modules (HEIF, JPEG XL, ImageMagick, PDF,
// slides) when it starts, from $VIPSHOME/lib; they pull in a hundred
// libraries most pictures never need. Started with VIPSHOME naming a prefix
// that holds none (only root could create it), it loads none, and
// EnsureVipsModules loads them from beside libvips when a picture needs one.
int StartWithoutModules() {
    const QByteArray earlier = qgetenv("VIPSHOME");
    if (earlier == kNoModulesHome) {
        // Set so for the run (KeepVipsModulesForLater): the environment is not
        // touched here, on a thread beside others.
        return VIPS_INIT("murivista");
    }
    // Where it was not (tests and tools): set for the start only.
    qputenv("VIPSHOME", kNoModulesHome);
    const int result = VIPS_INIT("murivista");
    if (earlier.isNull()) {
        qunsetenv("VIPSHOME");
    } else {
        qputenv("VIPSHOME", earlier);
    }
    return result;
}

QString ModuleDirectory() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<const void*>(&vips_init), &library) == 0 ||
        library.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QString::fromLocal8Bit(library.dli_fname))
        .dir()
        .filePath(
            QStringLiteral("vips-modules-%1.%2").arg(VIPS_MAJOR_VERSION).arg(VIPS_MINOR_VERSION));
}

void LoadModules() {
    const QDir directory(ModuleDirectory());
    for (const QString& name : directory.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        GModule* module = g_module_open(QFile::encodeName(directory.filePath(name)).constData(),
                                        G_MODULE_BIND_LAZY);
        if (module != nullptr) {
            g_module_make_resident(module);
        }
    }
}
#else
int StartWithoutModules() {
    return VIPS_INIT("murivista");
}

void LoadModules() {}
#endif

std::atomic<bool> vipsStarted{false};

} // namespace

void EnsureVips() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (StartWithoutModules() != 0) {
            vips_error_exit("cannot start libvips");
        }
        // Damaged files are reported through the errors thrown; the warnings
        // libvips prints on the way say nothing more.
        g_log_set_handler(
            "VIPS", G_LOG_LEVEL_WARNING,
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        BlockLoaders();
        PictureWorkers(); // kept from the start, also for Qt's own image work
        // Pictures are opened once each; caching decoded operations only costs memory.
        vips_cache_set_max(0);
        // One worker per computation. With several, libvips 8.14's thread
        // pool can report success when the last tile failed (a worker that
        // finds no work left ends the run before the one still reading the
        // damaged end of a file), leaving those rows unwritten, and can abort
        // the process on an assertion when a computation fails. A single
        // worker finishes each tile before it asks for the next. Decoding is
        // sequential anyway: measured no slower.
        vips_concurrency_set(1);
        vips_cache_set_max_mem(0);
        vips_cache_set_max_files(0);
        // No run-time compiled vector code: liborc 0.4.33 frees compiled
        // programs without a lock, and pictures decoded on several threads
        // at once crash it now and then. The plain C paths are as exact.
        vips_vector_set_enabled(FALSE);
        vipsStarted = true;
    });
}

void EnsureVipsModules() {
    EnsureVips();
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        LoadModules();
        BlockLoaders(); // the modules' loaders exist only now
    });
}

namespace {

vips::VImage AsSrgb8(vips::VImage image) {
    const bool grey = image.interpretation() == VIPS_INTERPRETATION_B_W ||
                      image.interpretation() == VIPS_INTERPRETATION_GREY16;
    if (!grey || image.bands() > 2) {
        image = image.colourspace(VIPS_INTERPRETATION_sRGB);
    } else if (image.format() != VIPS_FORMAT_UCHAR) {
        image = image.colourspace(VIPS_INTERPRETATION_B_W);
    }
    if (image.format() != VIPS_FORMAT_UCHAR) {
        image = image.cast(VIPS_FORMAT_UCHAR);
    }
    // Grey with alpha: spread to RGBA, Qt has no grey-alpha format.
    if (image.bands() == 2) {
        vips::VImage grey1 = image.extract_band(0);
        image = vips::VImage::bandjoin({grey1, grey1, grey1, image.extract_band(1)});
        image = image.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    }
    if (image.bands() > 4) {
        image = image.extract_band(0, vips::VImage::option()->set("n", 4));
    }
    return image;
}

std::atomic<ProgramPriorityRunner> programPriority{nullptr};

void Compute(const std::function<void()>& work) {
    if (const ProgramPriorityRunner run = programPriority) {
        run(work);
    } else {
        work();
    }
}

} // namespace

void SetProgramPriorityRunner(ProgramPriorityRunner run) {
    programPriority = run;
}

QImage ToQImage(const vips::VImage& source) {
    vips::VImage image = AsSrgb8(source);
    const int bands = image.bands();
    const QImage::Format qtFormat = bands == 1   ? QImage::Format_Grayscale8
                                    : bands == 3 ? QImage::Format_RGB888
                                                 : QImage::Format_RGBA8888;
    size_t size = 0;
    void* pixels = nullptr;
    Compute([&] { pixels = image.write_to_memory(&size); });
    QImage wrapped(static_cast<const uchar*>(pixels), image.width(), image.height(),
                   qsizetype(image.width()) * bands, qtFormat, g_free, pixels);
    return wrapped;
}

QImage ToQImage32(const vips::VImage& source) {
    vips::VImage image = AsSrgb8(source);
    if (image.bands() == 1) {
        image = vips::VImage::bandjoin({image, image, image});
    }
    const bool alpha = image.bands() == 4;
    if (!alpha) {
        image = image.bandjoin_const({255});
    }
    QImage pixels(image.width(), image.height(),
                  alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (pixels.isNull()) {
        vips_error("murivista", "out of memory");
        throw vips::VError();
    }
    AdviseLargePages(pixels.bits(), size_t(pixels.sizeInBytes()));
    // What vips_image_write_to_memory does, into the QImage's rows (32-bit
    // rows have no padding).
    VipsImage* rows =
        vips_image_new_from_memory(pixels.bits(), size_t(pixels.sizeInBytes()), image.width(),
                                   image.height(), 4, VIPS_FORMAT_UCHAR);
    if (rows == nullptr) {
        throw vips::VError();
    }
    int failed = 0;
    Compute([&] { failed = vips_image_write(image.get_image(), rows); });
    g_object_unref(rows);
    if (failed != 0) {
        throw vips::VError();
    }
    return pixels;
}

vips::VImage ToVImage(const QImage& picture) {
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bands = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(rows.width()) * bands;
    QByteArray packed(rowBytes * rows.height(), Qt::Uninitialized);
    for (int y = 0; y < rows.height(); ++y) {
        memcpy(packed.data() + y * rowBytes, rows.constScanLine(y), size_t(rowBytes));
    }
    VipsImage* copy =
        vips_image_new_from_memory_copy(packed.constData(), size_t(packed.size()), rows.width(),
                                        rows.height(), bands, VIPS_FORMAT_UCHAR);
    if (copy == nullptr) {
        throw vips::VError();
    }
    return vips::VImage(copy).copy(
        vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

void ForgetThreadBuffers() {
    // Before libvips is started there is nothing to forget, and asking crashes.
    if (vipsStarted) {
        vips_thread_shutdown();
    }
}

QString TakeVipsError(const vips::VError& error) {
    vips_error_clear();
    const QString text = QString::fromUtf8(error.what()).trimmed();
    return text.isEmpty() ? QCoreApplication::translate("VipsBridge", "the file is damaged") : text;
}

} // namespace murivista
