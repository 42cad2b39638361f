/*
 * Runs the real program in an X session of its own and works it from outside with mouse and keys:
 * a directory is dropped on the library window, one of its pictures is deleted and another made
 * the wallpaper. Results are read from the home's files and from grabs of the screen, since the
 * agent is a separate process. The steps build on each other, so a fatal assertion ends the test
 * where a later step would have nothing to work on. Waiting is done by polling with a time limit.
 */
#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QImageReader>
#include <QThread>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QString kNature = QStringLiteral("/usr/share/backgrounds/mate/nature");

// One folder with one small picture, so the agent has something to show;
// the first-run settings otherwise, without timer, sounds or start-up change.
void PrepareHome(TestProgram& home) {
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const QString path = home.HomeFile(QStringLiteral("pictures/start.png"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage start(64, 48, QImage::Format_RGB32);
    start.fill(Qt::darkGray);
    ASSERT_TRUE(start.save(path));
    // AppendFolder runs first and its result is the folder that receives the picture.
    program.library().AppendPicture(program.library().AppendFolder(QStringLiteral("Start")),
                                    Picture::FromPath(path, 1));
    ASSERT_TRUE(SaveLibrary(program));
    // Fills the settings before single ones are changed, so that WriteSettings stores a complete
    // set. The home must be ready on disk before the agent starts, as the agent reads it from
    // there.
    ReadSettings(program);
    Settings& settings = program.settings();
    settings.ChangeOnStartup = false;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    // The test answers the question with a key, so it has to be asked.
    settings.ConfirmDelete = true;
    WriteSettings(program);
}

// Reads the file anew on each call. The agent's changes show up there only, not in the library
// object that this process filled.
QString LibraryText(const TestProgram& home) {
    return QString::fromLocal8Bit(home.ReadHomeFile(files::Library));
}

// A missing or unreadable file gives a null image, which stays null through the conversion, so
// callers can test for it with isNull().
QImage Thumbnail(TestProgram& home, const QString& pictureName) {
    return QImage(ThumbnailFilePath(home.program().Home(), ThumbFileFor(pictureName)))
        .convertToFormat(QImage::Format_RGB32);
}

// The mean colour of a block of the picture stretched to the screen, and of
// the same block of the screen.
QColor MeanColour(const QImage& image, const QRect& block) {
    qint64 red = 0, green = 0, blue = 0;
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    }
    // QRect's right() and bottom() are the last pixels inside, so the loops above visit exactly
    // width times height pixels: 1600 for a block of 40 by 40.
    const qint64 n = qint64(block.width()) * block.height();
    return QColor(int(red / n), int(green / n), int(blue / n));
}

// Does nothing unless the environment variable names a directory. A failed save marks the test as
// failed but lets it go on.
void SaveScreenshot(const QImage& screen, const char* name) {
    const QString directory = qEnvironmentVariable("MURIVISTA_SCREENSHOTS");
    if (!directory.isEmpty()) {
        EXPECT_TRUE(screen.save(directory + QStringLiteral("/") + QString::fromLatin1(name)));
    }
}

class AddingEndToEndTest : public ::testing::Test {
protected:
    QByteArray Xdotool(const QStringList& arguments) {
        return session.Run(QStringLiteral("xdotool"), arguments);
    }
    void Key(const char* keys) { Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)}); }
    void MoveTo(const QPoint& point) {
        Xdotool(
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    }
    // Waits until `area` of the screen no longer looks as it did before the
    // last action: a menu or a dialog has been drawn there.
    bool ScreenChanges(const QImage& before, const QRect& area) {
        // `before` has to be grabbed ahead of the action, or a quick change would be in both
        // images. A null grab counts as no change and is tried again.
        return WaitUntil(
            [&] {
                const QImage now = session.RootWindow();
                return !now.isNull() && now.copy(area) != before.copy(area);
            },
            10000);
    }
    // A right click, once the menu it opens is drawn.
    bool RightClick(const QPoint& point) {
        // The pointer arrives and rests before the grab, so that highlighting under it is already
        // in `before` and is not taken for the menu. The area compared lies below and to the right
        // of the point, where the menu is expected to open.
        MoveTo(point);
        QThread::msleep(200);
        const QImage before = session.RootWindow();
        Xdotool({QStringLiteral("click"), QStringLiteral("3")});
        return ScreenChanges(before, QRect(point + QPoint(4, 30), QSize(60, 60)));
    }
    // Gives the library window the keyboard, through the window manager.
    void ActivateLibraryWindow() {
        // xdotool prints one window id per line. Without a match the output is empty, and
        // splitting that still yields one empty entry, hence the test in the loop.
        const QByteArray found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral("^Murivista$")});
        for (const QByteArray& id : found.trimmed().split('\n')) {
            if (!id.isEmpty()) {
                Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                         QString::fromLatin1(id)});
            }
        }
    }
    // Opens the tree's last folder from the keyboard until `shown` finds on
    // the screen what it looks for: on a busy machine the window may take
    // the keys late.
    bool OpenLastFolderUntil(const std::function<bool(const QImage&)>& shown) {
        // Each round sends the keys again and looks at a new grab 300 ms later. `shown` may
        // therefore run several times and should overwrite what it stored in the round before.
        return WaitUntil(
            [&] {
                ActivateLibraryWindow();
                Key("End");
                Key("Right");
                QThread::msleep(300);
                return shown(session.RootWindow());
            },
            15000);
    }
    std::optional<QRect> LibraryWindow() {
        const std::optional<QRect> window = session.LargestWindow(QStringLiteral("murivista"));
        // Other windows of the program, such as the icon's menu, are found under the same name;
        // the minimum size tells the library window from them.
        return window && window->width() >= 523 && window->height() >= 271 ? window : std::nullopt;
    }
    // Drags from the source window to `target` as a hand would, in steps.
    void DragTo(const QRect& source, const QPoint& target) {
        MoveTo(source.center());
        QThread::msleep(300);
        // The drag source starts its drag when the button is pressed, so the button stays down
        // through all the moves and its release is the drop.
        Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QThread::msleep(300);
        const QPoint from = source.center();
        for (int step = 1; step <= 10; ++step) {
            // Multiplying before dividing keeps rounding from adding up, and step 10 lands exactly
            // on the target. Over a distance of 300 pixels each step moves 30.
            MoveTo(from + (target - from) * step / 10);
            QThread::msleep(80);
        }
        QThread::msleep(300);
        Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // The test framework creates a new fixture object for each test, so no session is shared
    // between tests.
    X11Session session;
};

