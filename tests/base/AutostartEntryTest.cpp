/*
 * Checks how starting with the desktop session is switched on and off through desktop entry files.
 * The fixture points AutostartPlaces at a temporary tree, so the user's real entries are not
 * touched. The tests put entries there or let SetAutostartEnabled do it, then ask
 * IsAutostartEnabled and look at the files themselves. Others cover the quoting of the command
 * line, a real launch through gio and the directories taken from the environment.
 */
#include "platform/AutostartEntry.h"
#include "support/ScopedVariable.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// The same file name is used in the user's and the system directories, which is what lets a user's
// entry take the place of a system one.
const QString kEntry = QStringLiteral("io.github.murivista.Murivista.desktop");
// What versions before the application id wrote.
const QString kOldEntry = QStringLiteral("murivista.desktop");

class AutostartEntryTest : public ::testing::Test {
protected:
    // Only paths are set here and none of the directories is created, so switching on must cope
    // with a missing one. The user's directory outranks the system ones.
    AutostartEntryTest() {
        places.userDirectory = QDir(root.path()).filePath(QStringLiteral("home/autostart"));
        places.systemDirectories = {QDir(root.path()).filePath(QStringLiteral("xdg1/autostart")),
                                    QDir(root.path()).filePath(QStringLiteral("xdg2/autostart"))};
    }

