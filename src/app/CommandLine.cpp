#include "app/CommandLine.h"

#include <QCoreApplication>

namespace murivista {

namespace {

struct RemoteOption {
    const char* name;
    CommandLine::Remote remote;
};
constexpr RemoteOption RemoteOptions[] = {
    {"--change", CommandLine::Remote::Change},
    {"--settings", CommandLine::Remote::Settings},
    {"--quit", CommandLine::Remote::Quit},
};

std::optional<CommandLine::Remote> RemoteOf(const QString& argument) {
    for (const RemoteOption& option : RemoteOptions) {
        if (argument == QLatin1String(option.name)) {
            return option.remote;
        }
    }
    return std::nullopt;
}

} // namespace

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
            if (i + 1 >= arguments.size()) {
                return {CommandLine::Action::Error, std::nullopt,
                        QCoreApplication::translate("CommandLine", "--home needs a directory")};
            }
            result.home = arguments[++i];
            continue;
        }
        if (argument.startsWith(QLatin1String("--home="))) {
            result.home = argument.mid(7);
            continue;
        }
        if (const std::optional<CommandLine::Remote> remote = RemoteOf(argument)) {
            if (result.remote != CommandLine::Remote::None && result.remote != *remote) {
                return {CommandLine::Action::Error, std::nullopt,
                        QCoreApplication::translate(
                            "CommandLine", "give only one of --change, --settings and --quit")};
            }
            result.remote = *remote;
            continue;
        }
        return {CommandLine::Action::Error, std::nullopt,
                QCoreApplication::translate("CommandLine", "unknown argument: %1").arg(argument)};
    }
    return result;
}

QString HelpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: murivista [--home DIR] [--change | --settings | --quit]\n"
        "\n"
        "Murivista keeps a library of pictures and changes the desktop wallpaper\n"
        "from it: at start-up, on a timer, or from its icon in the notification area.\n"
        "\n"
        "  --home DIR   keep the library, settings and thumbnails in DIR\n"
        "  --change     change to the next wallpaper now, as \"Change To\" in the\n"
        "               icon's menu\n"
        "  --settings   open the library window\n"
        "  --quit       end Murivista, as \"Exit\" in the icon's menu\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "\n"
        "--change, --settings and --quit go to the Murivista already running for\n"
        "the same directory; --change and --settings start it when none runs.\n"
        "A start without them, while Murivista runs, opens its library window.\n"
        "\n"
        "Without --home the program's directory is $MURIVISTA_HOME, else the\n"
        "program's own directory when it holds a portable copy, else\n"
        "$XDG_DATA_HOME/murivista (~/.local/share/murivista).\n"
        "MURIVISTA_DESKTOP names the wallpaper backend to use.\n");
}

} // namespace murivista
