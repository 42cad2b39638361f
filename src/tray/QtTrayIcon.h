#pragma once

#include "tray/ClassicTray.h"
#include "tray/StatusNotifierHosts.h"
#include "tray/TrayIcon.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <memory>

namespace murivista {

// The icon on QSystemTrayIcon: a StatusNotifierItem where the desktop's tray
// host speaks that protocol, or the XEmbed tray of X11 desktops. Qt chooses
// between the two once per process, when the first icon is made, and then
// follows hosts of that kind as they stop and start again; so the icon is
// made only once a notification area is there, whether it starts before the
// program or after.
class QtTrayIcon final : public QObject, public TrayIcon {
    Q_OBJECT
public:
    QtTrayIcon();
    ~QtTrayIcon() override;

    bool IsAvailable() override;
    void Add(const QIcon& icon, const QString& tip, QMenu& menu, Callback callback) override;
    void Remove() override;
    void PopUpMenu(QMenu& menu) override;
    void OfferMenu(bool offered) override;

private:
    enum class Kind { StatusNotifierItem, Classic };
    struct Hosts {
        StatusNotifierHosts statusNotifier;
        ClassicTray classic;
    };

    Hosts& WatchedHosts();
    bool HostOfKind(Kind kind);
    bool AnyHost();
    void HostsChanged();
    void MakeIcon();
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void MenuAboutToShow();
    // What the icon offers a right-click: the agent's menu, or nothing.
    QMenu* OfferedMenu();
    bool MakesStatusNotifierItems() const;
    // Puts the agent's entries in the status notifier's menu, or takes them out.
    void FillStatusNotifierMenu();

    // Looked for at the first question: finding them takes round trips to
    // the session bus and the X server, which the start-up wallpaper need
    // not wait for.
    std::unique_ptr<Hosts> hosts_;

    std::unique_ptr<QSystemTrayIcon> icon_;
    QIcon picture_;
    QString tip_;
    QPointer<QMenu> menu_;
    Callback callback_;
    bool hostShowsMenu_ = false;
    bool menuOffered_ = true;
    // The one menu a StatusNotifierItem is given: holding the agent's
    // entries, or none while no menu is offered. Qt's D-Bus tray crashes now
    // and then when handed back a menu it had before, so it never gets
    // another.
    QMenu statusNotifierMenu_;
};

} // namespace murivista
