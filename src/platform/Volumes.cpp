#include "platform/Volumes.h"

#include "platform/DirectoryListing.h"

#include <QDir>
#include <QStorageInfo>

namespace murivista {

QString SystemVolumes::SystemRoot() const {
    return QDir::rootPath();
}

bool SystemVolumes::IsVolumeRoot(const QString& path) const {
    // In a chroot or a container the root may be a plain directory of a
    // volume mounted elsewhere; to the program it is still the whole disk.
    if (path == SystemRoot()) {
        return true;
    }
    const QStorageInfo volume(path);
    return volume.isValid() && QDir::cleanPath(volume.rootPath()) == path;
}

std::optional<quint64> SystemVolumes::DeviceOf(const QString& path) const {
    return murivista::DeviceOf(path);
}

} // namespace murivista
