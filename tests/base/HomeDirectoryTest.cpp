/*
 * Checks which directory ChooseHomeDirectory picks from its inputs: the option, then the variable,
 * then a portable installation beside the executable, then the XDG data directory. Temporary
 * directories play the executable's place, and EnsureDirectoryExists is tested on its own at the
 * end.
 */
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

// Starts with no option, no variable and no XDG data directory, so a test sets just the inputs it
// is about.
HomeChoiceInputs Inputs(const QString& exeDir) {
    return HomeChoiceInputs{std::nullopt, QString(), exeDir, QString(),
                            QStringLiteral("/home/ann")};
}

} // namespace

TEST(ChooseHomeDirectory, OptionThenVariableThenPortableThenXdg) {
    QTemporaryDir exe;
    QFile(QDir(exe.path()).filePath(QStringLiteral("config.cfg"))).open(QIODevice::WriteOnly);

    // All the stronger sources are set at first and then taken away one by one, so each answer
    // shows what was next in line.
    HomeChoiceInputs inputs = Inputs(exe.path());
    inputs.homeOption = QStringLiteral("/srv/option");
    inputs.homeVariable = QStringLiteral("/srv/variable");
    EXPECT_EQ(ChooseHomeDirectory(inputs), QStringLiteral("/srv/option"));

    inputs.homeOption.reset();
    EXPECT_EQ(ChooseHomeDirectory(inputs), QStringLiteral("/srv/variable"));

    inputs.homeVariable.clear();
    EXPECT_EQ(ChooseHomeDirectory(inputs), exe.path());
}

TEST(ChooseHomeDirectory, ExecutableDirectoryWithoutProgramFilesIsNotPortable) {
    QTemporaryDir exe;
    EXPECT_EQ(ChooseHomeDirectory(Inputs(exe.path())),
              QStringLiteral("/home/ann/.local/share/murivista"));

    // Folders.wal alone marks the directory as portable, just as config.cfg does above, and an
    // empty file is enough.
    QFile(QDir(exe.path()).filePath(QStringLiteral("Folders.wal"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(ChooseHomeDirectory(Inputs(exe.path())), exe.path());
}

TEST(ChooseHomeDirectory, XdgDataHomeWhenAbsolute) {
    // The executable's directory does not exist, so the portable choice cannot get in before the
    // XDG one.
    HomeChoiceInputs inputs = Inputs(QStringLiteral("/nonexistent/bin"));
    inputs.xdgDataHome = QStringLiteral("/data");
    EXPECT_EQ(ChooseHomeDirectory(inputs), QStringLiteral("/data/murivista"));
    // The XDG specification has relative paths ignored, so the choice falls back to .local/share
    // under the home directory.
    inputs.xdgDataHome = QStringLiteral("relative/data");
    EXPECT_EQ(ChooseHomeDirectory(inputs), QStringLiteral("/home/ann/.local/share/murivista"));
}

TEST(ChooseHomeDirectory, RelativeOptionIsMadeAbsolute) {
    HomeChoiceInputs inputs = Inputs(QString());
    inputs.homeOption = QStringLiteral("mine");
    EXPECT_EQ(ChooseHomeDirectory(inputs),
              QDir::current().absoluteFilePath(QStringLiteral("mine")));
}

TEST(EnsureDirectoryExists, CreatesNestedDirectories) {
    QTemporaryDir root;
    const QString path = QDir(root.path()).filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(EnsureDirectoryExists(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // A directory that already exists counts as success, so the call can be repeated.
    EXPECT_TRUE(EnsureDirectoryExists(path));
}
