/*
 * Reads the two user ids for a same-user check: the peer's from SO_PEERCRED, empty when getsockopt
 * fails, and this process's effective id.
 */
#include "tray/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

namespace murivista {

std::optional<quint32> PeerUserOf(qintptr socketDescriptor) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length) != 0) {
        return std::nullopt;
    }
    return credentials.uid;
}

std::optional<quint32> OwnUser() {
    return ::geteuid();
}

} // namespace murivista
