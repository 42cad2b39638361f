#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QApplication>
#include <cstdio>

using namespace murivista;

int main(int argc, char* argv[]) {
    // --help and --version must work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine command = ParseCommandLine(arguments);
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(HelpText()), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("murivista %s\n", MURIVISTA_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "murivista: %s\nTry 'murivista --help'.\n", qPrintable(command.error));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Murivista"));
    QApplication::setApplicationVersion(QStringLiteral(MURIVISTA_VERSION));
    return RunProgram(command);
}
