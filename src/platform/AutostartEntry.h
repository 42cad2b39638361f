#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace murivista {

// Where the session looks for programs to start at login: the user's own
// autostart directory first, then the system's, most important first.
struct AutostartPlaces {
    QString userDirectory;
    QStringList systemDirectories;

    QString UserEntry() const;
};

// $XDG_CONFIG_HOME/autostart and $XDG_CONFIG_DIRS/autostart.
AutostartPlaces AutostartPlacesFromEnvironment();

// The entry is the setting itself, so that the desktop's own session
// settings show and change the same thing: starting at login is on when the
// most important entry there is not hidden or switched off. The user's
// entry of an earlier version, murivista.desktop, counts where the user has
// none of the application id's name, and is replaced when the setting
// changes.
bool IsAutostartEnabled(const AutostartPlaces& places);

// Writes the user's entry starting `program`, or takes it away: removed, or
// hidden when a system entry of the same name would start it all the same.
SaveResult SetAutostartEnabled(const AutostartPlaces& places, bool enabled, const QString& program);

// The Exec value that runs `arguments` as they are, quoted and escaped as
// desktop entries need; empty for arguments no Exec line can carry.
std::optional<QString> DesktopExecValue(const QStringList& arguments);

} // namespace murivista
