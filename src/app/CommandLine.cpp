#include "app/CommandLine.h"

namespace murivista {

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
                        QStringLiteral("--home needs a directory")};
            }
            result.home = arguments[++i];
            continue;
        }
        if (argument.startsWith(QLatin1String("--home="))) {
            result.home = argument.mid(7);
            continue;
        }
        return {CommandLine::Action::Error, std::nullopt,
                QStringLiteral("unknown argument: %1").arg(argument)};
    }
    return result;
}

QString HelpText() {
    return QStringLiteral(
        "Usage: murivista [--home DIR]\n"
        "\n"
        "Murivista keeps a library of pictures and changes the desktop wallpaper\n"
        "from it: at start-up, on a timer, or from its icon in the notification area.\n"
        "\n"
        "  --home DIR   keep the library, settings and thumbnails in DIR\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "\n"
        "Without --home the program's directory is $MURIVISTA_HOME, else the\n"
        "program's own directory when it holds a portable copy, else\n"
        "$XDG_DATA_HOME/murivista (~/.local/share/murivista).\n"
        "MURIVISTA_DESKTOP names the wallpaper backend to use.\n");
}

} // namespace murivista
