#pragma once

#include <QtGlobal>
#include <optional>

namespace murivista {

// The user id of the process at the other end of a connected local socket;
// empty where the system does not tell.
std::optional<quint32> PeerUserOf(qintptr socketDescriptor);

// The user id this process runs as; empty where there is none to compare.
std::optional<quint32> OwnUser();

} // namespace murivista
