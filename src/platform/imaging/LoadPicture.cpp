#include "platform/imaging/LoadPicture.h"

#include <QImageReader>

namespace murivista {

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Reading goes by content, so a picture under the wrong extension still opens.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace murivista
