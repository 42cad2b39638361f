#include "tray/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace murivista {

namespace {

const QString kLockFileName = QStringLiteral("murivista.lock");
const QString kSocketFileName = QStringLiteral("murivista.socket");
const QByteArray kOpenRequest = "open-library-window\n";
const QByteArray kAcknowledgement = "ok\n";
constexpr int kAnswerTimeoutMs = 5000;
// sun_path holds 108 bytes on Linux, 104 on the BSDs and macOS.
constexpr int kMaxSocketPath = 100;

} // namespace

QString InstanceSocketName(const QString& homePath) {
#ifndef Q_OS_WIN
    const QString inHome = QDir(homePath).filePath(kSocketFileName);
    if (inHome.toLocal8Bit().size() < kMaxSocketPath) {
        return inHome;
    }
#endif
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(homePath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("murivista-") + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(const QString& homePath)
    : homePath_(homePath), lock_(QDir(homePath).filePath(kLockFileName)) {
    // Only a lock whose owner process is gone counts as stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    server_.reset();
    lock_.unlock();
}

SingleInstance::Claim SingleInstance::ClaimHome() {
    if (lock_.tryLock(0)) {
        return Claim::Claimed;
    }
    if (lock_.error() == QLockFile::LockFailedError) {
        return Claim::HeldByAnother;
    }
    error_ = QStringLiteral("cannot create the lock file in %1").arg(homePath_);
    return Claim::Failed;
}

bool SingleInstance::Listen(std::function<void()> onSecondStart) {
    onSecondStart_ = std::move(onSecondStart);
    const QString name = InstanceSocketName(homePath_);
    // We hold the lock, so a socket left there belongs to a crashed agent.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        error_ = server_->errorString();
        return false;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { Answer(socket); });
        }
    });
    return true;
}

void SingleInstance::Answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        return;
    }
    if (socket->readLine() == kOpenRequest) {
        socket->write(kAcknowledgement);
        socket->flush();
        onSecondStart_();
    }
}

bool SingleInstance::AskRunningAgent(const QString& homePath) {
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName(homePath));
    if (!socket.waitForConnected(kAnswerTimeoutMs)) {
        return false;
    }
    socket.write(kOpenRequest);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs)) {
            return false;
        }
    }
    return socket.readLine() == kAcknowledgement;
}

} // namespace murivista
