/*
 * Connects, sends and reads in blocking steps that all draw on one deadline: if connecting takes
 * 2000 of 5000 ms, 3000 are left for the rest.
 */
#include "platform/desktop/LocalSocketExchange.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace murivista {

std::optional<QByteArray> ExchangeOverSocket(const QString& socketPath, const QByteArray& request,
                                             const std::function<bool(const QByteArray&)>& isWhole,
                                             int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return std::nullopt;
    }
    socket.write(request);
    // One wait may send only part of the request, so it repeats until nothing is queued.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) {
            return std::nullopt;
        }
    }
    QByteArray answer;
    for (;;) {
        // Reading comes before the state check, so an answer that arrived just before the peer
        // closed still counts.
        answer += socket.readAll();
        if (isWhole(answer)) {
            return answer;
        }
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired()) {
            return std::nullopt;
        }
        // A peer that closes is seen on the next round.
        socket.waitForReadyRead(int(deadline.remainingTime()));
    }
}

} // namespace murivista
