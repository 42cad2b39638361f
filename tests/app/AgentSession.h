#pragma once

#include "app/X11Session.h"

namespace murivista::test {

// Starts the program under test in `session` on the home `home`, with
// `commands` after the home option; it shows its wallpaper on the root
// window, as on a bare X session.
QProcess& StartAgent(X11Session& session, const QString& home, const QStringList& commands = {});

// Where the notification area shows the agent's icon, once it does; empty
// when it did not within 20 s.
std::optional<QRect> WaitForAgentIcon(const X11Session& session);

// Right-clicks the agent's icon at `icon` until its menu is shown, and
// returns where; empty when it did not open within 20 s. A busy machine may
// miss the first click on a freshly docked icon.
std::optional<QRect> OpenAgentMenu(const X11Session& session, const QRect& icon);

} // namespace murivista::test
