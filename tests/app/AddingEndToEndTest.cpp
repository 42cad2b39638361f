/*
 * Drives the real program in an X session: it prepares a home with one picture, starts the agent,
 * drops a directory of photographs on the tree, deletes one of them and makes another the
 * wallpaper. Input goes in as keys, clicks and a drag, and the results are read back from the
 * library file, the thumbnail files and the pixels of the screen. The agent is a process of its
 * own, so its effects are mostly polled for rather than checked once. The steps depend on their
 * order, since the later ones work on the folder that the drop added.
 */
#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QImageReader>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// The last part of the path, "nature", is also the folder name the test looks for in the library
// file after the drop.
const QString kNature = QStringLiteral("/usr/share/backgrounds/mate/nature");

// One folder with one small picture, so the agent has something to show;
// the first-run settings otherwise, without timer, sounds or start-up change.
void PrepareHome(TestProgram& home) {
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const QString path = home.HomeFile(QStringLiteral("pictures/start.png"));
    // QImage::save() does not create directories, so this one has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage start(64, 48, QImage::Format_RGB32);
    start.fill(Qt::darkGray);
    ASSERT_TRUE(start.save(path));
    // The inner call runs first and returns the new folder's slot, which the picture is then added
    // to.
    program.library().AppendPicture(program.library().AppendFolder(QStringLiteral("Start")),
                                    Picture::FromPath(path, 1));
    ASSERT_TRUE(SaveLibrary(program));
    // Read before the changes, so that the settings not touched below are written back as they
    // were read.
    ReadSettings(program);
    Settings& settings = program.settings();
    settings.ChangeOnStartup = false;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    // The deletion step waits for a question and answers it with "y"; without this setting it
    // would wait for nothing.
    settings.ConfirmDelete = true;
    WriteSettings(program);
}

QString LibraryText(const TestProgram& home) {
    // Read from the disk on each call, so that polling sees what the agent has saved since.
    return QString::fromLocal8Bit(home.ReadHomeFile(files::Library));
}

QImage Thumbnail(TestProgram& home, const QString& pictureName) {
    // A file that is absent or unreadable gives a null image, which stays null through the
    // conversion; the check after the drop relies on that.
    return QImage(ThumbnailFilePath(home.program().Home(), ThumbFileFor(pictureName)))
        .convertToFormat(QImage::Format_RGB32);
}

// The mean colour of a block of the picture stretched to the screen, and of
// the same block of the screen.
QColor MeanColour(const QImage& image, const QRect& block) {
    qint64 red = 0, green = 0, blue = 0;
    // QRect's bottom() and right() are the last row and column inside the block, hence <=. The
    // block must not be empty, or the division below is by zero, and it must lie within the image.
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    }
    const qint64 n = qint64(block.width()) * block.height();
    return QColor(int(red / n), int(green / n), int(blue / n));
}

void SaveScreenshot(const QImage& screen, const char* name) {
    const QString directory = qEnvironmentVariable("MURIVISTA_SCREENSHOTS");
    // Without the variable no picture is written. A failed save fails the test but lets it go on.
    if (!directory.isEmpty()) {
        EXPECT_TRUE(screen.save(directory + QStringLiteral("/") + QString::fromLatin1(name)));
    }
}

