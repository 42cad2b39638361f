// Feeds arbitrary bytes, as a file, to GetFileInfo and Load and decodes the
// result: neither may crash, hang or allocate without bound; ImagingError
// is the expected way to fail.
#include "platform/imaging/ImagingControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// The first byte picks the extension, for formats known only by it.
const char* const kExtensions[] = {".bin", ".tga", ".pct", ".mac", ".img",
                                   ".wmf", ".ico", ".pcx", ".avi", ".gif"};

QString WriteInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("input") +
                     QLatin1String(kExtensions[size > 0 ? data[0] % std::size(kExtensions) : 0]));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (size > 1) {
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInput(data, size);
    murivista::ImagingControl control;
    try {
        const murivista::FileInfo& info = control.GetFileInfo(path, 1);
        control.Load(path, info.BitsPerPixel, info.Page, 1);
        if (control.BitmapWidth() <= 4096 && control.BitmapHeight() <= 4096) {
            control.Bitmap();
        }
        control.Size(16, 16, murivista::kSizePlain);
    } catch (const murivista::ImagingError&) {
    }
    return 0;
}
