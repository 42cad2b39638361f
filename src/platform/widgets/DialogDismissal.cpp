/*
 * Answers the program's open dialogs and menus with a cancel, then does the same to those shown
 * later. Begin() puts the object on the application as an event filter and goes through the
 * top-level windows; eventFilter() catches the Show of later ones. Both leave the choice of how to
 * close a window to Dismiss().
 */
#include "platform/widgets/DialogDismissal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace murivista {

namespace {

bool IsDismissable(const QObject& object) {
    return qobject_cast<const QDialog*>(&object) || qobject_cast<const QMenu*>(&object);
}

} // namespace

DialogDismissal::~DialogDismissal() {
    if (begun_ && qApp) {
        qApp->removeEventFilter(this);
    }
}

void DialogDismissal::Begin() {
    // The flag is set before any window closes, so a second call, even from a handler that a
    // closing sets off, does nothing.
    if (std::exchange(begun_, true)) {
        return;
    }
    // Installed before the windows are closed, so that a dialog opened in answer to a closing is
    // caught too.
    qApp->installEventFilter(this);
    // Guarded: closing one may destroy another (a message box over a dialog).
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && IsDismissable(*window)) {
            open.append(window);
        }
    }
    for (const QPointer<QWidget>& window : open) {
        if (window) {
            Dismiss(*window);
        }
    }
}

bool DialogDismissal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() && IsDismissable(*watched)) {
        auto* window = static_cast<QWidget*>(watched);
        // From the dialog's own loop: closed while it shows, exec() would go
        // on to wait for it.
        QMetaObject::invokeMethod(
            window, [window] { Dismiss(*window); }, Qt::QueuedConnection);
    }
    // The event is watched, not taken: the window still gets its Show.
    return false;
}

void Dismiss(QWidget& window) {
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        // Clicking makes exec() return that button's answer. A box without an escape button is
        // rejected below, being a QDialog itself.
        if (QAbstractButton* escape = box->escapeButton()) {
            escape->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->reject();
    } else if (auto* menu = qobject_cast<QMenu*>(&window)) {
        menu->close();
    }
}

} // namespace murivista
