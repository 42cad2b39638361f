/*
 * Starts the program in a test's X session and finds its tray icon and menu by polling the
 * session's windows. A test calls the three in that order, since the menu is opened by a click on
 * the rectangle found for the icon.
 */
#include "app/AgentSession.h"

#include <QElapsedTimer>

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

std::optional<QRect> OpenAgentMenu(const X11Session& session, const QRect& icon) {
    const auto click = [&] {
        session.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(icon.center().x()),
                     QString::number(icon.center().y()), QStringLiteral("click"),
                     QStringLiteral("3")});
    };
    std::optional<QRect> menu;
    QElapsedTimer sinceClick;
    click();
    sinceClick.start();
    WaitUntil(
        [&] {
            menu = session.LargestWindow(QStringLiteral("murivista"));
            // The name matches the program's other windows too, so only one taller than 100 pixels
            // counts as the menu.
            if (menu && menu->height() > 100) {
                return true;
            }
            // Forgets a window that was too small, so that a timeout returns empty. Another click
            // follows only after 3 s, which leaves a slow menu time to appear.
            menu.reset();
            if (sinceClick.elapsed() > 3000) {
                click();
                sinceClick.restart();
            }
            return false;
        },
        20000);
    return menu;
}

} // namespace murivista::test
