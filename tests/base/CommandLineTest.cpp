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
        EXPECT_EQ(parsed.action == Action::Error, !parsed.error.isEmpty());
    }
}
