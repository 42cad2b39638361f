/*
 * Settles which directory the program keeps its files in and builds paths inside it. The
 * environment is read once into HomeChoiceInputs, and the choice then works from those inputs,
 * asking the disk only about a portable copy. Choosing creates nothing; that is left to
 * EnsureDirectoryExists.
 */
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace murivista {

HomeDirectory::HomeDirectory(QString path) : path_(QDir::cleanPath(std::move(path))) {}

QString HomeDirectory::File(const QString& name) const {
    return QDir(path_).filePath(name);
}

namespace {

bool IsPortableCopy(const QString& directory) {
    // The home must take new files, so a copy in a read-only place is passed over even when it
    // holds the files looked for below.
    if (directory.isEmpty() || !QFileInfo(directory).isWritable()) {
        return false;
    }
    QDir dir(directory);
    return dir.exists(QStringLiteral("config.cfg")) || dir.exists(QStringLiteral("Folders.wal"));
}

} // namespace

QString ChooseHomeDirectory(const HomeChoiceInputs& inputs) {
    // An empty option counts as none given. A relative one is made absolute here, so that a later
    // change of the working directory does not move the home.
    if (inputs.homeOption && !inputs.homeOption->isEmpty()) {
        return QDir(*inputs.homeOption).absolutePath();
    }
    if (!inputs.homeVariable.isEmpty()) {
        return QDir(inputs.homeVariable).absolutePath();
    }
    if (IsPortableCopy(inputs.executableDirectory)) {
        return inputs.executableDirectory;
    }
    return DefaultHomeDirectory(inputs);
}

QString DefaultHomeDirectory(const HomeChoiceInputs& inputs) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    QString dataHome = inputs.xdgDataHome;
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        // A userHome of /home/u ends as /home/u/.local/share/murivista.
        dataHome = QDir(inputs.userHome).filePath(QStringLiteral(".local/share"));
    }
    return QDir(dataHome).filePath(QStringLiteral("murivista"));
}

HomeChoiceInputs HomeChoiceInputsFromEnvironment(std::optional<QString> homeOption,
                                                 const QString& executableDirectory) {
    return HomeChoiceInputs{std::move(homeOption), qEnvironmentVariable("MURIVISTA_HOME"),
                            executableDirectory, qEnvironmentVariable("XDG_DATA_HOME"),
                            QDir::homePath()};
}

bool EnsureDirectoryExists(const QString& path) {
    return QDir().mkpath(path);
}

} // namespace murivista
