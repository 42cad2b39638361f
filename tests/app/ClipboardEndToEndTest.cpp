/*
 * Checks the clipboard in both directions between the library window and xclip, which stands for
 * any other program. A home with one picture is written to disk first, then the agent is started
 * on it and worked by keys alone. Pictures are recognised by the colours of their four quarters,
 * both in files and on the screen. The steps build on each other: each waits for the window, box
 * or clipboard content that the next one needs.
 */
#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// Four coloured quarters, so that a picture is recognised whole and the
// right way round.
QImage Quarters(const QSize& size, const QColor& first) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The right and lower quarters take what the halving leaves over, so that odd sizes are filled
    // too: a width of 51 splits into 25 and 26.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, first);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return picture;
}

// Compares the size and one pixel near each corner, which puts one sample in each quarter, so a
// mirrored or turned picture fails. Data that could not be decoded gives a null image, whose size
// differs from that of a real picture.
bool SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const QPoint& point : {QPoint(2, 2), QPoint(a.width() - 3, 2), QPoint(2, a.height() - 3),
                                QPoint(a.width() - 3, a.height() - 3)}) {
        if (!Near(a.pixelColor(point), b.pixelColor(point), 4)) {
            return false;
        }
    }
    return true;
}

// One folder with one picture, the first-run settings otherwise, without
// timer, sounds or start-up change.
QString PrepareHome(TestProgram& home) {
    // Everything is written before the agent starts, because the agent learns of the library and
    // the settings from the files in this home.
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const QString path = home.HomeFile(QStringLiteral("pictures/quarters.png"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The test later types a path in this directory into the save box, so it has to exist by then.
    QDir().mkpath(home.HomeFile(QStringLiteral("new")));
    EXPECT_TRUE(Quarters({120, 80}, Qt::red).save(path));
    program.library().AppendPicture(program.library().AppendFolder(QStringLiteral("Start")),
                                    Picture::FromPath(path, 1));
    EXPECT_TRUE(SaveLibrary(program));
    // Fills in the first-run values, so that the three changes below are the only departures from
    // them.
    ReadSettings(program);
    Settings& settings = program.settings();
    settings.ChangeOnStartup = false;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    WriteSettings(program);
    return path;
}

void SaveScreenshot(const QImage& screen, const char* name) {
    const QString directory = qEnvironmentVariable("MURIVISTA_SCREENSHOTS");
    if (!directory.isEmpty()) {
        EXPECT_TRUE(screen.save(directory + QStringLiteral("/") + QString::fromLatin1(name)));
    }
}

// The pane shows the picture made by Quarters(..., Qt::red): its four
// colours, each over a block of pixels.
bool ShowsQuarters(const QImage& screen, const QRect& pane) {
    // Every second pixel of every second line is looked at, so 100 hits stand for a block of about
    // 20 x 20 pixels. A 60 x 40 quarter drawn at full size gives 30 x 20 = 600. The threshold
    // keeps small icons or text of the same colour from counting.
    const QRect inside = pane.intersected(screen.rect());
    for (const QColor& colour :
         {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); y += 2) {
            for (int x = inside.left(); x <= inside.right(); x += 2) {
                count += Near(screen.pixelColor(x, y), colour, 8);
            }
        }
        if (count < 100) {
            return false;
        }
    }
    return true;
}

// Holds the X session and the waits that the test is built from. The home is made in the test
// itself, as it has to be filled before the agent starts.
class ClipboardEndToEndTest : public ::testing::Test {
protected:
    QByteArray Xdotool(const QStringList& arguments) {
        return session.Run(QStringLiteral("xdotool"), arguments);
    }
    void Key(const char* keys) { PressKeys(session, keys); }
    QByteArray Clipboard(const char* target) {
        return session.Run(QStringLiteral("xclip"),
                           {QStringLiteral("-o"), QStringLiteral("-selection"),
                            QStringLiteral("clipboard"), QStringLiteral("-t"),
                            QString::fromLatin1(target)});
    }
    // The window has the keyboard and takes commands with its picture shown
    // (or, `shown` false, with none shown).
    bool ReadyShowing(bool shown) {
        // Activation comes first because the keys that follow go to whichever window has the
        // keyboard. After that both conditions must hold in one picture of the screen: the tree is
        // enabled with a node chosen, and the pane is in the expected state. With `shown` false
        // this also waits for an earlier picture to disappear.
        return ActivateLibraryWindow(session) && WaitUntil([&] {
                   const std::optional<QRect> window = LibraryWindow(session);
                   if (!window) {
                       return false;
                   }
                   const QRect tree = TreeArea(*window);
                   const QRect pane(tree.right(), window->top(), window->width() - tree.width(),
                                    window->height());
                   const QImage screen = session.RootWindow();
                   return ShowsChosenNode(screen, tree) && ShowsQuarters(screen, pane) == shown;
               });
    }
    // Presses a key that opens a box, and waits until the box is drawn and
    // has the keyboard.
    bool KeyOpeningBox(const char* keys) {
        // Taken before the key is pressed; otherwise a box that opens quickly would be in both
        // pictures and go unnoticed.
        const QImage before = session.RootWindow();
        Key(keys);
        const std::optional<ShownWindow> box = WaitForPopUp(session, before);
        return box && WaitUntilActive(session, *box);
    }

    X11Session session;
};

// Copies the library's picture out, pastes a different one in, and follows the pasted one to its
// file, its library entry and its thumbnail.
TEST_F(ClipboardEndToEndTest, CopiedPicturesReachOtherProgramsAndTheirImagesArePasted) {
    ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    TestProgram home;
    const QString picture = PrepareHome(home);
    QProcess& agent = StartAgent(session, home.HomePath());
    const std::optional<ShownWindow> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";
    ASSERT_TRUE(OpenAgentMenu(session, *icon)) << "the icon's menu did not open";
    Key("w"); // "&Wallpaper Settings"
    ASSERT_TRUE(WaitUntil([&] { return LibraryWindow(session).has_value(); }))
        << "the library window did not open";
    // The folder is the chosen node at first, so no picture may show in the pane.
    ASSERT_TRUE(ReadyShowing(false))
        << "the tree did not come up with its folder chosen" << KeptScreen(session, "not-ready");

    // "C&opy Selected Image" on the picture: other programs read it as PNG.
    Key("Right");
    // Moves from the folder to the picture below it.
    Key("Down");
    ASSERT_TRUE(ReadyShowing(true)) << "the picture was not shown";
    Key("ctrl+c");
    // TARGETS asks the owner of the clipboard which formats it can deliver. The key is handled
    // some time after xdotool returns, so the question is repeated until PNG is offered.
    ASSERT_TRUE(WaitUntil([&] { return Clipboard("TARGETS").contains("image/png"); }))
        << "the clipboard offers " << Clipboard("TARGETS").toStdString();
    const QImage copied = QImage::fromData(Clipboard("image/png"), "PNG");
    EXPECT_TRUE(SamePicture(copied.convertToFormat(QImage::Format_RGB32), QImage(picture)))
        << "xclip read a picture of " << copied.width() << " x " << copied.height();

    // An image another program put there becomes a new picture.
    const QString given = home.HomeFile(QStringLiteral("given.png"));
    // A different size and a magenta first quarter keep this image from being mistaken for the red
    // one that was copied before.
    ASSERT_TRUE(Quarters({50, 40}, Qt::magenta).save(given));
    // An X selection is served by the program that owns it for as long as that program runs.
    // -quiet keeps xclip in the foreground, so the process started here is the one that goes on
    // answering.
    session.Start(QStringLiteral("xclip"),
                  {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                   QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
                   QStringLiteral("-i"), given},
                  session.Environment());
    // Until xclip has taken over, the clipboard still holds the copied picture, and the paste
    // below would bring that one back.
    ASSERT_TRUE(WaitUntil([&] {
        return SamePicture(
            QImage::fromData(Clipboard("image/png"), "PNG").convertToFormat(QImage::Format_RGB32),
            QImage(given).convertToFormat(QImage::Format_RGB32));
    })) << "xclip does not hold the image";
    // Choosing the picture again has the window look at the clipboard anew.
    Key("Up");
    // Waiting here makes sure that the choice really left the picture. Without it, the check after
    // Down could be met by the picture still on the screen from before.
    ASSERT_TRUE(ReadyShowing(false)) << "the folder was not chosen";
    Key("Down");
    ASSERT_TRUE(ReadyShowing(true)) << "the picture was not shown again";
    ASSERT_TRUE(KeyOpeningBox("ctrl+v")) << "pasting asked nothing";
    SaveScreenshot(session.RootWindow(), "paste-new-image.png");
    // "Please choose the directory and filename for the new image."
    ASSERT_TRUE(KeyOpeningBox("Return")) << "no box to save the new image";
    SaveScreenshot(session.RootWindow(), "paste-save-box.png");
    const QString target = home.HomeFile(QStringLiteral("new/pasted.png"));
    // The text goes to whatever has the keyboard, which is why the save box was waited for until
    // it was active.
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target});
    Key("Return");
    // The name is typed with .png, but the file and its library entry are expected with .PNG.
    const QString written = home.HomeFile(QStringLiteral("new/pasted.PNG"));
    ASSERT_TRUE(WaitUntil([&] {
        // The library naming the new file is the sign that the paste has gone through, so the file
        // and its thumbnail are read only after it.
        return QString::fromLocal8Bit(home.ReadHomeFile(files::Library)).contains(written);
    })) << "no new picture in "
        << home.ReadHomeFile(files::Library).toStdString();
    EXPECT_TRUE(SamePicture(QImage(written).convertToFormat(QImage::Format_RGB32),
                            QImage(given).convertToFormat(QImage::Format_RGB32)));
    EXPECT_FALSE(
        QImage(ThumbnailFilePath(home.program().Home(), QStringLiteral("pasted.wdt"))).isNull());
    SaveScreenshot(session.RootWindow(), "pasted.png");
    // The agent has to outlive the whole exchange, not just leave the right files behind.
    EXPECT_EQ(agent.state(), QProcess::Running);
}

} // namespace
} // namespace murivista::test
