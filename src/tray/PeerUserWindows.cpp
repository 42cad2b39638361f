#include "tray/PeerUser.h"

namespace murivista {

// Named pipes are the user's own: Qt's server admits no other user.
std::optional<quint32> PeerUserOf(qintptr) {
    return std::nullopt;
}

std::optional<quint32> OwnUser() {
    return std::nullopt;
}

} // namespace murivista
