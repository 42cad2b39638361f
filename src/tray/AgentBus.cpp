/*
 * Puts the agent on the session bus and turns method calls into agent commands. A slot, here or on
 * the adaptor, hands its command to ForwardThisCall, which postpones the D-Bus reply, checks the
 * caller's user and passes the command to the agent; the agent's answer comes back through a
 * callback and leaves as the message built by ReplyTo. In the other direction, agent signals go
 * out as bus signals. Property changes are announced only after Register has succeeded, which a
 * filled name_ marks.
 */
#include "tray/AgentBus.h"

#include "tray/DesktopNotice.h"
#include "tray/PeerUser.h"
#include "tray/SingleInstance.h"
#include "tray/TaskBar.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>

namespace murivista {

namespace {

const QString kInterface = QStringLiteral("io.github.murivista.Murivista");
const QString kRefusedError = QStringLiteral("io.github.murivista.Murivista.Error.Refused");

// Asks the bus for the user id behind the caller's bus name. A failed lookup, such as for a caller
// that has already left, counts as another user; where the system gives no own id to compare, the
// call passes.
bool CallerIsOwnUser(const QDBusConnection& connection, const QDBusMessage& call) {
    const std::optional<quint32> own = OwnUser();
    if (!own) {
        return true;
    }
    const QDBusReply<uint> caller = connection.interface()->serviceUid(call.service());
    return caller.isValid() && caller.value() == *own;
}

QDBusMessage ReplyTo(const QDBusMessage& call, const AgentRequest request,
                     const AgentReply& reply) {
    if (reply.answer != AgentAnswer::Accepted) {
        return call.createErrorReply(kRefusedError, reply.text);
    }
    if (request == AgentRequest::Current) {
        // The agent packs three values into one text, and the method returns them as separate
        // strings. value() gives an empty string for a missing line, so a text of two lines still
        // yields three values, the last one empty.
        const QStringList lines = reply.text.split(QLatin1Char('\n'));
        return call.createReply(QVariantList{lines.value(0), lines.value(1), lines.value(2)});
    }
    return call.createReply();
}

struct ActionCommand {
    const char* action;
    AgentRequest request;
};
// The names of the launcher's actions.
constexpr ActionCommand kActions[] = {
    {"change", AgentRequest::ChangeWallpaper},
    {"previous", AgentRequest::PreviousWallpaper},
    {"pause", AgentRequest::Pause},
    {"resume", AgentRequest::Resume},
    {"settings", AgentRequest::OpenLibraryWindow},
    {"quit", AgentRequest::Quit},
};

} // namespace

// HomeIdentity may begin with a digit, which D-Bus forbids at the start of a name element; the
// Home in front of it keeps the name valid.
QString AgentBusName(const QString& homePath, bool defaultHome) {
    return defaultHome ? kApplicationId
                       : kApplicationId + QStringLiteral(".Home") + HomeIdentity(homePath);
}

AgentBus::AgentBus(TaskBar& agent) : agent_(agent), bus_(QString()) {
    new ApplicationAdaptor(*this);
    connect(&agent_, &TaskBar::WallpaperChanged, this, [this](const QString& path) {
        Q_EMIT WallpaperChanged(path);
        AnnounceProperties();
    });
    connect(&agent_, &TaskBar::StateChanged, this, &AgentBus::AnnounceProperties);
}

AgentBus::~AgentBus() {
    if (!name_.isEmpty()) {
        bus_.unregisterObject(kAgentBusPath);
        bus_.unregisterService(name_);
    }
}

bool AgentBus::Register(const QDBusConnection& bus, const QString& name) {
    bus_ = bus;
    if (!bus_.isConnected()) {
        error_ = QCoreApplication::translate("AgentBus", "there is no session bus");
        return false;
    }
    // The object goes up before the name is taken, so a client that sees the name appear finds the
    // object behind it. If the name is then refused, the object is withdrawn again.
    if (!bus_.registerObject(
            kAgentBusPath, this,
            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                QDBusConnection::ExportAllProperties | QDBusConnection::ExportAdaptors)) {
        error_ = bus_.lastError().message();
        return false;
    }
    if (!bus_.registerService(name)) {
        error_ = QStringLiteral("%1 is taken (%2)").arg(name, bus_.lastError().message());
        bus_.unregisterObject(kAgentBusPath);
        return false;
    }
    name_ = name;
    return true;
}

QString AgentBus::CurrentPicture() const {
    return agent_.CurrentPicturePath();
}

QString AgentBus::NextPicture() const {
    return agent_.NextPicturePath();
}

bool AgentBus::Paused() const {
    return agent_.Paused();
}

void AgentBus::ForwardThisCall(const AgentCommand& command) {
    // Qt sets the call being delivered on the exported object, also for the
    // slots of its adaptors.
    if (!calledFromDBus()) {
        return;
    }
    // Copied because connection() and message() hold only while the slot runs, and the agent may
    // answer later.
    const QDBusConnection caller = connection();
    const QDBusMessage call = message();
    // From here on Qt sends no reply of its own when the slot returns, so each path below has to
    // send one.
    setDelayedReply(true);
    if (!CallerIsOwnUser(caller, call)) {
        caller.send(call.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
            QCoreApplication::translate("AgentBus", "this Murivista belongs to another user")));
        return;
    }
    agent_.Request(command, [caller, call, request = command.request](const AgentReply& reply) {
        caller.send(ReplyTo(call, request, reply));
    });
}

