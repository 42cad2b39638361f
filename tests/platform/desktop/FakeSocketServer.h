#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace murivista::test {

// A UNIX socket server on a thread of its own: each connection's request is
// read until `isWhole` accepts it, recorded, and answered with what
// `answer` returns; then the connection is closed.
class FakeSocketServer {
public:
    using Answer = std::function<QByteArray(const QByteArray& request)>;
    using IsWhole = std::function<bool(const QByteArray& request)>;

    FakeSocketServer(QString path, Answer answer, IsWhole isWhole);
    ~FakeSocketServer();

    bool Listening() const { return listener_ >= 0; }
    std::vector<QByteArray> Requests() const;

private:
    void Serve();
    void Handle(int connection);

    QString path_;
    Answer answer_;
    IsWhole isWhole_;
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<QByteArray> requests_;
    std::thread thread_;
};

} // namespace murivista::test
