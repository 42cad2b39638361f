/*
 * Parses lists of arguments with ParseCommandLine and compares the outcome with tables. One table
 * covers the action and the home directory, the other the command meant for a running instance.
 * The lists hold the arguments alone, without the program's name in front.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace murivista;
using Action = CommandLine::Action;

TEST(ParseCommandLine, Forms) {
    struct Case {
        QStringList arguments;
        Action action;
        std::optional<QString> home;
    };
    // A --home without a value is an error and leaves home unset. With --version after a complete
    // --home, the action changes but the directory read before it is kept.
    const Case cases[] = {
        {{}, Action::Run, std::nullopt},
        {{QStringLiteral("--home"), QStringLiteral("/x")}, Action::Run, QStringLiteral("/x")},
        {{QStringLiteral("--home=/y")}, Action::Run, QStringLiteral("/y")},
        {{QStringLiteral("--help")}, Action::ShowHelp, std::nullopt},
        {{QStringLiteral("--home"), QStringLiteral("/x"), QStringLiteral("--version")},
         Action::ShowVersion,
         QStringLiteral("/x")},
        {{QStringLiteral("--home")}, Action::Error, std::nullopt},
        {{QStringLiteral("--frobnicate")}, Action::Error, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.home, c.home) << c.arguments.join(' ').toStdString();
        // The error text must be there exactly when the action is Error, so a caller can rely on
        // either one.
        EXPECT_EQ(parsed.action == Action::Error, !parsed.error.isEmpty());
    }
}

TEST(ParseCommandLine, RemoteCommands) {
    using Remote = CommandLine::Remote;
    struct Case {
        QStringList arguments;
        Action action;
        Remote remote;
    };
    // Giving the same command twice is allowed, but two different ones are an error and leave no
    // command set. With --help the action becomes ShowHelp while the command before it stays
    // recorded.
    const Case cases[] = {
        {{}, Action::Run, Remote::None},
        {{QStringLiteral("--change")}, Action::Run, Remote::Change},
        {{QStringLiteral("--settings"), QStringLiteral("--home=/x")},
         Action::Run,
         Remote::Settings},
        {{QStringLiteral("--home"), QStringLiteral("/x"), QStringLiteral("--quit")},
         Action::Run,
         Remote::Quit},
        {{QStringLiteral("--quit"), QStringLiteral("--quit")}, Action::Run, Remote::Quit},
        {{QStringLiteral("--change"), QStringLiteral("--quit")}, Action::Error, Remote::None},
        {{QStringLiteral("--change"), QStringLiteral("--help")}, Action::ShowHelp, Remote::Change},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.remote, c.remote) << c.arguments.join(' ').toStdString();
    }
    for (const char* option : {"--change", "--settings", "--quit"}) {
        EXPECT_TRUE(HelpText().contains(QLatin1String(option))) << option;
    }
}
