#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace murivista::test {

// Starts Xvfb on a display it picks itself (24 bits); the display's name
// (":N"), or empty with `error` set.
QString StartXvfb(QProcess& server, QString& error, QSize screen = QSize(1024, 768));

// Starts a private session bus; its address, or empty with `error` set. It
// listens in `directory` when one is given, otherwise where the system's
// session configuration says.
QString StartSessionBus(QProcess& daemon, QString& error, const QString& directory = {});

// Ends a process the test started, politely first.
void EndProcess(QProcess& process);

} // namespace murivista::test
