// The tray host tests run the real icon under Xvfb, on a session bus of their
// own: Qt exports StatusNotifierItems only on a real display platform.
#include "support/SessionServers.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace murivista::test;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QProcess display;
    QProcess bus;
    QTemporaryDir runtime;
    QString error;
    const QString displayName = StartXvfb(display, error);
    const QString busAddress = displayName.isEmpty() ? QString() : StartSessionBus(bus, error);
    if (busAddress.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (const char* name :
         {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "QT_QPA_PLATFORMTHEME"}) {
        qunsetenv(name);
    }
    qputenv("DISPLAY", displayName.toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // The options dialog reads the autostart entry; never the user's own.
    qputenv("XDG_CONFIG_HOME", (runtime.path() + QStringLiteral("/config")).toLocal8Bit());
    int result = 0;
    {
        // Gone before its display, which it would otherwise report broken.
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    EndProcess(bus);
    EndProcess(display);
    return result;
}
