/*
 * Checks which directory ChooseRuntimeDirectory picks from a session directory and a temporary
 * directory. A private session directory is taken as it is; otherwise a directory named after the
 * user is made, or found again, below the temporary one. When something unsuitable already holds
 * that name, the path comes back empty and the error names it. The tests build these situations
 * with real directories, links and modes inside a QTemporaryDir.
 */
#include "platform/RuntimeDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murivista {
namespace {

QString MakeDirectory(const QTemporaryDir& root, const QString& name, mode_t mode) {
    const QString path = QDir(root.path()).filePath(name);
    EXPECT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
    // mkdir filters the mode through the umask, so chmod sets the exact bits the test asks for.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

// Repeats the naming rule of the code under test and must change with it: effective user 1000
// gives murivista-1000.
QString OwnName(const QString& tempRoot) {
    return QDir(tempRoot).filePath(QStringLiteral("murivista-%1").arg(::geteuid()));
}

mode_t ModeOf(const QString& path) {
    // lstat describes a link itself and not its target. The mask drops the file type but keeps the
    // set-id and sticky bits, so comparing with 0700 also fails if one of those is set.
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

TEST(RuntimeDirectoryTest, TheSessionsOwnDirectoryWhenItIsPrivate) {
    QTemporaryDir root;
    const QString xdg = MakeDirectory(root, QStringLiteral("run"), 0700);
    const RuntimeDirectory chosen = ChooseRuntimeDirectory(xdg, root.path());
    EXPECT_EQ(chosen.path, xdg);
    EXPECT_FALSE(QFileInfo::exists(OwnName(root.path()))) << "no fallback made";
}

// XDG_RUNTIME_DIR unset, missing, open to others or a link: a private
// directory of ours in the temporary directory instead.
TEST(RuntimeDirectoryTest, OtherwiseAPrivateDirectoryOfOurOwn) {
    QTemporaryDir root;
    const QString open = MakeDirectory(root, QStringLiteral("open"), 0755);
    const QString target = MakeDirectory(root, QStringLiteral("target"), 0700);
    const QString link = QDir(root.path()).filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    for (const QString& xdg : {QString(), QStringLiteral("/nonexistent/run"), open, link,
                               QStringLiteral("relative/run")}) {
        // Each value gets a temporary directory of its own, so a fallback made for one is not
        // simply found by the next.
        const QString temp = QDir(root.path()).filePath(QStringLiteral("t%1").arg(qHash(xdg)));
        ASSERT_TRUE(QDir().mkpath(temp));
        const RuntimeDirectory chosen = ChooseRuntimeDirectory(xdg, temp);
        EXPECT_EQ(chosen.path, OwnName(temp)) << xdg.toStdString() << chosen.error.toStdString();
        EXPECT_EQ(ModeOf(chosen.path), 0700u) << xdg.toStdString();
        // Found again the next time.
        EXPECT_EQ(ChooseRuntimeDirectory(xdg, temp).path, chosen.path);
    }
}

// What another user may have put there is never used.
TEST(RuntimeDirectoryTest, AFallbackOthersCouldReachIsRefused) {
    QTemporaryDir root;
    const QString own = OwnName(root.path());
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const QString elsewhere = MakeDirectory(root, QStringLiteral("elsewhere"), 0700);
    const Case cases[] = {
        {"open to others",
         [&] {
             ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0777), 0);
             ::chmod(QFile::encodeName(own).constData(), 0777);
         }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(elsewhere, own)); }},
        {"a file",
         [&] {
             QFile file(own);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"another user's",
         [&] {
             ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0700), 0);
             ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        // chown to another user needs root, so an ordinary run leaves this row out instead of
        // failing in its setup.
        if (std::string(c.what) == "another user's" && ::geteuid() != 0) {
            std::printf("skipped \"another user's\": only root can give a directory away\n");
            continue;
        }
        c.make();
        const RuntimeDirectory chosen = ChooseRuntimeDirectory({}, root.path());
        EXPECT_TRUE(chosen.path.isEmpty()) << c.what;
        EXPECT_TRUE(chosen.error.contains(own)) << c.what << ": " << chosen.error.toStdString();
        // The name may be a file, a link or a directory by now. Removing a file or link first
        // keeps the directory steps from working through the link on its target, and leaves the
        // name free for the next row.
        QFile::remove(own);
        QDir(own).removeRecursively();
        QDir().rmdir(own);
    }
}

} // namespace
} // namespace murivista