class AddingEndToEndTest : public ::testing::Test {
protected:
    QByteArray Xdotool(const QStringList& arguments) {
        return session.Run(QStringLiteral("xdotool"), arguments);
    }
    void Key(const char* keys) { PressKeys(session, keys); }
    void MoveTo(const QPoint& point) {
        Xdotool(
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    }
    // A right click, once the menu it opens is drawn.
    bool RightClick(const QPoint& point) {
        MoveTo(point);
        // Taken after the pointer has moved and before the click, so that a change caused by the
        // move alone is not mistaken for the menu.
        const QImage before = session.RootWindow();
        Xdotool({QStringLiteral("click"), QStringLiteral("3")});
        return WaitForPopUp(session, before).has_value();
    }
    // The window has the keyboard and takes commands: its tree is enabled
    // and shows a chosen node.
    bool WindowReady() {
        // Activation comes first; if it fails, the wait for the tree is skipped.
        return ActivateLibraryWindow(session) && WaitForLibraryWindowReady(session).has_value();
    }
    // Opens the tree's last folder from the keyboard, then waits until
    // `shown` finds on the screen what it looks for.
    bool OpenLastFolderUntil(const std::function<bool(const QImage&)>& shown) {
        if (!WindowReady()) {
            return false;
        }
        // End goes to the last row, which is the folder itself while it is closed; Right then
        // opens it.
        Key("End");
        Key("Right");
        // The screen is grabbed anew on each poll, so `shown` may be called many times and has to
        // overwrite what it found before.
        return WaitUntil([&] { return shown(session.RootWindow()); });
    }
    // A member of the fixture, so each test gets a session of its own.
    X11Session session;
};

TEST_F(AddingEndToEndTest, ADroppedDirectoryBecomesAFolderAndItsPicturesAreDeletedAndShown) {
    ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    ASSERT_TRUE(QDir(kNature).exists()) << "scripts/install-deps.sh installs mate-backgrounds";
    // Sorted by name, so that the indexes used below pick the same files on each run.
    const QStringList photographs = QDir(kNature).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(photographs.size(), 4);
    TestProgram home;
    PrepareHome(home);
    QProcess& agent = StartAgent(session, home.HomePath());
    const std::optional<ShownWindow> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";
    ASSERT_TRUE(OpenAgentMenu(session, *icon)) << "the icon's menu did not open";
    Key("w"); // "&Wallpaper Settings"
    // Waited for apart from the readiness below, so that a failure tells a window that never
    // opened from one that opened without a usable tree.
    ASSERT_TRUE(WaitUntil([&] { return LibraryWindow(session).has_value(); }))
        << "the library window did not open";
    const std::optional<QRect> window = WaitForLibraryWindowReady(session);
    ASSERT_TRUE(window) << "the tree did not come up with its folder chosen"
                        << KeptScreen(session, "not-ready");

    const QRect tree = TreeArea(*window);

    // A file manager's drag of the directory onto the tree.
    QProcess& source =
        session.Start(QStringLiteral(MURIVISTA_DRAG_SOURCE), {kNature}, session.Environment());
    std::optional<QRect> sourceWindow;
    ASSERT_TRUE(WaitUntil([&] {
        sourceWindow = session.LargestWindow(QStringLiteral("murivista_drag_source"));
        return sourceWindow.has_value();
    })) << "the drag source did not show";
    ASSERT_TRUE(DragTo(session, source, *sourceWindow, tree.center()))
        << "the tree did not take the drag";
    // The drag source prints what became of the drop; lines other than these three words are
    // passed over.
    const std::optional<QByteArray> answer = WaitForLine(source, [](const QByteArray& line) {
        return line == "copy" || line == "move" || line == "ignored";
    });
    // If no such line came, the optional is empty and compares unequal, so that fails here too.
    EXPECT_EQ(answer, QByteArray("copy")) << "a drop is always a copy";
    // The file has the folder's name and its picture count on lines of their own: for 12
    // photographs the text sought is "nature" followed by "12". The line break in front keeps a
    // longer name that ends in "nature" from matching.
    ASSERT_TRUE(WaitUntil([&] {
        return LibraryText(home).contains(
            QStringLiteral("\r\nnature\r\n%1\r\n").arg(photographs.size()));
    })) << "the drop added no folder: "
        << LibraryText(home).toStdString();
    // Checked without waiting: once the library file lists the folder, its thumbnails are expected
    // to be on the disk.
    for (const QString& name : photographs) {
        EXPECT_FALSE(Thumbnail(home, name).isNull()) << "no thumbnail of " << name.toStdString();
    }

    // The new folder opened: its pictures show their thumbnails.
    QImage screen;
    std::optional<QPoint> second;
    std::optional<QPoint> third;
    // Both thumbnails have to be found in the same grab, so that the two points belong to one
    // layout of the tree. The result is not tested here because the checks below, made after the
    // screenshot is saved, say which picture is missing.
    OpenLastFolderUntil([&](const QImage& shown) {
        screen = shown;
        second = FindShown(screen, tree, Thumbnail(home, photographs[1]));
        third = FindShown(screen, tree, Thumbnail(home, photographs[2]));
        return second.has_value() && third.has_value();
    });
    SaveScreenshot(screen, "dropped.png");
    ASSERT_TRUE(second.has_value()) << "the tree does not show " << photographs[1].toStdString();
    ASSERT_TRUE(third.has_value()) << "the tree does not show " << photographs[2].toStdString();

    // "&Delete" from the menu of the second picture, confirmed.
    ASSERT_TRUE(RightClick(*second + QPoint(16, 16))) << "no context menu";
    SaveScreenshot(session.RootWindow(), "menu.png");
    // Grabbed while the menu is still open, so that the question is what is new compared with it.
    const QImage beforeQuestion = session.RootWindow();
    Key("d");
    const std::optional<ShownWindow> question = WaitForPopUp(session, beforeQuestion);
    ASSERT_TRUE(question) << "no question";
    // Keys go to the active window, so "y" must not be sent before the question is active.
    ASSERT_TRUE(WaitUntilActive(session, *question)) << "the question does not have the keyboard";
    SaveScreenshot(session.RootWindow(), "confirm.png");
    Key("y");
    EXPECT_TRUE(WaitUntil([&] { return !LibraryText(home).contains(photographs[1]); }))
        << "the picture was not deleted";
    EXPECT_TRUE(LibraryText(home).contains(photographs[2]));
    // Deleting takes the picture out of the library only; the photograph itself has to stay.
    EXPECT_TRUE(QFile::exists(kNature + QStringLiteral("/") + photographs[1]));

    // "&Switch To" on the third makes it the wallpaper.
    std::optional<QPoint> third2;
    // The position is looked for again because removing the second picture moves the ones below it
    // up, so the old point no longer fits.
    ASSERT_TRUE(OpenLastFolderUntil([&](const QImage& shown) {
        screen = shown;
        third2 = FindShown(screen, tree, Thumbnail(home, photographs[2]));
        return third2.has_value();
    })) << "the tree no longer shows "
        << photographs[2].toStdString();
    ASSERT_TRUE(RightClick(*third2 + QPoint(16, 16))) << "no context menu";
    Key("s");
    QImageReader reader(kNature + QStringLiteral("/") + photographs[2]);
    // Scaled to the full size of the screen without keeping the proportions, to match a wallpaper
    // that is stretched.
    reader.setScaledSize(screen.size());
    const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
    // A block of 40 by 40 pixels that stops 20 short of the right and bottom edges: on a screen
    // 1280 wide it covers columns 1220 to 1259.
    const QRect corner(screen.width() - 60, screen.height() - 60, 40, 40);
    EXPECT_TRUE(WaitUntil([&] {
        const QImage root = session.RootWindow();
        // Means are compared, with some tolerance, because two scalers need not produce the same
        // pixels. A null grab is ruled out first, as it has no pixels to read.
        return !root.isNull() && Near(MeanColour(root, corner), MeanColour(expected, corner), 16);
    })) << "the wallpaper is not "
        << photographs[2].toStdString();
    SaveScreenshot(session.RootWindow(), "switched.png");
    // Catches an agent that set the wallpaper and then died.
    EXPECT_EQ(agent.state(), QProcess::Running);
}

} // namespace
} // namespace murivista::test
