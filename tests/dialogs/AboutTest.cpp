/*
 * Tests the About box and the search for a system information program behind one of its buttons.
 * The search tests fill temporary directories with small scripts and pass them as a PATH text, so
 * the result does not depend on what the machine has installed. StartSysInfo receives the launcher
 * as a function, which lets most tests record or refuse a start, while one runs a script for real.
 * The dialog tests then press keys and buttons on the box, and the last one changes the PATH of
 * the whole process for a moment.
 */
#include "dialogs/About.h"
#include "dialogs/SystemInformation.h"
#include "support/TestProgram.h"
#include "support/Waiting.h"
#include "support/WidgetApplication.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// The same message is expected when no program is found and when the one found refuses to start.
const Message kUnavailable{QStringLiteral("System Information Is Unavailable At This Time"),
                           QStringLiteral("Murivista"), MessageIcon::None, MessageButtons::Ok};

// Directories of a fake PATH with fake programs in them.
class FakePath {
public:
    // Creates the directory on the way. Asking for the same name again is harmless, because mkpath
    // also succeeds when the directory exists.
    QString Dir(const QString& name) const {
        const QString path = QDir(root_.path()).filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // An executable script that writes its arguments, one a line, to `log`.
    QString Program(const QString& dir, const QString& name, const QString& log = QString()) {
        const QString path = QDir(Dir(dir)).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (!log.isEmpty()) {
            // The script writes to a .part file and then renames it, so the log appears under its
            // final name only when it is complete. A test waiting for the name can read it at
            // once.
            file.write(QStringLiteral("printf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                           .arg(log)
                           .toUtf8());
        }
        file.close();
        // A file made by QFile is not executable; without this bit the script could not be run.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    QString Path(std::initializer_list<QString> entries) const {
        return QStringList(entries).join(QDir::listSeparator());
    }

    QString Root() const { return root_.path(); }

private:
    QTemporaryDir root_;
};

TEST(SystemInformationTest, FirstProgramOfTheListFoundOnPathWins) {
    FakePath fake;
    const QString a = fake.Dir(QStringLiteral("a"));
    const QString b = fake.Dir(QStringLiteral("b"));
    // Neither found: nothing.
    EXPECT_FALSE(FindSystemInformationProgram(fake.Path({a, b})));
    EXPECT_FALSE(FindSystemInformationProgram(QString()));

    // A program later in the list, then an earlier one in a later directory:
    // the list's order decides, and its arguments come with it.
    const QString xfce = fake.Program(QStringLiteral("a"), QStringLiteral("xfce4-about"));
    EXPECT_EQ(FindSystemInformationProgram(fake.Path({a, b})), (ProgramLaunch{xfce, {}}));
    const QString mate = fake.Program(QStringLiteral("b"), QStringLiteral("mate-system-monitor"));
    EXPECT_EQ(FindSystemInformationProgram(fake.Path({a, b})),
              (ProgramLaunch{mate, {QStringLiteral("--show-system-tab")}}));

    // The same program in two directories: the earlier directory's.
    const QString inB = fake.Program(QStringLiteral("b"), QStringLiteral("hardinfo"));
    const QString inA = fake.Program(QStringLiteral("a"), QStringLiteral("hardinfo"));
    // Only the order of the directories differs between these two calls, so it alone must decide
    // which copy is returned.
    EXPECT_EQ(FindSystemInformationProgram(fake.Path({b, a}))->program, inB);
    EXPECT_EQ(FindSystemInformationProgram(fake.Path({a, b}))->program, inA);
}

TEST(SystemInformationTest, RelativeDirectoriesAndFilesThatCannotRunAreSkipped) {
    FakePath fake;
    fake.Program(QStringLiteral("relative"), QStringLiteral("hardinfo"));
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(fake.Dir(QStringLiteral("relative"))));
    // Programs now lie in the current directory and in its bin directory, so each of the three
    // relative entries would lead to one if it were searched.
    fake.Program(QStringLiteral("relative/bin"), QStringLiteral("hardinfo"));
    // The empty entry and "." mean the current directory; "bin" is below it.
    const auto found = FindSystemInformationProgram(
        fake.Path({QString(), QStringLiteral("."), QStringLiteral("bin")}));
    // The current directory belongs to the whole process, and this one is deleted together with
    // the fake path, so it is put back before anything else happens.
    QDir::setCurrent(cwd);
    EXPECT_FALSE(found);

    const QString abs = fake.Dir(QStringLiteral("abs"));
    {
        QFile plain(QDir(abs).filePath(QStringLiteral("hardinfo")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly)); // not executable
    }
    QDir(abs).mkdir(QStringLiteral("kinfocenter")); // a directory
    EXPECT_FALSE(FindSystemInformationProgram(abs));
    // A program that can run, in the same directory, shows that the search did look there and that
    // the two entries above were passed over for what they are.
    const QString cpux = fake.Program(QStringLiteral("abs"), QStringLiteral("cpu-x"));
    EXPECT_EQ(FindSystemInformationProgram(abs)->program, cpux);
}

TEST(SystemInformationTest, StartsTheProgramFoundOrSaysItIsUnavailable) {
    FakePath fake;
    const QString bin = fake.Dir(QStringLiteral("bin"));
    ScriptedPrompter prompter;
    QVector<ProgramLaunch> started;
    // Takes the place of the real launcher: it notes what would be started and reports success, so
    // no message may follow.
    auto record = [&](const ProgramLaunch& launch) {
        started.append(launch);
        return true;
    };

    prompter.ExpectMessage(kUnavailable);
    StartSysInfo(prompter, bin, record);
    EXPECT_TRUE(started.isEmpty());

    const QString gnome =
        fake.Program(QStringLiteral("bin"), QStringLiteral("gnome-control-center"));
    StartSysInfo(prompter, bin, record);
    EXPECT_EQ(started, (QVector<ProgramLaunch>{{gnome, {QStringLiteral("info-overview")}}}));

    // Found but refusing to start.
    prompter.ExpectMessage(kUnavailable);
    // The program is still on the path, so the message can come only from the failed start.
    StartSysInfo(prompter, bin, [](const ProgramLaunch&) { return false; });
    EXPECT_TRUE(prompter.AllAnswered());
}

TEST(SystemInformationTest, TheProgramRunsWithItsArgumentsAndNoShell) {
    FakePath fake;
    const QString log = QDir(fake.Root()).filePath(QStringLiteral("started"));
    // A directory name a shell would split: the program runs only when its
    // path is passed whole.
    const QString dir = QStringLiteral("odd dir;$HOME");
    fake.Program(dir, QStringLiteral("mate-system-monitor"), log);
    ScriptedPrompter prompter;
    StartSysInfo(prompter, fake.Dir(dir), StartDetached);

    // The program runs on its own after StartSysInfo returns, so the test has to wait for its log.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(log); })) << "the program did not run";
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The script prints one argument a line, so this also shows that nothing else was passed.
    EXPECT_EQ(file.readAll(), QByteArray("--show-system-tab\n"));
}

class AboutTest : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is built.
    void SetUp() override { WidgetApplication(); }