void AgentBus::RefuseThisCall(const QString& why) {
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, why);
    }
}

void AgentBus::Change() {
    ForwardThisCall({AgentRequest::ChangeWallpaper, {}});
}

void AgentBus::Previous() {
    ForwardThisCall({AgentRequest::PreviousWallpaper, {}});
}

void AgentBus::Pause() {
    ForwardThisCall({AgentRequest::Pause, {}});
}

void AgentBus::Resume() {
    ForwardThisCall({AgentRequest::Resume, {}});
}

void AgentBus::Set(const QString& file) {
    ForwardThisCall({AgentRequest::SetWallpaper, file});
}

QString AgentBus::Current(QString&, QString&) {
    ForwardThisCall({AgentRequest::Current, {}});
    // Not what a D-Bus caller gets: the reply is delayed, and ReplyTo fills in all three values.
    return {};
}

void AgentBus::ShowLibraryWindow() {
    ForwardThisCall({AgentRequest::OpenLibraryWindow, {}});
}

void AgentBus::Quit() {
    ForwardThisCall({AgentRequest::Quit, {}});
}

// Qt sends no PropertiesChanged for exported properties by itself. All three values go out
// whichever changed, and the empty list says that none became invalid without a new value.
void AgentBus::AnnounceProperties() {
    if (name_.isEmpty()) {
        return;
    }
    QDBusMessage changed =
        QDBusMessage::createSignal(kAgentBusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    const QVariantMap values{{QStringLiteral("CurrentPicture"), CurrentPicture()},
                             {QStringLiteral("NextPicture"), NextPicture()},
                             {QStringLiteral("Paused"), Paused()}};
    changed << kInterface << values << QStringList();
    bus_.send(changed);
}

ApplicationAdaptor::ApplicationAdaptor(AgentBus& bus) : QDBusAbstractAdaptor(&bus), bus_(bus) {}

void ApplicationAdaptor::Activate(const QVariantMap&) {
    bus_.ForwardThisCall({AgentRequest::OpenLibraryWindow, {}});
}

void ApplicationAdaptor::Open(const QStringList& uris, const QVariantMap&) {
    // Only the first file counts. An empty list or a URI that is not a local file gives an empty
    // path, which is still forwarded, so the answer is left to the agent.
    const QUrl first(uris.value(0));
    bus_.ForwardThisCall(
        {AgentRequest::SetWallpaper, first.isLocalFile() ? first.toLocalFile() : QString()});
}

void ApplicationAdaptor::ActivateAction(const QString& action, const QVariantList&,
                                        const QVariantMap&) {
    for (const ActionCommand& entry : kActions) {
        if (action == QLatin1String(entry.action)) {
            bus_.ForwardThisCall({entry.request, {}});
            return;
        }
    }
    bus_.RefuseThisCall(QCoreApplication::translate("AgentBus", "no action %1").arg(action));
}

} // namespace murivista
