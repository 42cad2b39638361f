/*
 * Drives the real agent through one long session in its own X server, with keys sent to it and
 * screenshots or files read back. A home with real photographs is written first, because the agent
 * is started on it and must find library, thumbnails and settings in place. The test then goes
 * from the tray icon to the library window, opens a folder, chooses a photograph, redraws the
 * thumbnails, and closes the window again. Each step waits for the visible result of the one
 * before, since a key sent too early would reach the wrong window. At the end the timer must
 * change the wallpaper again and the icon's menu must end the agent.
 */
#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QString kPhotographs = QStringLiteral("/usr/share/backgrounds/mate");

// The reader scales while it reads, and the fixed format makes pixels comparable with those of a
// screenshot. A file that cannot be read gives a null image.
QImage ScaledPicture(const QString& path, const QSize& size) {
    QImageReader reader(path);
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The photographs in three folders, nature first, with their thumbnails.
void PrepareHome(TestProgram& home) {
    Program& program = home.program();
    // The thumbnails are saved into this directory below, so it must exist first.
    MakeThumbnailDir(program.Home());
    for (const char* name : {"nature", "abstract", "desktop"}) {
        const QString directory = kPhotographs + QStringLiteral("/") + QString::fromLatin1(name);
        QString folderName = QString::fromLatin1(name);
        // The library shows the name with a capital, so "nature" becomes "Nature", while the
        // directory on disk keeps its own spelling.
        folderName[0] = folderName[0].toUpper();
        const qint16 folder = program.library().AppendFolder(folderName);
        const QStringList files = QDir(directory).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // The number passed is one more than the pictures already in the folder, so the first
            // gets 1.
            const Picture entry = Picture::FromPath(directory + QStringLiteral("/") + file,
                                                    program.library().PictureCountOf(folder) + 1);
            ASSERT_TRUE(ScaledPicture(entry.Path, {32, 32})
                            .save(ThumbnailFilePath(program.Home(), entry.ThumbFile), "BMP"));
            ASSERT_NE(program.library().AppendPicture(folder, entry), 0);
        }
    }
    ASSERT_TRUE(SaveLibrary(program));
    ReadSettings(program); // the first-run values
    Settings& settings = program.settings();
    // Showing in order with an interval of one minute makes the position move on by itself, which
    // the test waits for after it closes the window.
    settings.ShowInOrder = true;
    settings.NoRepeat = false;
    settings.ChangeOnStartup = false;
    settings.ChangeOnTimer = true;
    settings.ChangeInterval = 1;
    settings.PlaySounds = false;
    WriteSettings(program);
}

// The settings file ends its lines with CR LF, so splitting at LF alone would leave a CR on each
// line.
QStringList SettingsLines(const TestProgram& home) {
    return QString::fromLocal8Bit(home.ReadHomeFile(files::Settings)).split(QStringLiteral("\r\n"));
}

// The mean colour of the tallest block of pixels that changed between two
// screenshots within `area`: the picture the large view started showing.
std::optional<QColor> MeanOfLargestChange(const QImage& before, const QImage& after,
                                          const QRect& area) {
    const QRect inside = area.intersected(after.rect());
    // Columns with fewer changed pixels are left out, so small changes such as a line of text do
    // not tint the mean. A column with 20 changed pixels adds nothing; one with 300 adds all 300.
    // Every column that is tall enough counts, wherever it lies in the area.
    constexpr int kTallChange = 80;
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        int changed = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            changed += before.pixel(x, y) != after.pixel(x, y);
        }
        if (changed < kTallChange) {
            continue;
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                const QColor c = after.pixelColor(x, y);
                red += c.red();
                green += c.green();
                blue += c.blue();
                ++count;
            }
        }
    }
    // No column was tall enough; returning here also avoids a division by zero.
    if (count == 0) {
        return std::nullopt;
    }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

qint64 OldestThumbnail(const TestProgram& home) {
    qint64 oldest = std::numeric_limits<qint64>::max();
    int count = 0;
    QDirIterator it(home.HomeFile(files::ThumbnailDirectory), QDir::Files);
    while (it.hasNext()) {
        oldest = std::min(oldest, QFileInfo(it.next()).lastModified().toMSecsSinceEpoch());
        ++count;
    }
    // Gives 0 unless exactly 30 thumbnails are there. A directory that is only partly filled then
    // never looks newer than the start of a redraw, and the caller goes on waiting.
    return count == 30 ? oldest : 0;
}

// Does nothing unless the variable names a target file. The cut takes 24 pixels more above the
// window and 4 on the other sides, but never reaches beyond the screen.
void SaveWindowScreenshot(const QImage& screen, const QRect& window) {
    const QString target = qEnvironmentVariable("MURIVISTA_WINDOW_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(
            screen.copy(window.adjusted(-4, -24, 4, 4).intersected(screen.rect())).save(target))
            << target.toStdString();
    }
}

// The current position, the first two lines of config.cfg.
QStringList Position(const TestProgram& home) {
    // A file with fewer lines gives a shorter list, as mid stops at the end.
    return SettingsLines(home).mid(0, 2);
}

// The timer's minute lasts 12 s, so that a timed change comes soon.
QProcessEnvironment ShortMinutes() {
    // Twelve seconds are 60 ticks of 200 ms.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("MURIVISTA_TICK_MS"), QStringLiteral("200"));
    return environment;
}

