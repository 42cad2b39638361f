/*
 * Runs ClaimHomeOrExplain on real directories and checks both what it returns and what it tells
 * the user through a ScriptedPrompter. A claim made, or one held by another instance, passes
 * without a message, while a home or a lock that cannot be made gives Failed and one critical
 * message. Each SingleInstance gets its runtime directory from the test, so the place of the lock
 * is chosen apart from the home.
 */
#include "app/HomeAccess.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::ScriptedPrompter;

// The two-argument arg() fills both places in one pass, so a "%2" inside the home's path would
// stay as it is.
Message Unusable(const QString& home, const QString& failure) {
    return {QStringLiteral("Murivista cannot keep its files in the directory \"%1\": %2")
                .arg(home, failure),
            QStringLiteral("Murivista"), MessageIcon::Critical, MessageButtons::Ok};
}

TEST(HomeAccessTest, AMissingHomeIsMadeAndClaimedWithoutAWord) {
    QTemporaryDir root;
    QTemporaryDir runtime;
    // None of the three levels exists yet, so the parents have to be made too.
    const QString home = QDir(root.path()).filePath(QStringLiteral("a/b/murivista"));
    ScriptedPrompter prompter;
    SingleInstance first(home, {runtime.path(), {}});
    EXPECT_EQ(ClaimHomeOrExplain(home, first, prompter), SingleInstance::Claim::Claimed);
    EXPECT_TRUE(QFileInfo(home).isDir());
    // The first instance is still in scope and keeps its claim, which is why the second finds the
    // home held.
    SingleInstance second(home, {runtime.path(), {}});
    EXPECT_EQ(ClaimHomeOrExplain(home, second, prompter), SingleInstance::Claim::HeldByAnother);
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST(HomeAccessTest, AHomeThatCannotBeMadeIsExplained) {
    QTemporaryDir root;
    const QString file = QDir(root.path()).filePath(QStringLiteral("file"));
    // The temporary QFile leaves an empty regular file behind, and no directory can be made
    // beneath one.
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QString home = QDir(file).filePath(QStringLiteral("murivista"));
    ScriptedPrompter prompter;
    prompter.ExpectMessageStartingWith(
        Unusable(home, QStringLiteral("the directory could not be created.\n\n")));
    QTemporaryDir runtime;
    // The runtime directory is usable here, so only the home can fail.
    SingleInstance instance(home, {runtime.path(), {}});
    EXPECT_EQ(ClaimHomeOrExplain(home, instance, prompter), SingleInstance::Claim::Failed);
    EXPECT_TRUE(prompter.AllAnswered());
}

TEST(HomeAccessTest, ARuntimeDirectoryWhereNoLockCanBeMadeIsExplainedWithTheSystemsReason) {
    QTemporaryDir home;
    // sysfs lets nobody, root included, create a file in it.
    const QString runtime = QStringLiteral("/sys");
    ScriptedPrompter prompter;
    // The expected text stops at the bracket because the reason after it varies with the system;
    // the two accepted reasons are checked below.
    prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista cannot start: its lock file could not be created in /sys ("),
         QStringLiteral("Murivista"), MessageIcon::Critical, MessageButtons::Ok});
    SingleInstance instance(home.path(), {runtime, {}});
    EXPECT_EQ(ClaimHomeOrExplain(home.path(), instance, prompter), SingleInstance::Claim::Failed);
    ASSERT_EQ(prompter.Messages().size(), 1);
    const QString text = prompter.Messages().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("(Permission denied)")) ||
                text.contains(QStringLiteral("(Read-only file system)")))
        << text.toStdString();
}

TEST(HomeAccessTest, NoPrivateRuntimeDirectoryIsExplained) {
    QTemporaryDir home;
    ScriptedPrompter prompter;
    prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista cannot start: there is no private directory for its lock "
                        "file (/tmp/murivista-0 cannot be used: it belongs to another user)"),
         QStringLiteral("Murivista"), MessageIcon::Critical, MessageButtons::Ok});
    // An empty path with an error text stands for a failed choice of directory. The text is handed
    // in, so the test needs nothing in /tmp, and it must come back inside the message's brackets.
    SingleInstance instance(
        home.path(),
        {{}, QStringLiteral("/tmp/murivista-0 cannot be used: it belongs to another user")});
    EXPECT_EQ(ClaimHomeOrExplain(home.path(), instance, prompter), SingleInstance::Claim::Failed);
    EXPECT_TRUE(prompter.AllAnswered());
}

} // namespace
} // namespace murivista