    // Creates the directory if needed and replaces an entry of the same name.
    static void Write(const QString& directory, const QByteArray& text,
                      const QString& name = kEntry) {
        ASSERT_TRUE(QDir().mkpath(directory));
        QFile file(QDir(directory).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray UserEntryText() const {
        QFile file(places.UserEntry());
        // A missing entry reads as empty text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    AutostartPlaces places;
};

TEST(DesktopExecValueTest, QuotesAndEscapesAsDesktopEntriesNeed) {
    struct Case {
        QString argument;
        // Empty for an argument that cannot be written in an entry at all, such as one with a line
        // break or a tab.
        std::optional<QString> exec;
    };
    // In "/a\b" the quoting turns the one backslash into two and the string escaping turns these
    // into four. A percent sign is doubled because it would otherwise begin a field code, but it
    // needs no quotes. An apostrophe needs quotes but no backslash.
    const Case cases[] = {
        {QStringLiteral("/usr/bin/murivista"), QStringLiteral("/usr/bin/murivista")},
        {QStringLiteral("/opt/My Apps/murivista"), QStringLiteral("\"/opt/My Apps/murivista\"")},
        // Inside quotes " ` $ \ take a backslash, and the string value's own
        // escaping doubles every backslash.
        {QStringLiteral("/a\"b"), QStringLiteral("\"/a\\\\\"b\"")},
        {QStringLiteral("/a$b`c"), QStringLiteral("\"/a\\\\$b\\\\`c\"")},
        {QStringLiteral("/a\\b"), QStringLiteral("\"/a\\\\\\\\b\"")},
        {QStringLiteral("/it's"), QStringLiteral("\"/it's\"")},
        {QStringLiteral("/100%/m"), QStringLiteral("/100%%/m")},
        {QStringLiteral("/café/m"), QStringLiteral("/café/m")},
        {QStringLiteral("/a\nb"), std::nullopt},
        {QStringLiteral("/a\tb"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopExecValue({c.argument}), c.exec) << c.argument.toStdString();
    }
    // Arguments are quoted one by one and joined by spaces, so only the one with a space in it
    // gets quotes.
    EXPECT_EQ(DesktopExecValue(
                  {QStringLiteral("/bin/m"), QStringLiteral("--home"), QStringLiteral("/x y")}),
              QStringLiteral("/bin/m --home \"/x y\""));
}

TEST_F(AutostartEntryTest, TheMostImportantEntryDecides) {
    struct Case {
        const char* name;
        // Empty text here or in the next field means that no such entry is written.
        QByteArray user;
        QByteArray system;
        bool enabled;
    };
    // Ends with a line break, so the keys the cases append begin a line of their own.
    const QByteArray plain = "[Desktop Entry]\nType=Application\nExec=murivista\n";
    // The cases fix three rules: a user's entry decides alone, whatever the system one says; only
    // keys of the [Desktop Entry] group count; and blanks round the equals sign do not matter.
    const Case cases[] = {
        {"none", {}, {}, false},
        {"user entry", plain, {}, true},
        {"user entry hidden", plain + "Hidden=true\n", {}, false},
        {"user entry switched off in GNOME's way",
         plain + "X-GNOME-Autostart-enabled=false\n",
         {},
         false},
        {"Hidden=false", plain + "Hidden=false\n", {}, true},
        {"Hidden in another group", plain + "[Desktop Action x]\nHidden=true\n", {}, true},
        {"system entry only", {}, plain, true},
        {"user entry hides the system one", plain + "Hidden = true\n", plain, false},
        {"user entry over a hidden system one", plain, plain + "Hidden=true\n", true},
    };
    for (const Case& c : cases) {
        // Removes the root directory as well; Write makes the whole path again.
        QDir(root.path()).removeRecursively();
        if (!c.user.isEmpty()) {
            Write(places.userDirectory, c.user);
        }
        if (!c.system.isEmpty()) {
            // The second system directory is used while the first does not exist, so the search
            // must go on past a missing one.
            Write(places.systemDirectories[1], c.system);
        }
        EXPECT_EQ(IsAutostartEnabled(places), c.enabled) << c.name;
    }
}

TEST_F(AutostartEntryTest, SwitchingCreatesRemovesOrHidesTheUserEntry) {
    // The blank in the path shows that the command goes through the quoting before it is written.
    ASSERT_TRUE(SetAutostartEnabled(places, true, QStringLiteral("/opt/m v/murivista")).ok);
    EXPECT_TRUE(IsAutostartEnabled(places));
    const QByteArray text = UserEntryText();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/m v/murivista\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=io.github.murivista.Murivista\n")) << text.toStdString();

    ASSERT_TRUE(SetAutostartEnabled(places, false, QString()).ok);
    // With no system entry to hide, switching off removes the file instead of marking it hidden.
    EXPECT_FALSE(QFile::exists(places.UserEntry()));
    EXPECT_FALSE(IsAutostartEnabled(places));
    EXPECT_TRUE(SetAutostartEnabled(places, false, QString()).ok) << "nothing to remove";

    // A system-wide entry cannot be removed; the user's hides it.
    Write(places.systemDirectories[0], "[Desktop Entry]\nType=Application\nExec=murivista\n");
    ASSERT_TRUE(IsAutostartEnabled(places));
    ASSERT_TRUE(SetAutostartEnabled(places, false, QString()).ok);
    // The system entry is still there and would start the program, so the user's directory must
    // now hold an entry that says no.
    EXPECT_TRUE(UserEntryText().contains("\nHidden=true\n"));
    EXPECT_FALSE(IsAutostartEnabled(places));
    // Switching on again must also undo the Hidden=true that was written just before.
    ASSERT_TRUE(SetAutostartEnabled(places, true, QStringLiteral("/usr/bin/murivista")).ok);
    EXPECT_TRUE(IsAutostartEnabled(places));
}

// An entry an earlier version wrote keeps working, and a change of the
// setting leaves one entry, never two that would both start the program.
TEST_F(AutostartEntryTest, TheEntryOfAnEarlierVersionCountsAndIsReplaced) {
    const QByteArray plain = "[Desktop Entry]\nType=Application\nExec=/old/murivista\n";
    const QString oldEntry = QDir(places.userDirectory).filePath(kOldEntry);
    struct Case {
        const char* name;
        QByteArray old;
        QByteArray system;
        bool enable;
        bool enabledBefore;
        // The file names expected in the user's directory once the setting has been changed.
        QStringList entriesAfter;
    };
    // Whenever the setting changes, the old entry goes. In the last case kEntry is nevertheless
    // left after switching off, because it has to hide the system entry.
    const Case cases[] = {
        {"switched on", plain, {}, true, true, {kEntry}},
        {"switched on from hidden", plain + "Hidden=true\n", {}, true, false, {kEntry}},
        {"switched off", plain, {}, false, true, {}},
        {"switched off over a system entry", plain, plain, false, true, {kEntry}},
    };
    for (const Case& c : cases) {
        QDir(root.path()).removeRecursively();
        Write(places.userDirectory, c.old, kOldEntry);
        if (!c.system.isEmpty()) {
            Write(places.systemDirectories[0], c.system);
        }
        EXPECT_EQ(IsAutostartEnabled(places), c.enabledBefore) << c.name;
        ASSERT_TRUE(SetAutostartEnabled(places, c.enable, QStringLiteral("/usr/bin/murivista")).ok)
            << c.name;
        EXPECT_EQ(IsAutostartEnabled(places), c.enable) << c.name;
        // Joined to one text for comparison, so an empty directory gives an empty string.
        EXPECT_EQ(QDir(places.userDirectory).entryList(QDir::Files).join(QLatin1Char(' ')),
                  c.entriesAfter.join(QLatin1Char(' ')))
            << c.name;
    }

    // The new entry decides over an old one left beside it.
    QDir(root.path()).removeRecursively();
    Write(places.userDirectory, plain, kOldEntry);
    // The new entry is hidden and the old one is not, so the answer would be true if the old one
    // were asked. Merely asking must not remove the old file either.
    Write(places.userDirectory, plain + "Hidden=true\n");
    EXPECT_FALSE(IsAutostartEnabled(places));
    EXPECT_TRUE(QFile::exists(oldEntry));
}

TEST_F(AutostartEntryTest, FailuresAreReportedAndLeaveTheOldState) {
    // The autostart directory's place is taken by a file.
    QFile blocker(places.userDirectory);
    // Creates only the parent, so that a plain file can take the directory's name. This stops even
    // root, which missing permissions would not.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(places.userDirectory).path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SaveResult result = SetAutostartEnabled(places, true, QStringLiteral("/usr/bin/murivista"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(IsAutostartEnabled(places));
    // With the obstacle gone, the next failure can come only from the path, whose line break has
    // no valid form in an entry.
    ASSERT_TRUE(blocker.remove());

    result = SetAutostartEnabled(places, true, QStringLiteral("/bad\npath"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(QFile::exists(places.UserEntry()));
}

// GLib's own launcher reads the entry and must start exactly our program,
// whatever its path holds.
TEST_F(AutostartEntryTest, TheDesktopsLauncherStartsTheProgramOfTheEntry) {
    // Holds a blank, a dollar sign, a backtick, a backslash and both kinds of quotes, so a mistake
    // in either layer of escaping would lead to another path.
    const QString directory = QDir(root.path()).filePath(QStringLiteral("we ird $`x\\'q\"d"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString program = QDir(directory).filePath(QStringLiteral("murivista"));
    const QString marker = QDir(root.path()).filePath(QStringLiteral("started"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes the path it was started by, without a line break, so the marker can be
    // compared with the program's path as it is.
    script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$MARKER\"\n");
    // Closed before the launch, because the bytes must be out of the buffer and Linux refuses to
    // run a file that is open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SetAutostartEnabled(places, true, program).ok);

    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Reaches the script by inheritance through gio, which keeps the marker's path out of the
    // entry.
    environment.insert(QStringLiteral("MARKER"), marker);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), places.UserEntry()});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    // The launcher may return before the script has run, so its end alone does not prove a start.
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }))
        << "the program did not start";
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(started.readAll()), program);
}

TEST(AutostartPlacesTest, FollowTheXdgConfigDirectories) {
    QTemporaryDir root;
    const test::ScopedVariable home("XDG_CONFIG_HOME",
                                    (root.path() + QStringLiteral("/cfg")).toUtf8());
    // The list is separated by colons, and its order is kept as the order of importance. Each
    // directory gets "/autostart" added, as the one from XDG_CONFIG_HOME does.
    const test::ScopedVariable dirs("XDG_CONFIG_DIRS", "/etc/one:/etc/two");
    const AutostartPlaces places = AutostartPlacesFromEnvironment();
    EXPECT_EQ(places.UserEntry(), root.path() + QStringLiteral("/cfg/autostart/") + kEntry);
    EXPECT_EQ(places.systemDirectories, QStringList({QStringLiteral("/etc/one/autostart"),
                                                     QStringLiteral("/etc/two/autostart")}));
}

} // namespace
} // namespace murivista
