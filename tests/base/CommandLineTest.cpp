/*
 * Checks how ParseCommandLine turns an argument list into an action, an optional home, a remote
 * command with its file, and an error text. Both tests walk a table of argument lists, parse each
 * afresh and compare the resulting fields, so the rows do not depend on one another. The lists
 * carry no program name: an empty one stands for a plain start.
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
    // A bare --home at the end lacks its value and is an error with no home, while a home given
    // before --version is still recorded although the action is not Run.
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
        // Checks both directions at once: an error must bring a text, and any other action must
        // leave the text empty.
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
    // Repeating --quit is accepted, but two different commands, or --set with two files, are an
    // error that leaves the remote command at None. With --help the action becomes ShowHelp while
    // the command given beside it stays recorded.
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
        {{QStringLiteral("--previous")}, Action::Run, Remote::Previous},
        {{QStringLiteral("--pause")}, Action::Run, Remote::Pause},
        {{QStringLiteral("--resume")}, Action::Run, Remote::Resume},
        {{QStringLiteral("--current")}, Action::Run, Remote::Current},
        {{QStringLiteral("--set"), QStringLiteral("a b.png")}, Action::Run, Remote::Set},
        {{QStringLiteral("--set=--quit")}, Action::Run, Remote::Set},
        {{QStringLiteral("--set")}, Action::Error, Remote::None},
        {{QStringLiteral("--set=")}, Action::Error, Remote::None},
        {{QStringLiteral("--set"), QStringLiteral("a"), QStringLiteral("--set"),
          QStringLiteral("b")},
         Action::Error,
         Remote::None},
        {{QStringLiteral("--pause"), QStringLiteral("--resume")}, Action::Error, Remote::None},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.remote, c.remote) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(ParseCommandLine({QStringLiteral("--set"), QStringLiteral("a b.png")}).file,
              QStringLiteral("a b.png"));
    // What follows the equals sign is taken whole as the file, so a name that looks like an option
    // is not read as one.
    EXPECT_EQ(ParseCommandLine({QStringLiteral("--set=--quit")}).file, QStringLiteral("--quit"));
    for (const char* option : {"--change", "--settings", "--quit", "--previous", "--pause",
                               "--resume", "--set FILE", "--current"}) {
        EXPECT_TRUE(HelpText().contains(QLatin1String(option))) << option;
    }
}
