#include "tray/QtTrayIcon.h"

#include <QCursor>
#include <QMenu>
#include <optional>

namespace murivista {

namespace {

// The kind of icon Qt makes in this process, fixed by the first one made.
std::optional<bool> qtMakesStatusNotifierItems;

} // namespace

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon() = default;

QtTrayIcon::Hosts& QtTrayIcon::WatchedHosts() {
    if (!hosts_) {
        hosts_ = std::make_unique<Hosts>();
        connect(&hosts_->statusNotifier, &StatusNotifierHosts::Changed, this,
                &QtTrayIcon::HostsChanged);
        connect(&hosts_->classic, &ClassicTray::Changed, this, &QtTrayIcon::HostsChanged);
    }
    return *hosts_;
}

bool QtTrayIcon::HostOfKind(Kind kind) {
    Hosts& hosts = WatchedHosts();
    return kind == Kind::StatusNotifierItem ? hosts.statusNotifier.Present()
                                            : hosts.classic.Present();
}

bool QtTrayIcon::AnyHost() {
    return HostOfKind(Kind::StatusNotifierItem) || HostOfKind(Kind::Classic);
}

bool QtTrayIcon::IsAvailable() {
    if (!qtMakesStatusNotifierItems) {
        return AnyHost();
    }
    return HostOfKind(*qtMakesStatusNotifierItems ? Kind::StatusNotifierItem : Kind::Classic);
}

void QtTrayIcon::Add(const QIcon& icon, const QString& tip, QMenu& menu, Callback callback) {
    callback_ = std::move(callback);
    picture_ = icon;
    tip_ = tip;
    menu_ = &menu;
    icon_.reset();
    // The agent refreshes the menu just before each showing.
    connect(&menu, &QMenu::aboutToShow, this, &QtTrayIcon::MenuAboutToShow, Qt::UniqueConnection);
    connect(&statusNotifierMenu_, &QMenu::aboutToShow, this, &QtTrayIcon::MenuAboutToShow,
            Qt::UniqueConnection);
    MakeIcon();
}

void QtTrayIcon::Remove() {
    icon_.reset();
    callback_ = nullptr;
}

void QtTrayIcon::PopUpMenu(QMenu& menu) {
    if (!hostShowsMenu_ && !menu.isVisible()) {
        menu.popup(QCursor::pos());
    }
}

void QtTrayIcon::OfferMenu(bool offered) {
    menuOffered_ = offered;
    if (!icon_) {
        return;
    }
    if (MakesStatusNotifierItems()) {
        FillStatusNotifierMenu();
    } else {
        icon_->setContextMenu(OfferedMenu());
    }
}

QMenu* QtTrayIcon::OfferedMenu() {
    if (MakesStatusNotifierItems()) {
        FillStatusNotifierMenu();
        return &statusNotifierMenu_;
    }
    // The XEmbed icon pops up no menu at all when it has none.
    return menuOffered_ ? menu_.data() : nullptr;
}

bool QtTrayIcon::MakesStatusNotifierItems() const {
    return qtMakesStatusNotifierItems.value_or(false);
}

void QtTrayIcon::FillStatusNotifierMenu() {
    const QList<QAction*> wanted = menuOffered_ && menu_ ? menu_->actions() : QList<QAction*>();
    if (statusNotifierMenu_.actions() == wanted) {
        return;
    }
    for (QAction* action : statusNotifierMenu_.actions()) {
        statusNotifierMenu_.removeAction(action);
    }
    statusNotifierMenu_.addActions(wanted);
}

void QtTrayIcon::HostsChanged() {
    // Once made, the icon registers again with each new host of its kind.
    if (callback_ && !icon_) {
        MakeIcon();
    }
}

void QtTrayIcon::MakeIcon() {
    // Made before a notification area is there, the icon would fix Qt's
    // choice on no kind at all.
    if (!menu_ || !AnyHost()) {
        return;
    }
    if (!qtMakesStatusNotifierItems) {
        qtMakesStatusNotifierItems = HostOfKind(Kind::StatusNotifierItem);
    }
    icon_ = std::make_unique<QSystemTrayIcon>();
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTrayIcon::Activated);
    icon_->setIcon(picture_);
    icon_->setToolTip(tip_);
    // As the context menu, so that every kind of tray host can show it.
    icon_->setContextMenu(OfferedMenu());
    icon_->show();
}

void QtTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (!callback_) {
        return;
    }
    // StatusNotifierItem hosts report a single click and no double-click.
    const bool singleClickActivates = MakesStatusNotifierItems();
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && singleClickActivates)) {
        callback_(WM_LBUTTONDBLCLK);
    }
}

void QtTrayIcon::MenuAboutToShow() {
    if (!callback_) {
        return;
    }
    hostShowsMenu_ = true;
    callback_(WM_RBUTTONUP);
    hostShowsMenu_ = false;
}

} // namespace murivista