TEST_F(AddingEndToEndTest, ADroppedDirectoryBecomesAFolderAndItsPicturesAreDeletedAndShown) {
    ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    ASSERT_TRUE(QDir(kNature).exists()) << "scripts/install-deps.sh installs mate-backgrounds";
    const QStringList photographs = QDir(kNature).entryList(QDir::Files, QDir::Name);
    // The entries at index 1 and 2 are used below, one to delete and one to show.
    ASSERT_GE(photographs.size(), 4);
    TestProgram home;
    PrepareHome(home);
    QProcess& agent = StartAgent(session, home.HomePath());
    const std::optional<QRect> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";
    ASSERT_TRUE(OpenAgentMenu(session, *icon)) << "the icon's menu did not open";
    Key("w"); // "&Wallpaper Settings"
    std::optional<QRect> window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = LibraryWindow();
            return window.has_value();
        },
        20000))
        << "the library window did not open";

    // A file manager's drag of the directory onto the tree.
    QProcess& source =
        session.Start(QStringLiteral(MURIVISTA_DRAG_SOURCE), {kNature}, session.Environment());
    std::optional<QRect> sourceWindow;
    ASSERT_TRUE(WaitUntil(
        [&] {
            sourceWindow = session.LargestWindow(QStringLiteral("murivista_drag_source"));
            return sourceWindow.has_value();
        },
        10000))
        << "the drag source did not show";
    // The left third of the window is taken as the tree. It serves as the drop target and limits
    // where thumbnails are searched for.
    const QRect tree(window->left(), window->top(), window->width() / 3, window->height());
    DragTo(*sourceWindow, tree.center());
    // The library file has the folder's name on one line and its picture count on the next.
    // Matching both, for instance "nature" and then "4", ends the wait only when all the
    // photographs are counted.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return LibraryText(home).contains(
                QStringLiteral("\r\nnature\r\n%1\r\n").arg(photographs.size()));
        },
        60000))
        << "the drop added no folder: " << LibraryText(home).toStdString();
    // The line may have arrived already, and waitForReadyRead waits for new data only, so what is
    // buffered is checked first.
    ASSERT_TRUE(source.canReadLine() || source.waitForReadyRead(5000));
    EXPECT_EQ(source.readLine().trimmed(), QByteArray("copy")) << "a drop is always a copy";
    for (const QString& name : photographs) {
        EXPECT_FALSE(Thumbnail(home, name).isNull()) << "no thumbnail of " << name.toStdString();
    }

    // The new folder opened: its pictures show their thumbnails.
    QImage screen;
    std::optional<QPoint> second;
    std::optional<QPoint> third;
    // The result is not asserted here, so that the screenshot is saved even when a thumbnail was
    // not found. The two optionals then tell which one was missing.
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
    // Grabbed while the menu is still open and before the key is sent. The question is expected
    // over the middle of the library window, where a patch of 80 by 40 pixels is compared.
    const QImage beforeQuestion = session.RootWindow();
    Key("d");
    ASSERT_TRUE(
        ScreenChanges(beforeQuestion, QRect(window->center() - QPoint(40, 20), QSize(80, 40))))
        << "no question";
    SaveScreenshot(session.RootWindow(), "confirm.png");
    Key("y");
    // The name leaving the library file shows that the deletion was both confirmed and saved.
    EXPECT_TRUE(WaitUntil([&] { return !LibraryText(home).contains(photographs[1]); }, 10000))
        << "the picture was not deleted";
    EXPECT_TRUE(LibraryText(home).contains(photographs[2]));
    // Deleting takes the picture out of the library only; the photograph itself stays on the disk.
    EXPECT_TRUE(QFile::exists(kNature + QStringLiteral("/") + photographs[1]));

    // "&Switch To" on the third makes it the wallpaper.
    std::optional<QPoint> third2;
    // The third picture is searched for again, because the tree lost an entry above it and the
    // point found earlier may now belong to another node.
    ASSERT_TRUE(OpenLastFolderUntil([&](const QImage& shown) {
        screen = shown;
        third2 = FindShown(screen, tree, Thumbnail(home, photographs[2]));
        return third2.has_value();
    })) << "the tree no longer shows "
        << photographs[2].toStdString();
    ASSERT_TRUE(RightClick(*third2 + QPoint(16, 16))) << "no context menu";
    Key("s");
    QImageReader reader(kNature + QStringLiteral("/") + photographs[2]);
    // Scales to the full screen size without keeping the proportions, which is how the wallpaper
    // is expected to be stretched.
    reader.setScaledSize(screen.size());
    const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
    // On a screen of 1024 by 768 this covers x 964 to 1003 and y 708 to 747. Means of a block are
    // compared, with a tolerance of 16, because two ways of scaling need not give equal pixels.
    const QRect corner(screen.width() - 60, screen.height() - 60, 40, 40);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QImage root = session.RootWindow();
            return !root.isNull() &&
                   Near(MeanColour(root, corner), MeanColour(expected, corner), 16);
        },
        20000))
        << "the wallpaper is not " << photographs[2].toStdString();
    SaveScreenshot(session.RootWindow(), "switched.png");
    // Dropping, deleting and switching must not have ended the agent.
    EXPECT_EQ(agent.state(), QProcess::Running);
}

} // namespace
} // namespace murivista::test
