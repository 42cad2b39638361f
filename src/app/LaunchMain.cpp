#include "app/LaunchMain.h"

#include "app/AgentModule.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/QuickCommand.h"
#include "app/RemoteCommand.h"
#include "app/Translations.h"
#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

namespace murivista {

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

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

AgentAnswer AnswerOf(int reply) {
    switch (static_cast<QuickOutcome::Reply>(reply)) {
    case QuickOutcome::Reply::Accepted:
        return AgentAnswer::Accepted;
    case QuickOutcome::Reply::Refused:
        return AgentAnswer::Refused;
    case QuickOutcome::Reply::OtherUser:
        return AgentAnswer::OtherUser;
    case QuickOutcome::Reply::Silent:
        break;
    }
    return AgentAnswer::Silent;
}

} // namespace

int Launch(int& argc, char** argv) {
    // --help and --version must work without a display.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const CommandLine command = ParseCommandLine(arguments);
    AgentEntry runAgent = nullptr;
    {
        // The answer in the user's language: the translations need the
        // application object, and the texts are made again under it.
        QCoreApplication application(argc, argv);
        InstallTranslations();
        if (const std::optional<int> answered =
                AnswerWithoutStarting(ParseCommandLine(arguments))) {
            return *answered;
        }
        // Found beside the program, which the application object knows.
        runAgent = reinterpret_cast<AgentEntry>(ModuleEntry("agent", kAgentEntry));
        if (!runAgent) {
            std::fprintf(stderr, "murivista: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "main", "a part of the program is missing: %1")
                                        .arg(QStringLiteral("libmurivista_agent"))));
            return 1;
        }
    }
    return runAgent(argc, argv, command);
}

int TellQuickReply(int& argc, char** argv, int reply, const char* text) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Murivista"));
    InstallTranslations();
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv));
    return TellAnswer(command, {AnswerOf(reply), QString::fromUtf8(text)});
}

} // namespace murivista
