#pragma once

#include "tray/AgentRequest.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

namespace murivista {

class TaskBar;

inline const QString kAgentBusPath = QStringLiteral("/io/github/murivista/Murivista");

// The well-known name of the agent of `homePath` on the session bus: the
// application id for the default home, a name derived from the home's
// identity for any other.
QString AgentBusName(const QString& homePath, bool defaultHome);

// The agent on the session bus, for scripts and desktop integrations: a
// method for every remote command, the current and next picture and the
// pause as properties, and a signal when the wallpaper changes. A method
// answers once its command is done, with an error saying why when it was
// refused; a caller of another user is refused.
class AgentBus final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.murivista.Murivista")
    Q_PROPERTY(QString CurrentPicture READ CurrentPicture)
    Q_PROPERTY(QString NextPicture READ NextPicture)
    Q_PROPERTY(bool Paused READ Paused)
public:
    explicit AgentBus(TaskBar& agent);
    ~AgentBus() override;

    // Takes `name` on `bus` and exports the agent; false with ErrorText.
    bool Register(const QDBusConnection& bus, const QString& name);
    QString ErrorText() const { return error_; }

    QString CurrentPicture() const;
    QString NextPicture() const;
    bool Paused() const;

    // Carries `command` out for the call being delivered, to this object
    // or its adaptor, and answers it when it is done; a call of another
    // user is refused.
    void ForwardThisCall(const AgentCommand& command);
    void RefuseThisCall(const QString& why);

public Q_SLOTS:
    Q_SCRIPTABLE void Change();
    Q_SCRIPTABLE void Previous();
    Q_SCRIPTABLE void Pause();
    Q_SCRIPTABLE void Resume();
    Q_SCRIPTABLE void Set(const QString& file);
    // The picture on the desktop: its path, folder name and style.
    Q_SCRIPTABLE QString Current(QString& folder, QString& style);
    Q_SCRIPTABLE void ShowLibraryWindow();
    Q_SCRIPTABLE void Quit();

Q_SIGNALS:
    Q_SCRIPTABLE void WallpaperChanged(const QString& path);

private:
    void AnnounceProperties();

    TaskBar& agent_;
    QDBusConnection bus_;
    QString name_;
    QString error_;
};

// org.freedesktop.Application on the same object: activation opens the
// library window, the launcher's actions run the remote commands, and a
// file opened with Murivista is shown at once.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(AgentBus& bus);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& action, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    AgentBus& bus_;
};

} // namespace murivista
