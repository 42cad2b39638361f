#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace murivista {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    // A command for the agent running for the same home; --change and
    // --settings start one when none runs.
    enum class Remote { None, Change, Settings, Quit };
    Action action = Action::Run;
    std::optional<QString> home;
    QString error;
    Remote remote = Remote::None;
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();

} // namespace murivista
