/*
 * Tests that one agent at a time holds a home directory and that later starts can pass it commands
 * over a local socket. An agent first claims the home and then listens; an asker needs neither
 * step and gets an answer that tells apart a reply, silence, no agent and an agent of another
 * user. Both ends mostly run in this one process, so the asker goes to a second thread while the
 * test's thread handles the events of the listening side. The last test forks a real second
 * process, because it needs a different user.
 */
#include "tray/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace murivista {
namespace {

// Qt allows one application object per process, so the first test to come here makes it and the
// later ones share it. It is never deleted. The arguments are static because QCoreApplication
// keeps referring to argc and argv for as long as it lives.
QCoreApplication& Application() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tray_instance_test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    return *QCoreApplication::instance();
}

// A home and a private runtime directory of the test's own.
struct Places {
    // Both directories are removed with this object, so a test declares it before the instances
    // that use it, and they are destroyed first.
    QTemporaryDir home;
    QTemporaryDir runtimeDir;
    // The second member is the reason why there is no directory. It is empty here, while the test
    // without a directory fills it in and looks for it in the error text.
    RuntimeDirectory Runtime() const { return {runtimeDir.path(), {}}; }
};

// Asks from another thread, as a second process would, while this thread
// runs the events that let the agent answer.
AgentReply AskWhileServing(const Places& places, const AgentCommand& command) {
    // The async policy matters: a deferred call would start only at get(), wait_for() would never
    // report it ready and the loop below would not end. Capturing by reference is fine because
    // get() is reached before this function returns.
    std::future<AgentReply> asked = std::async(std::launch::async, [&] {
        return SingleInstance::AskRunningAgent(places.home.path(), command, places.Runtime());
    });
    // Waits at most 5 milliseconds at a time, so that the agent's socket events are handled soon
    // after they arrive.
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return asked.get();
}

TEST(SingleInstanceTest, ALaterStartHandsItsCommandToTheRunningAgentAndGetsItsReply) {
    Application();
    Places places;
    SingleInstance running(places.home.path(), places.Runtime());
    ASSERT_EQ(running.ClaimHome(), SingleInstance::Claim::Claimed);
    QVector<AgentRequest> requests;
    QStringList files;
    // The handler reads this variable by reference, so each assignment further down sets the
    // answer to the next command. The queued call takes its own copy, which stays as it was when
    // the command came in.
    AgentReply reply{AgentAnswer::Accepted, {}};
    ASSERT_TRUE(running.Listen([&](const AgentCommand& command,
                                   const SingleInstance::Replier& replier) {
        requests.append(command.request);
        files.append(command.file);
        // Answered later, as a change is, once it is done.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [replier, reply] { replier(reply); },
            Qt::QueuedConnection);
    })) << running.ErrorText().toStdString();

    SingleInstance second(places.home.path(), places.Runtime());
    EXPECT_EQ(second.ClaimHome(), SingleInstance::Claim::HeldByAnother);
    // SetWallpaper is left out because it needs a file; it is asked on its own below.
    const QVector<AgentRequest> all = {AgentRequest::OpenLibraryWindow,
                                       AgentRequest::ChangeWallpaper,
                                       AgentRequest::Quit,
                                       AgentRequest::PreviousWallpaper,
                                       AgentRequest::Pause,
                                       AgentRequest::Resume,
                                       AgentRequest::Current};
    for (const AgentRequest request : all) {
        EXPECT_EQ(AskWhileServing(places, {request, {}}).answer, AgentAnswer::Accepted);
    }
    // A path of any bytes, and a reply of several lines, cross intact.
    const QString oddFile = QStringLiteral("/pictures/a b\n%20 ü.png");
    reply = {AgentAnswer::Accepted, QStringLiteral("/p/x y.png\nHoliday\nTiled On Screen")};
    const AgentReply described = AskWhileServing(places, {AgentRequest::SetWallpaper, oddFile});
    EXPECT_EQ(described.answer, AgentAnswer::Accepted);
    EXPECT_EQ(described.text, reply.text);
    reply = {AgentAnswer::Refused, QStringLiteral("a dialog of Murivista is open")};
    const AgentReply refused = AskWhileServing(places, {AgentRequest::Quit, {}});
    EXPECT_EQ(refused.answer, AgentAnswer::Refused);
    EXPECT_EQ(refused.text, reply.text);

    QVector<AgentRequest> expected = all;
    expected << AgentRequest::SetWallpaper << AgentRequest::Quit;
    EXPECT_EQ(requests, expected);
    // The handler appends one file for every request, so the seven requests above fill indexes 0
    // to 6 and the odd path is at 7. value() gives an empty string if the list is too short, which
    // fails the comparison instead of stopping the program.
    EXPECT_EQ(files.value(all.size()), oddFile);
}

