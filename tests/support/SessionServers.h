#pragma once

#include <QProcess>
#include <QString>

namespace murivista::test {

// Starts Xvfb on a display it picks itself (1024 x 768, 24 bits); the
// display's name (":N"), or empty with `error` set.
QString StartXvfb(QProcess& server, QString& error);

// Starts a private session bus; its address, or empty with `error` set.
QString StartSessionBus(QProcess& daemon, QString& error);

// Ends a process the test started, politely first.
void EndProcess(QProcess& process);

} // namespace murivista::test