class WindowEndToEndTest : public ::testing::Test {
protected:
    void Key(const char* keys) { PressKeys(session, keys); }
    // Opens a menu of the library window from the keyboard and picks an item.
    void Choose(const char* menu, const char* item) {
        // Taken before the key is sent, because the menu is recognised by what differs from this
        // picture.
        const QImage before = session.RootWindow();
        Key(menu);
        // Without an open menu the item's key would go to the window itself, so the helper stops
        // here.
        ASSERT_TRUE(WaitForPopUp(session, before)) << menu << " opened no menu";
        Key(item);
    }

    // Belongs to the fixture, so each test gets a fresh X session.
    X11Session session;
};

TEST_F(WindowEndToEndTest, TheIconsMenuOpensTheLibraryWindowAndClosingHandsBackToTheTray) {
    ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    ASSERT_TRUE(QDir(kPhotographs).exists()) << "scripts/install-deps.sh installs mate-backgrounds";
    TestProgram home;
    PrepareHome(home);
    QProcess& agent = StartAgent(session, home.HomePath(), {}, ShortMinutes());
    const std::optional<ShownWindow> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";

    // "&Wallpaper Settings" from the icon's menu.
    ASSERT_TRUE(OpenAgentMenu(session, *icon)) << "the menu did not open";
    Key("w");
    ASSERT_TRUE(WaitUntil([&] { return LibraryWindow(session).has_value(); }))
        << "the library window did not open";
    const std::optional<QRect> window = WaitForLibraryWindowReady(session);
    ASSERT_TRUE(window) << "the tree did not come up with its first folder chosen"
                        << KeptScreen(session, "not-ready");

    const QRect tree = TreeArea(*window);

    // The first folder opened: the tree shows its photographs' thumbnails.
    Key("Right");
    // Listed with the same filter and order as in PrepareHome, so nature[0] is the folder's first
    // photograph in the library as well.
    const QStringList nature =
        QDir(kPhotographs + QStringLiteral("/nature")).entryList(QDir::Files, QDir::Name);
    QImage opened;
    QStringList missing;
    EXPECT_TRUE(WaitUntil([&] {
        // The last screenshot taken here outlives the wait: it is the "before" picture for the
        // large view below.
        opened = session.RootWindow();
        missing.clear();
        // Looks for the second to the fourth photograph, as the list counts from 0. `missing` is
        // cleared on each try, so a failure names just those absent from the last screenshot.
        for (int i = 1; i <= 3; ++i) {
            const QImage thumbnail =
                QImage(ThumbnailFilePath(home.program().Home(), ThumbFileFor(nature[i])))
                    .convertToFormat(QImage::Format_RGB32);
            if (!Shows(opened, tree, thumbnail)) {
                missing.append(nature[i]);
            }
        }
        return missing.isEmpty();
    })) << "the tree does not show the thumbnails of "
        << missing.join(QStringLiteral(", ")).toStdString();

    // Its first photograph chosen: the large view shows it.
    Key("Down");
    // The right two thirds of the window, which keeps changes at its left side out of the mean. A
    // window 900 wide at x = 100 gives a pane from x = 400, 600 wide.
    const QRect pane(window->left() + window->width() / 3, window->top(), window->width() * 2 / 3,
                     window->height());
    // Scaled to a single pixel, the photograph gives roughly its mean colour, whatever size the
    // large view has.
    const QColor expected =
        ScaledPicture(kPhotographs + QStringLiteral("/nature/") + nature[0], {1, 1})
            .pixelColor(0, 0);
    QImage shown;
    std::optional<QColor> large;
    EXPECT_TRUE(WaitUntil([&] {
        shown = session.RootWindow();
        large = MeanOfLargestChange(opened, shown, pane);
        // The tolerance of 24 allows for the two means being reached by different scaling.
        return large && Near(*large, expected, 24);
    })) << "the large view shows "
        << (large ? large->name().toStdString() : std::string("nothing")) << ", the picture is "
        << expected.name().toStdString();
    SaveWindowScreenshot(shown, *window);

    // Redraw All Thumbnails from the View menu makes every thumbnail anew.
    const qint64 redrawStart = QDateTime::currentMSecsSinceEpoch() - 1000;
    Choose("alt+v", "r");
    // When even the oldest of the 30 files is newer than the start, all of them were written
    // again.
    EXPECT_TRUE(WaitUntil([&] { return OldestThumbnail(home) > redrawStart; }))
        << "the thumbnails were not redrawn";
    ASSERT_TRUE(WaitForLibraryWindowReady(session))
        << "the window did not take commands again after the redraw";

    // "E&xit" of the File menu closes the window and hands back to the tray:
    // the settings are written and the timer changes the wallpaper again.
    Choose("alt+f", "x");
    EXPECT_TRUE(WaitUntil([&] { return !LibraryWindow(session).has_value(); }))
        << "the library window did not close";
    EXPECT_EQ(agent.state(), QProcess::Running);
    // Read only once the window is gone, so that a later difference comes from the timer and not
    // from the closing.
    const QStringList closed = Position(home);
    EXPECT_TRUE(WaitUntil([&] { return Position(home) != closed; }))
        << "no timed change after closing: still at " << closed.join(' ').toStdString();

    // Uses the place of the icon found at the start, so the icon must still be there after the
    // window has come and gone.
    ASSERT_TRUE(OpenAgentMenu(session, *icon))
        << "the icon's menu does not open after the window closed";
    Key("x");
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs)) << "the agent did not end";
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
}

} // namespace
} // namespace murivista::test
