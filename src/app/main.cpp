#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "platform/MemoryUse.h"
#include "platform/imaging/VipsLoader.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <optional>

using namespace murivista;

namespace {

// What the program does instead of starting the agent: its help, its version,
// a wrong argument, a command for the running agent, a missing display;
// nothing when it may start. Needs a core application object.
std::optional<int> AnswerWithoutStarting(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(HelpText()), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("murivista %s\n", MURIVISTA_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "murivista: %s\n%s\n", qPrintable(command.error),
                     qPrintable(QCoreApplication::translate("main", "Try 'murivista --help'.")));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    QCoreApplication::setApplicationName(QStringLiteral("Murivista"));
    if (StartsNoAgent(command.remote)) {
        return RunAgentCommand(command);
    }
    // Qt would abort with its plugin list instead.
    const std::optional<QString> missing = MissingDisplayHere();
    // A later start hands its command to the agent before it connects to a
    // display of its own, which would cost more than the command itself.
    if (!missing || command.remote != CommandLine::Remote::None) {
        if (const std::optional<int> sent = HandToRunningAgent(command)) {
            return *sent;
        }
    }
    if (missing) {
        std::fprintf(stderr, "murivista: %s\n", qPrintable(*missing));
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version must work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine command = ParseCommandLine(arguments);
    {
        // The answer in the user's language: the translations need the
        // application object, and the texts are made again under it.
        QCoreApplication application(argc, argv);
        InstallTranslations();
        if (const std::optional<int> answered =
                AnswerWithoutStarting(ParseCommandLine(arguments))) {
            return *answered;
        }
    }

    // Both before any thread starts: the allocator's limits apply to the
    // threads made after, and libvips is told by way of the environment to
    // start without its modules.
    LimitMemoryArenas();
    KeepVipsModulesForLater();
    QApplication application(argc, argv);
    // Damaged pictures are told in messages; what Qt's decoders warn of on
    // the way (a PNG's odd colour profile) says nothing more to a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
    QApplication::setApplicationName(QStringLiteral("Murivista"));
    QApplication::setApplicationVersion(QStringLiteral(MURIVISTA_VERSION));
    InstallTranslations();
    return RunProgram(command);
}
