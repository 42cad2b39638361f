#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace murivista {

// One agent per home: a lock file in the home, held while the agent runs,
// and a local socket there on which a later start asks the running agent
// to open its library window.
class SingleInstance {
public:
    enum class Claim { Claimed, HeldByAnother, Failed };

    explicit SingleInstance(const QString& homePath);
    ~SingleInstance();

    // Takes the lock; a lock left by a crashed agent is taken over.
    Claim ClaimHome();
    // Starts answering later starts; `onSecondStart` runs for each of them.
    bool Listen(std::function<void()> onSecondStart);
    QString ErrorText() const { return error_; }

    // From a later start: asks the running agent to open its library
    // window. False when it does not answer.
    static bool AskRunningAgent(const QString& homePath);

private:
    void Answer(QLocalSocket* socket);

    QString homePath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onSecondStart_;
    QString error_;
};

// The socket's name: a path in the home when it fits a socket address,
// otherwise a name derived from the home's path.
QString InstanceSocketName(const QString& homePath);

} // namespace murivista
