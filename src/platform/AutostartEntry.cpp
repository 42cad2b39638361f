/*
 * Reads and changes whether the desktop starts the program at login, through .desktop files in the
 * autostart directories. The user's directory comes before the system's, and in it the current
 * file name before the old one. Switching on writes a user entry with the command line quoted and
 * escaped; switching off removes the user's entries, or leaves a hidden one where a system entry
 * would take over. Nothing is cached: each query looks at the files again.
 */
#include "platform/AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace murivista {

namespace {

const QString kEntryFileName = QStringLiteral(MURIVISTA_APP_ID ".desktop");
// The name versions before the application id gave the user's entry.
const QString kOldEntryFileName = QStringLiteral("murivista.desktop");
const QString kAutostartFolder = QStringLiteral("autostart");

// Characters that make an Exec argument need quotes, and those that must be
// escaped inside them.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString kEscapedInQuotes = QStringLiteral("\"`$\\");

struct EntryFlags {
    bool hidden = false;
    bool switchedOff = false;
};

// The two keys of the [Desktop Entry] group that keep a program from
// starting. Empty when the file cannot be read.
std::optional<EntryFlags> ReadEntryFlags(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // An entry with neither key starts the program, so both flags begin as false.
    EntryFlags flags;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups may hold keys of the same names, so each group header decides anew
            // whether the lines after it count.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || line.startsWith(QLatin1Char('#')) || equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Hidden")) {
            // The comparison is exact: "True" or "1" does not hide the entry. If a key comes
            // twice, the later line counts.
            flags.hidden = value == QLatin1String("true");
        } else if (key == QLatin1String("X-GNOME-Autostart-enabled")) {
            flags.switchedOff = value == QLatin1String("false");
        }
    }
    return flags;
}

// An entry that cannot be read counts as not starting.
bool StartsAtLogin(const QString& path) {
    const std::optional<EntryFlags> flags = ReadEntryFlags(path);
    return flags && !flags->hidden && !flags->switchedOff;
}

QString EntryIn(const QString& directory) {
    return QDir(directory).filePath(kEntryFileName);
}

// Only the current file name is looked for: the hidden user entry is written under that name and
// covers system entries of the same name only.
bool HasSystemEntry(const AutostartPlaces& places) {
    for (const QString& directory : places.systemDirectories) {
        if (QFileInfo::exists(EntryIn(directory))) {
            return true;
        }
    }
    return false;
}

QString QuoteExecArgument(const QString& argument) {
    // An empty argument needs quotes as well, or it would vanish from the command line.
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.begin(), argument.end(),
                                          [](QChar c) { return kReserved.contains(c); });
    QString quoted;
    for (const QChar c : argument) {
        if (needsQuotes && kEscapedInQuotes.contains(c)) {
            quoted += QLatin1Char('\\');
        }
        // A lone percent sign would start a field code.
        quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    return needsQuotes ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted;
}

QByteArray EntryText(const QString& exec) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Murivista\n"
                          "Comment=Changes the desktop wallpaper from your picture library\n"
                          "Exec=%1\n"
                          "Icon=" MURIVISTA_APP_ID "\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec)
        .toUtf8();
}

// No Exec line is needed: by the autostart rules Hidden=true makes the desktop ignore this entry
// and those of the same name in less important directories.
QByteArray HiddenEntryText() {
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Murivista\n"
                             "Hidden=true\n");
}

QString OldUserEntry(const AutostartPlaces& places) {
    return QDir(places.userDirectory).filePath(kOldEntryFileName);
}

// The user's entry that decides: the new name's, else an old one's.
QString DecidingUserEntry(const AutostartPlaces& places) {
    // The old path comes back even when neither file exists, so the caller still has to test for
    // it.
    return QFileInfo::exists(places.UserEntry()) ? places.UserEntry() : OldUserEntry(places);
}

