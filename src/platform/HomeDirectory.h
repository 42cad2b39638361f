#pragma once

#include "platform/DirectoryNames.h"

#include <QString>
#include <memory>
#include <optional>

namespace murivista {

// The program's directory: every file the program keeps lives here.
class HomeDirectory {
public:
    explicit HomeDirectory(QString path);

    const QString& Path() const { return path_; }
    QString File(const QString& name) const;

    // The listing of the directory the program looks names up in most (its
    // thumbnails), shared by every copy of this home.
    DirectoryNames& Names() const { return *names_; }

private:
    QString path_;
    std::shared_ptr<DirectoryNames> names_ = std::make_shared<DirectoryNames>();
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
// The last of these, the home of a plain installation.
QString DefaultHomeDirectory(const HomeChoiceInputs& inputs);

HomeChoiceInputs HomeChoiceInputsFromEnvironment(std::optional<QString> homeOption,
                                                 const QString& executableDirectory);

// Creates the directory when missing; false when that fails.
bool EnsureDirectoryExists(const QString& path);

} // namespace murivista
