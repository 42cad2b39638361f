// The D-Bus tests run on a session bus of their own, which their main starts
// before anything connects to a bus.
#include "support/SessionServers.h"
#include "support/WidgetApplication.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace murivista::test;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QProcess bus;
    QString error;
    const QString address = StartSessionBus(bus, error);
    if (address.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
    WidgetApplication();
    const int result = RUN_ALL_TESTS();
    EndProcess(bus);
    return result;
}
