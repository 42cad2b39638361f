#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace murivista {

class Prompter;

// A program and the arguments it is started with, never through a shell.
struct ProgramLaunch {
    QString program;
    QStringList arguments;

    bool operator==(const ProgramLaunch&) const = default;
};

// The system-information programs, the first found wins: the dedicated
// tools first, then the desktops' own system pages.
const std::vector<ProgramLaunch>& SystemInformationPrograms();

// The first of those programs that is an executable file in a directory of
// `pathVariable` (a PATH value); relative directories, the empty one
// included, are never searched. The program is named by its full path.
std::optional<ProgramLaunch> FindSystemInformationProgram(const QString& pathVariable);

// Starts a program on its own (it outlives this one); false when it could
// not be started.
using ProgramStarter = std::function<bool(const ProgramLaunch&)>;
bool StartDetached(const ProgramLaunch& launch);

// "&System Info...": starts the first system-information program found on
// `pathVariable`; when there is none or it cannot be started, says so.
void StartSysInfo(Prompter& prompter, const QString& pathVariable, const ProgramStarter& start);

} // namespace murivista
