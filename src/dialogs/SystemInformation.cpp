/*
 * Looks for a system-information program along a PATH value and starts it through the starter
 * passed in. A failed search and a failed start end in the same message.
 */
#include "dialogs/SystemInformation.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace murivista {

std::optional<ProgramLaunch> FindSystemInformationProgram(const QString& pathVariable) {
    QStringList directories;
    for (const QString& directory : pathVariable.split(QDir::listSeparator())) {
        if (QDir::isAbsolutePath(directory)) {
            directories.append(directory);
        }
    }
    // Programs are the outer loop, so their order outweighs that of the directories: the first
    // program in the last directory beats the second program in the first.
    for (const ProgramLaunch& candidate : SystemInformationPrograms()) {
        for (const QString& directory : directories) {
            const QFileInfo file(QDir(directory).filePath(candidate.program));
            if (file.isFile() && file.isExecutable()) {
                return ProgramLaunch{file.absoluteFilePath(), candidate.arguments};
            }
        }
    }
    return std::nullopt;
}

bool StartDetached(const ProgramLaunch& launch) {
    return QProcess::startDetached(launch.program, launch.arguments);
}

void StartSysInfo(Prompter& prompter, const QString& pathVariable, const ProgramStarter& start) {
    const std::optional<ProgramLaunch> found = FindSystemInformationProgram(pathVariable);
    // Just the one program found is tried; when it does not start, later candidates are not.
    if (found && start(*found)) {
        return;
    }
    ShowMessage(prompter,
                QCoreApplication::translate("SystemInformation",
                                            "System Information Is Unavailable At This Time"),
                QStringLiteral("Murivista"), MessageIcon::None);
}

} // namespace murivista
