/*
 * Keeps one agent per home and carries commands to it from later starts. ClaimHome takes a lock
 * file; the process that gets it can call Listen and serve a local socket, while another process
 * uses AskRunningAgent to send one line there and wait for one line back. Lock and socket names
 * both come from HomeIdentity, so processes with the same home and runtime directory meet. Listen
 * relies on the lock being held, because it removes any socket it finds under that name.
 */
#include "tray/SingleInstance.h"

#include "tray/PeerUser.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>

namespace murivista {

namespace {

constexpr int kConnectTimeoutMs = 5000;
// A change answers once it is done; a large picture on a busy machine takes
// its time.
constexpr int kReplyTimeoutMs = 120000;

struct RequestWord {
    AgentRequest request;
    QByteArray word;
};
// WordOf writes these words to the socket and Answer looks them up at the other end. A new request
// needs a row here, or WordOf gives an empty word for it.
const RequestWord kRequestWords[] = {
    {AgentRequest::OpenLibraryWindow, "open-library-window"},
    {AgentRequest::ChangeWallpaper, "change-wallpaper"},
    {AgentRequest::Quit, "quit"},
    {AgentRequest::PreviousWallpaper, "previous-wallpaper"},
    {AgentRequest::Pause, "pause"},
    {AgentRequest::Resume, "resume"},
    {AgentRequest::SetWallpaper, "set-wallpaper"},
    {AgentRequest::Current, "current"},
};

const QByteArray kAcceptedWord = "ok";
const QByteArray kRefusedWord = "refused";
// What agents before the reasons answered.
const QByteArray kBusyWord = "busy";

// A line is a word and, after a blank, its text percent-encoded, so that
// any path or reason fits on one line.
QByteArray Line(const QByteArray& word, const QString& text) {
    // For set-wallpaper and "/a b.jpg" the line is "set-wallpaper %2Fa%20b.jpg". Line breaks in
    // the text are encoded too, so a reply of several lines still travels as one.
    return text.isEmpty() ? word + '\n' : word + ' ' + text.toUtf8().toPercentEncoding() + '\n';
}

// Undoes Line. The last character is dropped unseen, so the caller must pass a complete line with
// its line break.
std::pair<QByteArray, QString> Split(QByteArray line) {
    line.chop(1);
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0) {
        return {line, {}};
    }
    return {line.left(blank),
            QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(blank + 1)))};
}

QByteArray WordOf(AgentRequest request) {
    for (const RequestWord& entry : kRequestWords) {
        if (entry.request == request) {
            return entry.word;
        }
    }
    return {};
}

bool SameUserAtTheOtherEnd(const QLocalSocket& socket) {
    const std::optional<quint32> own = OwnUser();
    const std::optional<quint32> peer = PeerUserOf(socket.socketDescriptor());
    // An unknown peer is turned away when our own id is known; without an own id there is nothing
    // to compare and the check passes.
    return !own || (peer && *peer == *own);
}

// Why no file can be made in `directory`, in the system's words.
QString WhyNoFileCanBeMade(const QString& directory) {
    QFile probe(QDir(directory).filePath(QStringLiteral("murivista.probe")));
    // QLockFile tells only the kind of failure, so a trial file gets the system's words. NewOnly
    // leaves an existing file of that name untouched.
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.remove();
        return QCoreApplication::translate("SingleInstance", "unknown error");
    }
    return probe.errorString();
}

AgentReply ReplyOf(const QByteArray& line) {
    const auto [word, text] = Split(line);
    if (word == kAcceptedWord) {
        return {AgentAnswer::Accepted, text};
    }
    if (word == kRefusedWord || word == kBusyWord) {
        return {AgentAnswer::Refused, text};
    }
    return {AgentAnswer::Silent, {}};
}

} // namespace