    // Finds a control by type and object name, so the names used in these tests must match those
    // the dialog sets.
    template <typename Control> static Control* Find(frmAbout& box, const char* name) {
        auto* control = box.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }

    TestProgram t;
};

TEST_F(AboutTest, NamesTheProgramAndItsVersion) {
    frmAbout box(t.program());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Murivista"));
    EXPECT_EQ(Find<QLabel>(box, "lblTitle")->text(), QStringLiteral("Murivista"));
    EXPECT_EQ(Find<QLabel>(box, "lblVersion")->text(),
              QStringLiteral("Version ") + QStringLiteral(MURIVISTA_VERSION));
    EXPECT_FALSE(Find<QLabel>(box, "lblDescription")->text().isEmpty());
    EXPECT_TRUE(Find<QLabel>(box, "lblDisclaimer")->text().startsWith(QStringLiteral("Warning: ")));
    EXPECT_EQ(Find<QPushButton>(box, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    EXPECT_TRUE(Find<QPushButton>(box, "cmdOK")->isDefault());
    EXPECT_GE(box.width(), 382);
    EXPECT_GE(box.height(), 237);
    // Equal limits mean the user cannot resize the box. The numbers above are lower bounds only,
    // so the box may come out larger.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
}

TEST_F(AboutTest, OkEnterAndEscCloseTheBox) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // A fresh box for each key, since the key before has closed its own.
        frmAbout box(t.program());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, key);
        EXPECT_FALSE(box.isVisible()) << key;
    }
    frmAbout box(t.program());
    box.show();
    QTest::mouseClick(Find<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutTest, SystemInfoWithoutAToolOnPathSaysSo) {
    FakePath fake;
    // PATH is shared by the whole process. It is saved here and put back right after the click, so
    // later tests see the real one.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", fake.Dir(QStringLiteral("empty")).toUtf8());
    frmAbout box(t.program());
    box.show();
    // Announced before the click, because the button's handler has already run when mouseClick
    // returns.
    t.prompter.ExpectMessage(kUnavailable);
    QTest::mouseClick(Find<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);
    qputenv("PATH", path);
    EXPECT_TRUE(box.isVisible());
}

} // namespace
} // namespace murivista::test
