#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {

// Runs `open`, which shows a modal dialog of type Dialog, and hands the
// dialog to `inspect` once it is shown; `inspect` must close it. False when
// no such dialog came up.
template <typename Dialog>
bool WhileModal(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog of the kind expected is open";
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        seen = true;
        inspect(*dialog);
    });
    open();
    return seen;
}

} // namespace murivista::test
