#include "app/AgentSession.h"

namespace murivista::test {

QProcess& StartAgent(X11Session& session, const QString& home, const QStringList& commands) {
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
    return session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                         QStringList{QStringLiteral("--home"), home} + commands, environment);
}

std::optional<QRect> WaitForAgentIcon(const X11Session& session) {
    std::optional<QRect> icon;
    WaitUntil(
        [&] {
            icon = session.TrayIconArea(QStringLiteral("murivista"));
            return icon.has_value();
        },
        20000);
    return icon;
}

} // namespace murivista::test
