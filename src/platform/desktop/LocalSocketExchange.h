#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace murivista {

// One request and its answer over a UNIX socket, without an event loop.
// The answer is read until `isWhole` accepts it. Nothing when the socket
// cannot be reached, the request cannot be sent, or the whole answer does
// not come before the peer closes or the time is up.
std::optional<QByteArray>
ExchangeOverSocket(const QString& socketPath, const QByteArray& request,
                   const std::function<bool(const QByteArray&)>& isWhole = {},
                   int timeoutMs = 5000);

} // namespace murivista
