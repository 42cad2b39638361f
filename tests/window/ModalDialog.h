#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {

// Runs `open`, which shows a modal dialog of type Dialog (at once or from
// the event loop), and hands the dialog to `inspect` once it is shown;
// `inspect` must close it. False when no such dialog came up.
template <typename Dialog>
bool WhileModal(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect) {
    constexpr int kLooks = 200;
    bool seen = false;
    int looks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            timer.stop();
            seen = true;
            inspect(*dialog);
        } else if (modal != nullptr || ++looks == kLooks) {
            timer.stop();
            ADD_FAILURE() << "no dialog of the kind expected came up";
            if (modal != nullptr) {
                modal->close();
            }
        }
    });
    timer.start();
    open();
    // The dialog may come up from the event loop, after `open` returned.
    while (timer.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return seen;
}

} // namespace murivista::test