TEST(SingleInstanceTest, NobodyAnswersWithoutARunningAgent) {
    Application();
    Places places;
    // Asked straight from this thread: nobody listens, so there are no events to serve meanwhile.
    EXPECT_EQ(SingleInstance::AskRunningAgent(
                  places.home.path(), {AgentRequest::OpenLibraryWindow, {}}, places.Runtime())
                  .answer,
              AgentAnswer::NoAnswer);
    // Without a private directory there is nothing to claim or ask.
    SingleInstance nowhere(places.home.path(), {{}, QStringLiteral("no place")});
    EXPECT_EQ(nowhere.ClaimHome(), SingleInstance::Claim::Failed);
    EXPECT_TRUE(nowhere.ErrorText().contains(QLatin1String("no place")));
}

// An agent that took the command may have done it: a later start must not
// take its silence for no agent at all and start another, or ask again.
TEST(SingleInstanceTest, AnAgentThatTakesTheCommandButGivesNoReplyIsSilentNotAbsent) {
    Application();
    struct Case {
        const char* what;
        QByteArray reply; // sent before the connection is closed
    };
    // The second reply is a complete line, so what makes it count as silence is its content and
    // not a missing line end.
    const Case cases[] = {{"closes without a word", {}}, {"answers what does not read", "what?\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Places places;
        // A bare server under the agent's socket name. No lock is claimed here, so the result
        // rests on the socket alone.
        QLocalServer agent;
        ASSERT_TRUE(agent.listen(InstanceSocketName(places.runtimeDir.path(), places.home.path())));
        QObject::connect(&agent, &QLocalServer::newConnection, &agent, [&agent, &c] {
            QLocalSocket* asker = agent.nextPendingConnection();
            QObject::connect(asker, &QLocalSocket::readyRead, asker, [asker, &c] {
                // The signal can come when only part of the command has arrived. Closing only
                // after a whole line makes sure that the command was taken, which is the case
                // under test.
                if (asker->canReadLine()) {
                    asker->write(c.reply);
                    asker->flush();
                    asker->disconnectFromServer();
                }
            });
        });
        EXPECT_EQ(AskWhileServing(places, {AgentRequest::ChangeWallpaper, {}}).answer,
                  AgentAnswer::Silent);
    }
}

TEST(SingleInstanceTest, TheLockIsFreedAtTheEndAndTakenOverFromACrashedAgent) {
    Application();
    Places places;
    const auto accept = [](const AgentCommand&, const SingleInstance::Replier& reply) {
        reply({AgentAnswer::Accepted, {}});
    };
    {
        // The block ends this instance before the next one claims the same home. If its destructor
        // kept the lock, the claim below would not succeed.
        SingleInstance first(places.home.path(), places.Runtime());
        ASSERT_EQ(first.ClaimHome(), SingleInstance::Claim::Claimed);
        ASSERT_TRUE(first.Listen(accept));
    }
    SingleInstance after(places.home.path(), places.Runtime());
    EXPECT_EQ(after.ClaimHome(), SingleInstance::Claim::Claimed);
    EXPECT_TRUE(after.Listen(accept));

    // A lock whose process is gone, and its socket left behind.
    Places crashed;
    QFile lock(InstanceLockName(crashed.runtimeDir.path(), crashed.home.path()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lines are a process id, a program name and this host's name. The id lies just under the
    // 32-bit limit of 2147483647, far above the ids Linux gives out, so no running process has it.
    // The host has to be this one, as a process id means something only on its own machine.
    lock.write("2147483600\ntray_instance_test\n" + QHostInfo::localHostName().toUtf8() + "\n");
    lock.close();
    // An ordinary empty file takes the socket's place. Binding to a path that exists fails, so
    // Listen has to clear it away first.
    QFile(InstanceSocketName(crashed.runtimeDir.path(), crashed.home.path()))
        .open(QIODevice::WriteOnly);
    SingleInstance restarted(crashed.home.path(), crashed.Runtime());
    EXPECT_EQ(restarted.ClaimHome(), SingleInstance::Claim::Claimed);
    EXPECT_TRUE(restarted.Listen(accept)) << restarted.ErrorText().toStdString();
    EXPECT_EQ(AskWhileServing(crashed, {AgentRequest::ChangeWallpaper, {}}).answer,
              AgentAnswer::Accepted);
}

// The lock and socket live in the runtime directory, named after the home,
// so that a home of any length gets them and the home holds neither.
TEST(SingleInstanceTest, RuntimeFilesAreNamedAfterTheHome) {
    Application();
    Places places;
    // A name of 150 letters is valid for a directory, but a Unix socket address on Linux holds
    // only 108 bytes, so a socket inside this home could not be bound.
    const QString longHome = QDir(places.home.path()).filePath(QString(150, QLatin1Char('x')));
    ASSERT_TRUE(QDir().mkpath(longHome));
    const QString link = QDir(places.home.path()).filePath(QStringLiteral("link"));
    // A second spelling of the same home. If the names were made from the path as given, two
    // agents could each claim the one home through different paths.
    ASSERT_TRUE(QFile::link(longHome, link));

    const QString socket = InstanceSocketName(places.runtimeDir.path(), longHome);
    EXPECT_EQ(QFileInfo(socket).absolutePath(), places.runtimeDir.path());
    EXPECT_EQ(InstanceSocketName(places.runtimeDir.path(), link), socket) << "the same home";
    EXPECT_NE(InstanceSocketName(places.runtimeDir.path(), places.home.path()), socket);
    EXPECT_NE(InstanceLockName(places.runtimeDir.path(), longHome), socket);

    SingleInstance running(longHome, places.Runtime());
    ASSERT_EQ(running.ClaimHome(), SingleInstance::Claim::Claimed);
    ASSERT_TRUE(running.Listen([](const AgentCommand&, const SingleInstance::Replier& reply) {
        reply({AgentAnswer::Accepted, {}});
    })) << running.ErrorText().toStdString();
    // Hidden adds dot files and System adds sockets, which QDir would otherwise leave out of the
    // listing, so that a stray one could go unnoticed.
    EXPECT_TRUE(QDir(longHome).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot));
}

// A listener of the user nobody where ours would be: reached only past the
// check of the runtime directory, so the test hands that directory in.
TEST(SingleInstanceTest, AnAgentOfAnotherUserIsToldAndSentNothing) {
    // Changing to another user id, as the child does below, takes root's rights.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can listen as the user nobody";
    }
    Application();
    Places places;
    ::chmod(QFile::encodeName(places.runtimeDir.path()).constData(), 0777);
    // Worked out before the fork, so that the child can do its work with plain system calls and
    // needs no Qt.
    const QByteArray socketPath =
        QFile::encodeName(InstanceSocketName(places.runtimeDir.path(), places.home.path()));
    // The child writes one byte here once it listens. Asking earlier could find no socket and give
    // NoAnswer instead.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user id is given up, the process no longer has
        // the right to change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies one byte less than the array holds; the address was zeroed, so the path always
        // ends in a zero byte.
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 1) != 0) {
            ::_exit(3);
        }
        if (::write(ready[1], "r", 1) != 1) {
            ::_exit(4);
        }
        const int connection = ::accept(listener, nullptr, nullptr);
        // The asker may have hung up already: no SIGPIPE for that.
        (void)::send(connection, "ok\n", 3, MSG_NOSIGNAL);
        // Whatever the asker sends, until it hangs up.
        char received = 0;
        // Poll also returns 1 when the asker hangs up, and read then gives 0. Only a byte that
        // really arrived counts as sent.
        pollfd wait{connection, POLLIN, 0};
        const bool sent = ::poll(&wait, 1, 10000) == 1 && ::read(connection, &received, 1) == 1;
        ::_exit(sent ? 1 : 0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    const AgentReply reply = SingleInstance::AskRunningAgent(
        places.home.path(), {AgentRequest::ChangeWallpaper, {}}, places.Runtime());
    // The listener offers "ok" without being asked, and the answer is still OtherUser: who listens
    // decides, not what it says.
    EXPECT_EQ(reply.answer, AgentAnswer::OtherUser);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 0 means that nothing arrived and 1 that a byte did; 3 and 4 mean that the child
    // could not set itself up.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's listener was sent something";
}

} // namespace
} // namespace murivista
