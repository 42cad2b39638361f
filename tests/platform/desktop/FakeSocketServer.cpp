/*
 * Serves one connection at a time on a UNIX socket, so requests are recorded in the order they are
 * answered. The constructor binds and listens before it starts the thread, so a client may connect
 * as soon as Listening() is true. The destructor sets a flag that the thread sees between
 * connections, and joins it before the socket goes. The mutex guards the recorded requests, which
 * a test may read while the server runs.
 */
#include "FakeSocketServer.h"

#include <QFile>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace murivista::test {

FakeSocketServer::FakeSocketServer(QString path, Answer answer, IsWhole isWhole)
    : path_(std::move(path)), answer_(std::move(answer)), isWhole_(std::move(isWhole)) {
    const QByteArray name = QFile::encodeName(path_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name as long as sun_path is refused too: the zeroed address must keep one byte for the
    // closing zero.
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        return;
    }
    std::memcpy(address.sun_path, name.constData(), name.size());
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0) {
        if (listener_ >= 0) {
            ::close(listener_);
        }
        listener_ = -1;
        return;
    }
    thread_ = std::thread([this] { Serve(); });
}

FakeSocketServer::~FakeSocketServer() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

std::vector<QByteArray> FakeSocketServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeSocketServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits 50 ms at most, so a stop is noticed without a client to wake the thread.
        if (::poll(&waiting, 1, 50) == 1) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                Handle(connection);
                ::close(connection);
            }
        }
    }
}

void FakeSocketServer::Handle(int connection) {
    QByteArray request;
    char buffer[4096];
    while (!isWhole_(request)) {
        pollfd reading{connection, POLLIN, 0};
        if (::poll(&reading, 1, 5000) != 1) {
            return;
        }
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        request.append(buffer, got);
    }
    {
        // Recorded before the answer goes out: a client that has its reply finds its request in
        // Requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const QByteArray reply = answer_(request);
    (void)!::write(connection, reply.constData(), size_t(reply.size()));
}

} // namespace murivista::test
