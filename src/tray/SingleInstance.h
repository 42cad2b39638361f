#pragma once

#include "platform/RuntimeDirectory.h"
#include "tray/AgentRequest.h"

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace murivista {

// One agent per home: a lock file, held while the agent runs, and a local
// socket on which a later start hands its command to the running agent.
// Both live in the user's private runtime directory, named after the home.
class SingleInstance {
public:
    enum class Claim { Claimed, HeldByAnother, Failed };

    explicit SingleInstance(const QString& homePath,
                            RuntimeDirectory runtime = RuntimeDirectoryFromEnvironment());
    ~SingleInstance();

    // Takes the lock; a lock left by a crashed agent is taken over.
    Claim ClaimHome();

    using Replier = std::function<void(const AgentReply&)>;
    using CommandHandler = std::function<void(const AgentCommand&, const Replier&)>;

    // Starts answering later starts of the same user; `onCommand` decides
    // each command and calls the replier once, then or later. It must not
    // run a nested event loop before it returns, which could end the
    // connection it answers on.
    bool Listen(CommandHandler onCommand);
    QString ErrorText() const { return error_; }

    // From a later start: hands `command` to the running agent.
    static AgentReply
    AskRunningAgent(const QString& homePath, const AgentCommand& command,
                    const RuntimeDirectory& runtime = RuntimeDirectoryFromEnvironment());

private:
    void Answer(QLocalSocket* socket);

    QString homePath_;
    RuntimeDirectory runtime_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    CommandHandler onCommand_;
    QString error_;
};

// What tells homes apart in the names of their lock, socket and bus name:
// a hash of the home's canonical path.
QString HomeIdentity(const QString& homePath);

// The socket's and the lock's paths for `homePath` in `runtimeDirectory`.
QString InstanceSocketName(const QString& runtimeDirectory, const QString& homePath);
QString InstanceLockName(const QString& runtimeDirectory, const QString& homePath);

} // namespace murivista
