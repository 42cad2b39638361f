#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace murivista {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    // A command for the agent running for the same home; --change, --set
    // and --settings start one when none runs.
    enum class Remote { None, Change, Settings, Quit, Previous, Pause, Resume, Set, Current };
    Action action = Action::Run;
    std::optional<QString> home;
    QString error;
    Remote remote = Remote::None;
    QString file; // of --set
};

// Commands that only ever talk to a running agent, and so need no display.
bool StartsNoAgent(CommandLine::Remote remote);

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();

} // namespace murivista
