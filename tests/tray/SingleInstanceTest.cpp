/*
 * Checks that one agent at a time holds a home directory and that later starts can pass their
 * requests to it. An instance claims the home first and then listens; a request is sent through
 * the static AskRunningAgent and answered by the handler given to Listen. The asking and answering
 * sides share this process, so the asking runs on a second thread while the test's own thread
 * keeps its events going.
 */
#include "tray/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// Creates the application object on first use and returns the same one afterwards. Qt keeps
// referring to argc and argv for as long as the application lives, hence the statics.
QCoreApplication& Application() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tray_instance_test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    return *QCoreApplication::instance();
}

// Asks from another thread, as a second process would, while this thread
// runs the events that let the agent answer.
AgentAnswer AskWhileServing(const QString& home, AgentRequest request) {
    std::future<AgentAnswer> asked = std::async(std::launch::async, [home, request] {
        return SingleInstance::AskRunningAgent(home, request);
    });
    // Waiting without a limit would hang: the answer depends on events that this same thread has
    // to process. So it waits 5 ms at a time and serves events in between.
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return asked.get();
}

TEST(SingleInstanceTest, ALaterStartHandsItsRequestToTheRunningAgent) {
    Application();
    QTemporaryDir home;
    SingleInstance running(home.path());
    ASSERT_EQ(running.ClaimHome(), SingleInstance::Claim::Claimed);
    QVector<AgentRequest> requests;
    AgentAnswer answer = AgentAnswer::Accepted;
    // The handler captures by reference, so changing `answer` later changes what the agent
    // replies.
    ASSERT_TRUE(running.Listen([&](AgentRequest request) {
        requests.append(request);
        return answer;
    })) << running.ErrorText().toStdString();

    SingleInstance second(home.path());
    EXPECT_EQ(second.ClaimHome(), SingleInstance::Claim::HeldByAnother);
    for (const AgentRequest request :
         {AgentRequest::OpenLibraryWindow, AgentRequest::ChangeWallpaper, AgentRequest::Quit}) {
        EXPECT_EQ(AskWhileServing(home.path(), request), AgentAnswer::Accepted);
    }
    answer = AgentAnswer::Busy;
    EXPECT_EQ(AskWhileServing(home.path(), AgentRequest::Quit), AgentAnswer::Busy);
    // Quit appears twice because the request answered with Busy reached the handler as well.
    EXPECT_EQ(requests,
              QVector<AgentRequest>({AgentRequest::OpenLibraryWindow, AgentRequest::ChangeWallpaper,
                                     AgentRequest::Quit, AgentRequest::Quit}));
}

TEST(SingleInstanceTest, NobodyAnswersWithoutARunningAgent) {
    Application();
    QTemporaryDir home;
    EXPECT_EQ(SingleInstance::AskRunningAgent(home.path(), AgentRequest::OpenLibraryWindow),
              AgentAnswer::NoAnswer);
}

TEST(SingleInstanceTest, TheLockIsFreedAtTheEndAndTakenOverFromACrashedAgent) {
    Application();
    QTemporaryDir home;
    {
        SingleInstance first(home.path());
        ASSERT_EQ(first.ClaimHome(), SingleInstance::Claim::Claimed);
        ASSERT_TRUE(first.Listen([](AgentRequest) { return AgentAnswer::Accepted; }));
    }
    // The first instance went out of scope without any explicit release, so its destructor has to
    // have freed the home.
    SingleInstance after(home.path());
    EXPECT_EQ(after.ClaimHome(), SingleInstance::Claim::Claimed);
    EXPECT_TRUE(after.Listen([](AgentRequest) { return AgentAnswer::Accepted; }));

    // A lock whose process is gone, and its socket left behind.
    QTemporaryDir crashed;
    QFile lock(QDir(crashed.path()).filePath(QStringLiteral("murivista.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The second line is the application name set in Application(), and the third is this host.
    lock.write("2147483600\ntray_instance_test\n" + QHostInfo::localHostName().toUtf8() + "\n");
    lock.close();
    // Opening for writing creates an empty ordinary file under the socket's name, and the
    // temporary closes it at once. Listen has to succeed although the name is taken.
    QFile(InstanceSocketName(crashed.path())).open(QIODevice::WriteOnly);
    SingleInstance restarted(crashed.path());
    EXPECT_EQ(restarted.ClaimHome(), SingleInstance::Claim::Claimed);
    EXPECT_TRUE(restarted.Listen([](AgentRequest) { return AgentAnswer::Accepted; }))
        << restarted.ErrorText().toStdString();
}

TEST(SingleInstanceTest, LongHomePathsStillGetASocket) {
    const QString shortHome = QStringLiteral("/tmp/h");
    EXPECT_EQ(InstanceSocketName(shortHome), QStringLiteral("/tmp/h/murivista.socket"));
    // This home is 125 characters long, more than a Unix socket address can hold, so the name
    // cannot be a path inside it.
    const QString longHome = QStringLiteral("/tmp/") + QString(120, QLatin1Char('x'));
    const QString name = InstanceSocketName(longHome);
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    // One more character at the end must still give another name, which cutting the path short
    // would not do.
    EXPECT_NE(name, InstanceSocketName(longHome + QStringLiteral("y")));
}

} // namespace
} // namespace murivista
