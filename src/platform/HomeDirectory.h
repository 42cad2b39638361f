#pragma once

#include <QString>
#include <optional>

namespace murivista {

// The program's directory: every file the program keeps lives here.
class HomeDirectory {
public:
    explicit HomeDirectory(QString path);

    const QString& Path() const { return path_; }
    QString File(const QString& name) const;

private:
    QString path_;
};

struct HomeChoiceInputs {
    std::optional<QString> homeOption; // --home DIR
    QString homeVariable;              // MURIVISTA_HOME
    QString executableDirectory;
    QString xdgDataHome; // XDG_DATA_HOME, empty when unset
    QString userHome;
};

// --home, then MURIVISTA_HOME, then a portable copy beside the executable,
// then the XDG data home.
QString ChooseHomeDirectory(const HomeChoiceInputs& inputs);

HomeChoiceInputs HomeChoiceInputsFromEnvironment(std::optional<QString> homeOption,
                                                 const QString& executableDirectory);

// Creates the directory when missing; false when that fails.
bool EnsureDirectoryExists(const QString& path);

} // namespace murivista
