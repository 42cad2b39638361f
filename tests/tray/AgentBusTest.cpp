/*
 * Drives the tray agent over a real session bus, from a client connection in the same process, and
 * checks replies, properties and signals against the agent's own state. The agent and its caller
 * share one thread, so every wait for the bus has to run Qt events, or the agent would never get
 * to answer. The fixture starts the agent with two pictures and registers it before each test. The
 * last test needs no agent: it plays the desktop's notification server itself to check how notices
 * are shown.
 */
#include "tray/AgentBus.h"
#include "tray/AgentFixture.h"
#include "tray/BusRecorders.h"
#include "tray/DesktopNotice.h"

#include "platform/Trim.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QUrl>

namespace murivista::test {
namespace {

const QString kInterface = QStringLiteral("io.github.murivista.Murivista");

// Runs events until `condition` holds, for half a minute at most.
void RunEventsUntil(const std::function<bool()>& condition) {
    // Running out of time is not reported, so callers check afterwards for what they waited for.
    const QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// The agent on the session bus under a name of its home's, and a client
// connection of its own, as a script's would be.
class BusTest : public AgentFixture {
protected:
    // The agent is started before it goes on the bus, and its name is kept because the client's
    // calls are addressed to it.
    void SetUp() override {
        StartWithTwoPictures();
        agent.SetLibraryWindow(&window);
        name = AgentBusName(t.HomePath(), false);
        ASSERT_TRUE(bus.Register(QDBusConnection::sessionBus(), name))
            << bus.ErrorText().toStdString();
        ASSERT_TRUE(client.isConnected());
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(clientName); }

    // Calls `method` and runs the agent's events until the answer comes.
    QDBusMessage CallOn(const QString& interface, const QString& method,
                        const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(name, kAgentBusPath, interface, method);
        call.setArguments(arguments);
        // A blocking call would hold up the very thread that must answer it. The time limit also
        // ends the loop below, as a call without an answer finishes with an error.
        QDBusPendingCall pending = client.asyncCall(call, 60000);
        while (!pending.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return pending.reply();
    }
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {}) {
        return CallOn(kInterface, method, arguments);
    }
    QVariant Property(const QString& property) {
        const QDBusMessage reply = CallOn(QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("Get"), {kInterface, property});
        // Get wraps the value in a D-Bus variant, which is unwrapped here. An error reply holds
        // none and gives an invalid QVariant, which reads as an empty string or false.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QString PathOf(qint16 slot) { return TrimSpaces(PictureAt(1, slot).Path); }
    qint16 Current() { return program().positions().CurrentPicture; }

    // A refusal and a call that timed out both arrive as error messages, so neither passes.
    static bool Succeeded(const QDBusMessage& reply) {
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    RecordingLibraryWindow window;
    AgentBus bus{agent};
    QString name;
    inline static int connections = 0;
    // Qt keeps connections by name and would hand back an existing one for a name in use. The
    // counter gives each test a new connection, which TearDown closes by that name.
    const QString clientName = QStringLiteral("client%1").arg(++connections);
    QDBusConnection client =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), clientName);
};

TEST_F(BusTest, EveryMethodCarriesOutItsCommand) {
    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Change"))));
    // Nothing runs events between the reply and this check, so an answer sent ahead of the change
    // would be caught.
    EXPECT_EQ(t.desktop.calls.size(), 1) << "answered once the change is done";
    EXPECT_EQ(Current(), 1);
    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Change"))));
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Property(QStringLiteral("CurrentPicture")).toString(), PathOf(2));
    // With two pictures shown in order, the one after picture 2 is picture 1 again.
    EXPECT_EQ(Property(QStringLiteral("NextPicture")).toString(), PathOf(1));

    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Previous"))));
    EXPECT_EQ(Current(), 1);
    // Stepping back moves the order too: from picture 1 the next is picture 2 again.
    EXPECT_EQ(Property(QStringLiteral("NextPicture")).toString(), PathOf(2));
    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Set"), {PathOf(2)})));
    EXPECT_EQ(Current(), 2);

    const QDBusMessage current = Call(QStringLiteral("Current"));
    ASSERT_TRUE(Succeeded(current)) << current.errorMessage().toStdString();
    EXPECT_EQ(current.arguments(), QVariantList({PathOf(2), QStringLiteral("Holiday"),
                                                 QStringLiteral("Centred On Screen")}));

    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Pause"))));
    EXPECT_TRUE(agent.Paused());
    EXPECT_TRUE(Property(QStringLiteral("Paused")).toBool());
    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Resume"))));
    EXPECT_FALSE(agent.Paused());

    ASSERT_TRUE(Succeeded(Call(QStringLiteral("ShowLibraryWindow"))));
    // Events run once more before looking, so that the window may also open after the reply has
    // been sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.opens, 1);
    // Sets by hand the state of a closed library window with the program back in the tray, so that
    // Quit is asked for from there.
    window.open = false;
    program().flags().InTray = true;
    ASSERT_TRUE(Succeeded(Call(QStringLiteral("Quit"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
}

TEST_F(BusTest, ARefusalIsAnErrorThatSaysWhy) {
    program().flags().InTray = false; // the library window is open
    for (const QString& method : {QStringLiteral("Change"), QStringLiteral("Previous")}) {
        const QDBusMessage reply = Call(method);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << method.toStdString();
        EXPECT_EQ(reply.errorName(), QStringLiteral("io.github.murivista.Murivista.Error.Refused"));
        EXPECT_TRUE(reply.errorMessage().contains(QLatin1String("library window")))
            << reply.errorMessage().toStdString();
    }
    program().flags().InTray = true;
    // With the program back in the tray, the open window is no longer a reason to refuse, so this
    // error is about the file alone.
    const QDBusMessage missing =
        Call(QStringLiteral("Set"), {t.HomeFile(QStringLiteral("none.png"))});
    EXPECT_EQ(missing.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(missing.errorMessage().contains(QLatin1String("no such file")));
    // The start-up shows no picture and every change so far was refused, so there is no current
    // one to report.
    const QDBusMessage nothingShown = Call(QStringLiteral("Current"));
    EXPECT_EQ(nothingShown.type(), QDBusMessage::ErrorMessage);
    // No refused request may have reached the desktop.
    EXPECT_TRUE(t.desktop.calls.isEmpty());
}

TEST_F(BusTest, EveryChangeIsSignalled) {
    SignalRecorder recorder;
    // The client subscribes before anything changes, as a signal sent earlier would be lost to it.
    ASSERT_TRUE(client.connect(name, kAgentBusPath, kInterface, QStringLiteral("WallpaperChanged"),
                               &recorder, SLOT(WallpaperChanged(QString))));
    ASSERT_TRUE(client.connect(name, kAgentBusPath,
                               QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"), &recorder,
                               SLOT(PropertiesChanged(QString, QVariantMap, QStringList))));
    // The timer's change and the icon's, not only the bus's own.
    agent.mnuChangeTo_Click();
    // The second change, by double click, moves on from picture 1 to picture 2.
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    agent.SetPaused(true);
    // Signals come in through the event loop after the calls above have returned. The empty check
    // comes first because last() needs an element.
    const auto arrived = [&] {
        return recorder.changedPaths.size() >= 2 && !recorder.changedProperties.isEmpty() &&
               recorder.changedProperties.last().value(QStringLiteral("Paused")).toBool();
    };
    RunEventsUntil(arrived);
    EXPECT_EQ(recorder.changedPaths, QStringList({PathOf(1), PathOf(2)}));
    ASSERT_FALSE(recorder.changedProperties.isEmpty());
    // The last signal came from pausing, yet it must carry the current picture as well.
    EXPECT_EQ(recorder.changedProperties.last().value(QStringLiteral("CurrentPicture")).toString(),
              PathOf(2));
}

// The desktop's own activation: the launcher, its actions and files opened
// with the program.
TEST_F(BusTest, ApplicationActivationReachesTheAgent) {
    const QString application = QStringLiteral("org.freedesktop.Application");
    // The arguments are the action's name, its parameters and the platform data, the latter two
    // empty. The empty list is wrapped so that it travels as one argument.
    ASSERT_TRUE(Succeeded(
        CallOn(application, QStringLiteral("ActivateAction"),
               {QStringLiteral("change"), QVariant::fromValue(QVariantList()), QVariantMap()})));
    EXPECT_EQ(Current(), 1);
    // Open takes URLs, not paths, so the picture's path is turned into a file URL; opening it
    // makes it the current picture.
    ASSERT_TRUE(
        Succeeded(CallOn(application, QStringLiteral("Open"),
                         {QStringList{QUrl::fromLocalFile(PathOf(2)).toString()}, QVariantMap()})));
    EXPECT_EQ(Current(), 2);
    ASSERT_TRUE(Succeeded(CallOn(application, QStringLiteral("Activate"), {QVariantMap()})));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.opens, 1);
    const QDBusMessage unknown =
        CallOn(application, QStringLiteral("ActivateAction"),
               {QStringLiteral("dance"), QVariant::fromValue(QVariantList()), QVariantMap()});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
}

TEST_F(BusTest, TheDefaultHomeTakesThePlainNameAndOthersTheirOwn) {
    EXPECT_EQ(AgentBusName(t.HomePath(), true), kInterface);
    EXPECT_TRUE(name.startsWith(kInterface + QLatin1Char('.')));
    EXPECT_NE(name, AgentBusName(t.HomePath() + QStringLiteral("/other"), false));
    // A second agent of the same home cannot take the name.
    AgentBus second(agent);
    // A bus name belongs to a connection, and the session connection has held this one since
    // SetUp. The second agent therefore tries on the client's connection.
    EXPECT_FALSE(second.Register(client, name));
}

TEST(NoticeTest, ANotificationWhenAServerRunsAndOtherwiseABoxThatBlocksNothing) {
    WidgetApplication();
    QDBusConnection server = QDBusConnection::connectToBus(
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("notifications"));
    FakeNotificationServer notifications;
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                      &notifications, QDBusConnection::ExportAllSlots));
    // The name is claimed after the object is in place, so whoever sees the name can already call
    // it.
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

    ShowNoticeWithoutWaiting(QDBusConnection::sessionBus(), QStringLiteral("Murivista"),
                             QStringLiteral("runs without an icon"));
    RunEventsUntil([&] { return !notifications.notices.isEmpty(); });
    ASSERT_EQ(notifications.notices.size(), 1);
    EXPECT_EQ(notifications.notices[0].summary, QStringLiteral("Murivista"));
    EXPECT_EQ(notifications.notices[0].body, QStringLiteral("runs without an icon"));
    EXPECT_EQ(notifications.notices[0].hints.value(QStringLiteral("desktop-entry")).toString(),
              kApplicationId);
    // Counts only visible boxes, so a closed one that is not yet destroyed does not matter.
    const auto boxes = [] {
        QList<QMessageBox*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                found.append(box);
            }
        }
        return found;
    };
    EXPECT_TRUE(boxes().isEmpty());

    // With the name given up no server is running, so the next notice has to fall back to a box.
    server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    ShowNoticeWithoutWaiting(QDBusConnection::sessionBus(), QStringLiteral("Murivista"),
                             QStringLiteral("runs without an icon"));
    // No events run in between: the box must be up by the time the call returns.
    const QList<QMessageBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->text(), QStringLiteral("runs without an icon"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "it blocks nothing";
    shown[0]->close();
    // A deferred deletion may wait for an event loop that this test never enters, so it is asked
    // for by its type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes().isEmpty());
    // Still one: the second notice did not reach the server object as well.
    EXPECT_EQ(notifications.notices.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
}

} // namespace
} // namespace murivista::test