SaveResult RemoveFile(const QString& path) {
    QFile file(path);
    // A file that is not there counts as removed, so switching off twice succeeds.
    if (file.exists() && !file.remove()) {
        return {false, QCoreApplication::translate("AutostartEntry", "cannot remove %1: %2")
                           .arg(path, file.errorString())};
    }
    return {};
}

SaveResult WriteUserEntry(const AutostartPlaces& places, const QByteArray& text) {
    if (!QDir().mkpath(places.userDirectory)) {
        return {false,
                QCoreApplication::translate("AutostartEntry", "cannot create the directory %1")
                    .arg(places.userDirectory)};
    }
    // Links are followed by default here: an entry that is a link stays one, and the file it names
    // is replaced.
    return SaveWholeFile(places.UserEntry(), text);
}

} // namespace

QString AutostartPlaces::UserEntry() const {
    return EntryIn(userDirectory);
}

AutostartPlaces AutostartPlacesFromEnvironment() {
    // The user's own configuration directory comes first.
    const QStringList configDirectories =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    AutostartPlaces places;
    for (const QString& directory : configDirectories) {
        const QString autostart = QDir(directory).filePath(kAutostartFolder);
        // Only the first directory finds this empty and becomes the user's; the rest keep their
        // order, which is their order of importance.
        if (places.userDirectory.isEmpty()) {
            places.userDirectory = autostart;
        } else {
            places.systemDirectories.append(autostart);
        }
    }
    return places;
}

bool IsAutostartEnabled(const AutostartPlaces& places) {
    // Only the most important entry counts.
    const QString user = DecidingUserEntry(places);
    // A user entry ends the search even when it is hidden or unreadable; the system's entries are
    // not asked then.
    if (QFileInfo::exists(user)) {
        return StartsAtLogin(user);
    }
    for (const QString& directory : places.systemDirectories) {
        if (QFileInfo::exists(EntryIn(directory))) {
            return StartsAtLogin(EntryIn(directory));
        }
    }
    return false;
}

SaveResult SetAutostartEnabled(const AutostartPlaces& places, bool enabled,
                               const QString& program) {
    if (enabled) {
        // Checked before any file is touched, so a path that cannot be written as a command leaves
        // the present entries as they are.
        const std::optional<QString> exec = DesktopExecValue({program});
        if (!exec) {
            return {false, QCoreApplication::translate(
                               "AutostartEntry", "the program's path %1 cannot be started from an "
                                                 "autostart entry")
                               .arg(program)};
        }
        // The new entry is written first: if that fails, the old one is still there and keeps
        // deciding.
        const SaveResult written = WriteUserEntry(places, EntryText(*exec));
        // An old entry beside the new one would start the program twice.
        return written.ok ? RemoveFile(OldUserEntry(places)) : written;
    }
    // The old entry has to go as well, since it would decide again once the one under the current
    // name is removed. If it cannot be removed, nothing else is changed.
    if (const SaveResult old = RemoveFile(OldUserEntry(places)); !old.ok) {
        return old;
    }
    // Just removing the user's entry would let the system's start the program, so a hidden entry
    // is put over it.
    if (HasSystemEntry(places)) {
        return WriteUserEntry(places, HiddenEntryText());
    }
    return RemoveFile(places.UserEntry());
}

// Two layers of escaping apply in turn: the argument /opt/my $app is first quoted as "/opt/my
// \$app", and then its backslash is doubled, giving "/opt/my \\$app". Arguments are quoted one by
// one, so the spaces that join them stay outside the quotes.
std::optional<QString> DesktopExecValue(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) {
        const bool control = std::any_of(argument.begin(), argument.end(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() == 0x7f;
        });
        // One control character refuses the whole command; a line break, for one, would end the
        // Exec line early.
        if (control) {
            return std::nullopt;
        }
        quoted.append(QuoteExecArgument(argument));
    }
    // Exec is a string value, whose own escaping comes on top of the quoting.
    return quoted.join(QLatin1Char(' ')).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

} // namespace murivista
