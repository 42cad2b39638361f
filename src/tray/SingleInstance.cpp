#include "tray/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

namespace murivista {

namespace {

const QString kLockFileName = QStringLiteral("murivista.lock");
const QString kSocketFileName = QStringLiteral("murivista.socket");
const QByteArray kAcceptedLine = "ok\n";
const QByteArray kBusyLine = "busy\n";
constexpr int kAnswerTimeoutMs = 5000;
// sun_path holds 108 bytes on Linux, 104 on the BSDs and macOS.
constexpr int kMaxSocketPath = 100;

struct RequestLine {
    AgentRequest request;
    QByteArray line;
};
const RequestLine kRequestLines[] = {
    {AgentRequest::OpenLibraryWindow, "open-library-window\n"},
    {AgentRequest::ChangeWallpaper, "change-wallpaper\n"},
    {AgentRequest::Quit, "quit\n"},
};

QByteArray LineOf(AgentRequest request) {
    for (const RequestLine& entry : kRequestLines) {
        if (entry.request == request) {
            return entry.line;
        }
    }
    return {};
}

// Why no file can be made in `directory`, in the system's words.
QString WhyNoFileCanBeMade(const QString& directory) {
    QFile probe(QDir(directory).filePath(kLockFileName + QStringLiteral(".probe")));
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.remove();
        return QCoreApplication::translate("SingleInstance", "unknown error");
    }
    return probe.errorString();
}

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
    error_ = QCoreApplication::translate("SingleInstance",
                                         "the lock file %1 could not be created there (%2)")
                 .arg(kLockFileName, WhyNoFileCanBeMade(homePath_));
    return Claim::Failed;
}

bool SingleInstance::Listen(RequestHandler onRequest) {
    onRequest_ = std::move(onRequest);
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
    const QByteArray line = socket->readLine();
    for (const RequestLine& entry : kRequestLines) {
        if (entry.line == line) {
            const AgentAnswer answer = onRequest_(entry.request);
            socket->write(answer == AgentAnswer::Accepted ? kAcceptedLine : kBusyLine);
            socket->flush();
            return;
        }
    }
}

AgentAnswer SingleInstance::AskRunningAgent(const QString& homePath, AgentRequest request) {
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName(homePath));
    if (!socket.waitForConnected(kAnswerTimeoutMs)) {
        return AgentAnswer::NoAnswer;
    }
    socket.write(LineOf(request));
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) {
        return AgentAnswer::NoAnswer;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs)) {
            return AgentAnswer::NoAnswer;
        }
    }
    const QByteArray answer = socket.readLine();
    if (answer == kAcceptedLine) {
        return AgentAnswer::Accepted;
    }
    return answer == kBusyLine ? AgentAnswer::Busy : AgentAnswer::NoAnswer;
}

} // namespace murivista
