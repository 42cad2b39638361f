#pragma once

#include <QApplication>

namespace murivista::test {

// The one QApplication of a widget test binary, made on first use and kept
// for the whole run (Qt does not like it destroyed among static objects).
inline QApplication& WidgetApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "murivista-test";
    static char* argv[] = {name, nullptr};
    auto* application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return *application;
}

} // namespace murivista::test
