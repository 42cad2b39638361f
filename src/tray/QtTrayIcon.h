#pragma once

#include "tray/TrayIcon.h"

#include <QObject>
#include <QSystemTrayIcon>

namespace murivista {

// The icon on QSystemTrayIcon: the XEmbed tray of X11 desktops, or a
// StatusNotifierItem where the desktop's tray host speaks that protocol.
class QtTrayIcon final : public QObject, public TrayIcon {
    Q_OBJECT
public:
    QtTrayIcon();

    bool IsAvailable() const override;
    void Add(const QIcon& icon, const QString& tip, QMenu& menu, Callback callback) override;
    void Remove() override;
    void PopUpMenu(QMenu& menu) override;

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void MenuAboutToShow();

    QSystemTrayIcon icon_;
    Callback callback_;
    bool hostShowsMenu_ = false;
    bool singleClickActivates_ = false;
};

} // namespace murivista
