#pragma once

#include <QString>

namespace murivista {

// A directory of this user's own for the agent's lock and socket, where no
// other user can place or reach anything.
struct RuntimeDirectory {
    QString path;  // empty when there is none
    QString error; // why, when there is none
};

// `xdgRuntimeDir` (XDG_RUNTIME_DIR) when it is a directory of this user's
// that no one else may enter; otherwise "murivista-UID" in `tempRoot`, made
// with mode 0700 when missing and refused unless it is a directory of this
// user's that no one else may enter. Symbolic links are not followed.
RuntimeDirectory ChooseRuntimeDirectory(const QString& xdgRuntimeDir, const QString& tempRoot);

// The same from this process's environment.
RuntimeDirectory RuntimeDirectoryFromEnvironment();

// Whether `path` is a directory of this user's that no one else may enter.
bool IsPrivateDirectory(const QString& path);

} // namespace murivista
