#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace murivista {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    Action action = Action::Run;
    std::optional<QString> home;
    QString error;
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();

} // namespace murivista
