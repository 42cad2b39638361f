#pragma once

#include "tray/AgentRequest.h"

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace murivista {

// One agent per home: a lock file in the home, held while the agent runs,
// and a local socket there on which a later start hands its request to the
// running agent.
class SingleInstance {
public:
    enum class Claim { Claimed, HeldByAnother, Failed };

    explicit SingleInstance(const QString& homePath);
    ~SingleInstance();

    // Takes the lock; a lock left by a crashed agent is taken over.
    Claim ClaimHome();

    using RequestHandler = std::function<AgentAnswer(AgentRequest)>;

    // Starts answering later starts; `onRequest` decides each request and
    // must not run a nested event loop, which could end the connection it
    // answers on.
    bool Listen(RequestHandler onRequest);
    QString ErrorText() const { return error_; }

    // From a later start: hands `request` to the running agent.
    static AgentAnswer AskRunningAgent(const QString& homePath, AgentRequest request);

private:
    void Answer(QLocalSocket* socket);

    QString homePath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    RequestHandler onRequest_;
    QString error_;
};

// The socket's name: a path in the home when it fits a socket address,
// otherwise a name derived from the home's path.
QString InstanceSocketName(const QString& homePath);

} // namespace murivista