QString HomeIdentity(const QString& homePath) {
    const QString canonical = QFileInfo(homePath).canonicalFilePath();
    // The canonical path makes a link and its target one home. It is empty for a path that does
    // not exist, and then the cleaned path is hashed instead.
    const QString path = canonical.isEmpty() ? QDir::cleanPath(homePath) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString InstanceSocketName(const QString& runtimeDirectory, const QString& homePath) {
    return QDir(runtimeDirectory)
        .filePath(QStringLiteral("murivista-%1.socket").arg(HomeIdentity(homePath)));
}

QString InstanceLockName(const QString& runtimeDirectory, const QString& homePath) {
    return QDir(runtimeDirectory)
        .filePath(QStringLiteral("murivista-%1.lock").arg(HomeIdentity(homePath)));
}

SingleInstance::SingleInstance(const QString& homePath, RuntimeDirectory runtime)
    : homePath_(homePath), runtime_(std::move(runtime)) {
    if (!runtime_.path.isEmpty()) {
        lock_ = std::make_unique<QLockFile>(InstanceLockName(runtime_.path, homePath));
        // Only a lock whose owner process is gone counts as stale.
        lock_->setStaleLockTime(0);
    }
}

SingleInstance::~SingleInstance() {
    // The socket goes before the lock. Otherwise a new agent could take the lock and listen, and
    // closing our server could then remove its socket.
    server_.reset();
    if (lock_) {
        lock_->unlock();
    }
}

SingleInstance::Claim SingleInstance::ClaimHome() {
    if (!lock_) {
        error_ = QCoreApplication::translate("SingleInstance",
                                             "there is no private directory for its lock file (%1)")
                     .arg(runtime_.error);
        return Claim::Failed;
    }
    if (lock_->tryLock(0)) {
        return Claim::Claimed;
    }
    // This error means that another process holds the lock; the others mean that the file could
    // not be made, which is no sign of a running agent.
    if (lock_->error() == QLockFile::LockFailedError) {
        return Claim::HeldByAnother;
    }
    error_ = QCoreApplication::translate("SingleInstance",
                                         "its lock file could not be created in %1 (%2)")
                 .arg(runtime_.path, WhyNoFileCanBeMade(runtime_.path));
    return Claim::Failed;
}

bool SingleInstance::Listen(CommandHandler onCommand) {
    onCommand_ = std::move(onCommand);
    const QString name = InstanceSocketName(runtime_.path, homePath_);
    // We hold the lock, so a socket left there belongs to a crashed agent.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    // Has to be set before listen, which creates the socket with these rights.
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
    // A line may arrive in pieces; the bytes stay buffered until a later readyRead completes it.
    if (!socket->canReadLine()) {
        return;
    }
    if (!SameUserAtTheOtherEnd(*socket)) {
        socket->write(Line(kRefusedWord,
                           QCoreApplication::translate("SingleInstance",
                                                       "this Murivista belongs to another user")));
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    const auto [word, file] = Split(socket->readLine());
    for (const RequestWord& entry : kRequestWords) {
        if (entry.word == word) {
            // The reply may come after the asker gave up and its socket was deleted; the pointer
            // is then null and the reply is dropped.
            const QPointer<QLocalSocket> asker(socket);
            onCommand_({entry.request, file}, [asker](const AgentReply& reply) {
                if (asker) {
                    asker->write(
                        Line(reply.answer == AgentAnswer::Accepted ? kAcceptedWord : kRefusedWord,
                             reply.text));
                    asker->flush();
                }
            });
            return;
        }
    }
}

AgentReply SingleInstance::AskRunningAgent(const QString& homePath, const AgentCommand& command,
                                           const RuntimeDirectory& runtime) {
    if (runtime.path.isEmpty()) {
        return {AgentAnswer::NoAnswer, runtime.error};
    }
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName(runtime.path, homePath));
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return {};
    }
    // Checked before writing, so that the command and its file path do not go to another user's
    // process.
    if (!SameUserAtTheOtherEnd(socket)) {
        return {AgentAnswer::OtherUser, socket.serverName()};
    }
    socket.write(Line(WordOf(command.request), command.file));
    if (!socket.waitForBytesWritten(kConnectTimeoutMs)) {
        // Part of the command may have gone out already, so this is Silent and not NoAnswer.
        return {AgentAnswer::Silent, {}};
    }
    while (!socket.canReadLine()) {
        // The limit holds for each wait, not for the whole reply.
        if (!socket.waitForReadyRead(kReplyTimeoutMs)) {
            return {AgentAnswer::Silent, {}};
        }
    }
    return ReplyOf(socket.readLine());
}

} // namespace murivista
