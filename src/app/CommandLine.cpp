/*
 * Turns the program's arguments into one CommandLine value, and holds the help text and the list
 * of commands that start no agent. The parser walks the arguments once from left to right and
 * returns a failure at the first one it cannot use; --help and --version also end the walk at
 * once. Words that name a command are looked up in a table, except the --set= form, which carries
 * its file in the same argument. Error and help texts go through Qt's translation, so they are in
 * the user's language only when the translations are installed before the call.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>

namespace murivista {

namespace {

struct RemoteOption {
    const char* name;
    CommandLine::Remote remote;
};
// Names are compared whole, so "--set=a.jpg" finds no entry here; ParseCommandLine has to test for
// that form itself.
constexpr RemoteOption RemoteOptions[] = {
    {"--change", CommandLine::Remote::Change},   {"--settings", CommandLine::Remote::Settings},
    {"--quit", CommandLine::Remote::Quit},       {"--previous", CommandLine::Remote::Previous},
    {"--pause", CommandLine::Remote::Pause},     {"--resume", CommandLine::Remote::Resume},
    {"--current", CommandLine::Remote::Current}, {"--set", CommandLine::Remote::Set},
};

// Starts from a fresh CommandLine, so a home or command read before the error is dropped with it.
CommandLine Failure(const QString& error) {
    CommandLine failed;
    failed.action = CommandLine::Action::Error;
    failed.error = error;
    return failed;
}

std::optional<CommandLine::Remote> RemoteOf(const QString& argument) {
    for (const RemoteOption& option : RemoteOptions) {
        if (argument == QLatin1String(option.name)) {
            return option.remote;
        }
    }
    return std::nullopt;
}

} // namespace

// The order of the arguments counts: "--help --bogus" shows the help, while "--bogus --help" is an
// error. With {"--home", "/a", "--set", "b.jpg"} the index jumps over both values, giving home
// "/a", remote Set and file "b.jpg". A later --home replaces an earlier one.
CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        if (argument == QLatin1String("--home")) {
            // Checked before ++i below, which would otherwise read past the list. The next
            // argument is taken whatever it looks like: "--home --quit" makes "--quit" the
            // directory.
            if (i + 1 >= arguments.size()) {
                return Failure(
                    QCoreApplication::translate("CommandLine", "--home needs a directory"));
            }
            result.home = arguments[++i];
            continue;
        }
        if (argument.startsWith(QLatin1String("--home="))) {
            // 7 is the length of "--home=". With nothing after it the home is set but empty, which
            // is not the same as no home given.
            result.home = argument.mid(7);
            continue;
        }
        const bool setWithFile = argument.startsWith(QLatin1String("--set="));
        const std::optional<CommandLine::Remote> remote =
            setWithFile ? CommandLine::Remote::Set : RemoteOf(argument);
        if (!remote) {
            return Failure(
                QCoreApplication::translate("CommandLine", "unknown argument: %1").arg(argument));
        }
        // Repeating a command is harmless, so "--pause --pause" is one pause. A second --set is
        // refused even so, as each brings a file and only one can be kept.
        if (result.remote != CommandLine::Remote::None &&
            (result.remote != *remote || *remote == CommandLine::Remote::Set)) {
            return Failure(QCoreApplication::translate("CommandLine", "give only one command"));
        }
        result.remote = *remote;
        if (*remote == CommandLine::Remote::Set) {
            if (!setWithFile && i + 1 >= arguments.size()) {
                return Failure(
                    QCoreApplication::translate("CommandLine", "--set needs a picture file"));
            }
            // 6 is the length of "--set=". In the two-argument form ++i also steps over the file,
            // so that the loop does not read it as an option.
            result.file = setWithFile ? argument.mid(6) : arguments[++i];
            // Reached by "--set=" alone and by an empty argument after --set.
            if (result.file.isEmpty()) {
                return Failure(
                    QCoreApplication::translate("CommandLine", "--set needs a picture file"));
            }
        }
    }
    return result;
}

bool StartsNoAgent(CommandLine::Remote remote) {
    // There is no default case, so that a compiler's switch warning can point here when a Remote
    // value is added. None belongs to the second group because a plain start runs the agent.
    switch (remote) {
    case CommandLine::Remote::Quit:
    case CommandLine::Remote::Previous:
    case CommandLine::Remote::Pause:
    case CommandLine::Remote::Resume:
    case CommandLine::Remote::Current:
        return true;
    case CommandLine::Remote::None:
    case CommandLine::Remote::Change:
    case CommandLine::Remote::Settings:
    case CommandLine::Remote::Set:
        break;
    }
    return false;
}

QString HelpText() {
    // The whole text is one translation key: changing a letter of it loses the translations until
    // the catalogues are updated too.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: murivista [--home DIR] [COMMAND]\n"
        "\n"
        "Murivista keeps a library of pictures and changes the desktop wallpaper\n"
        "from it: at start-up, on a timer, or from its icon in the notification area.\n"
        "\n"
        "  --home DIR   keep the library, settings and thumbnails in DIR\n"
        "\n"
        "Commands:\n"
        "  --change     change to the next wallpaper now, as \"Change To\" in the\n"
        "               icon's menu\n"
        "  --previous   go back to the picture shown before (repeatable); --change\n"
        "               then goes forward through the pictures shown since\n"
        "  --pause      stop the timed changes, until --resume\n"
        "  --resume     start the timed changes again\n"
        "  --set FILE   show the picture FILE now, in its style in the library, or\n"
        "               in the automatic style (FILE is not added to the library)\n"
        "  --current    print the path, folder and style of the picture shown,\n"
        "               one per line\n"
        "  --settings   open the library window\n"
        "  --quit       end Murivista, as \"Exit\" in the icon's menu\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "\n"
        "The commands go to the Murivista already running for the same directory;\n"
        "--change, --set and --settings start it when none runs. A command that\n"
        "cannot be done now (a dialog of Murivista or its library window is open)\n"
        "says why and exits with status 1. A start without a command, while\n"
        "Murivista runs, opens its library window.\n"
        "\n"
        "Without --home the program's directory is $MURIVISTA_HOME, else the\n"
        "program's own directory when it holds a portable copy, else\n"
        "$XDG_DATA_HOME/murivista (~/.local/share/murivista).\n"
        "MURIVISTA_DESKTOP names the wallpaper backend to use.\n");
}

} // namespace murivista
