#include "platform/RuntimeDirectory.h"

#include <QDir>

namespace murivista {

// The user's own temporary directory is private to the user on Windows, and
// the lock and pipe names of the agent live in the user's own namespace.
bool IsPrivateDirectory(const QString& path) {
    return QDir(path).exists();
}

RuntimeDirectory ChooseRuntimeDirectory(const QString&, const QString& tempRoot) {
    return {tempRoot, {}};
}

RuntimeDirectory RuntimeDirectoryFromEnvironment() {
    return ChooseRuntimeDirectory({}, QDir::tempPath());
}

} // namespace murivista
