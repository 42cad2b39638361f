#include "app/AccessibilityBus.h"
#include "app/AgentSession.h"
#include "app/ScreenReader.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace murivista::test {
namespace {

// The window's controls a screen reader announces by the names they carry,
// with their roles as AT-SPI names them.
struct NamedControl {
    const char* role;
    const char* name;
};
constexpr NamedControl kNamedControls[] = {{"tree", "Library"},
                                           {"text", "Sound file"},
                                           {"push button", "Choose sound file"},
                                           {"push button", "Play sound"}};

// How long a question may wait for its answer while the window works: a
// screen reader that waits longer is heard as hung.
constexpr int kAnswerWithinMs = 5000;

// A picture that takes a while to decode under `count` names in `directory`,
// so that work on all of them runs long in short steps; their paths.
QStringList SlowPictures(const QString& directory, int count) {
    QStringList paths;
    if (!QDir().mkpath(directory)) {
        return paths;
    }
    QImage picture(2400, 1800, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = qRgb((x * y) & 0xff, (x ^ y) & 0xff, (x + 3 * y) & 0xff);
        }
    }
    const QString first = directory + QStringLiteral("/picture1.png");
    if (!picture.save(first)) {
        return paths;
    }
    paths << first;
    for (int i = 2; i <= count; ++i) {
        const QString path = directory + QStringLiteral("/picture%1.png").arg(i);
        if (::link(first.toLocal8Bit().constData(), path.toLocal8Bit().constData()) != 0) {
            return {};
        }
        paths << path;
    }
    return paths;
}

// One folder of `count` slow pictures. The tree shows no thumbnails (there
// may be too many for it); the settings are otherwise the first run's,
// without timer, sounds or start-up change.
void PrepareHome(TestProgram& home, int count) {
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const QStringList paths = SlowPictures(home.HomeFile(QStringLiteral("pictures")), count);
    ASSERT_EQ(paths.size(), count);
    const qint16 folder = program.library().AppendFolder(QStringLiteral("Many"));
    for (const QString& path : paths) {
        ASSERT_NE(
            program.library().AppendPicture(
                folder, Picture::FromPath(path, program.library().PictureCountOf(folder) + 1)),
            0);
    }
    ASSERT_TRUE(SaveLibrary(program));
    ReadSettings(program);
    Settings& settings = program.settings();
    settings.ChangeOnStartup = false;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    settings.LoadThumbnails = false;
    WriteSettings(program);
}

qsizetype ThumbnailCount(const TestProgram& home) {
    return QDir(home.HomeFile(files::ThumbnailDirectory)).entryList(QDir::Files).size();
}

class AccessibilityEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bus = std::make_unique<AccessibilityBus>();
        if (bus->Error().isEmpty()) {
            reader = std::make_unique<ScreenReader>(bus->SessionAddress());
        }
    }
    static void TearDownTestSuite() {
        reader.reset();
        bus.reset();
    }

    void SetUp() override {
        if (!AccessibilityBus::Installed()) {
            GTEST_SKIP() << "no at-spi2-core: scripts/install-deps.sh test installs it";
        }
        ASSERT_TRUE(bus->Error().isEmpty()) << bus->Error().toStdString();
        ASSERT_TRUE(reader->Error().isEmpty()) << reader->Error().toStdString();
        ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
        reader->SetPatience(kPatientWaitMs);
    }

    // Starts the agent on `home`, opens its library window from the icon's
    // menu and waits until the screen reader sees the program; the
    // program's application object.
    Accessible OpenLibraryWindow(const TestProgram& home) {
        QProcess& agent = StartAgent(session, home.HomePath(), {}, bus->On({}));
        const std::optional<ShownWindow> icon = WaitForAgentIcon(session);
        EXPECT_TRUE(icon) << "no icon in the tray";
        EXPECT_TRUE(icon && OpenAgentMenu(session, *icon)) << "the icon's menu did not open";
        PressKeys(session, "w"); // "&Wallpaper Settings"
        EXPECT_TRUE(WaitForLibraryWindowReady(session))
            << "the library window did not come up" << KeptScreen(session, "not-ready");
        Answer application;
        EXPECT_TRUE(WaitUntil([&] {
            reader->TakeEvents();
            application = reader->Application(agent.processId());
            return application.found != nullptr;
        })) << "the program is not on the accessibility bus: "
            << application.failure.toStdString();
        return application.found;
    }

    // Whether the screen reader found every named control under
    // `application`; those it did not, each with why.
    static ::testing::AssertionResult AllFound(const Accessible& application) {
        const QStringList unfound = Unfound(application);
        if (unfound.isEmpty()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "not found: " << unfound.join(QStringLiteral(", ")).toStdString();
    }

    // Whether the program answered the screen reader's press of `object`.
    static ::testing::AssertionResult Pressed(const Accessible& object) {
        const QString failure = reader->Press(object);
        if (failure.isEmpty()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the press was not answered: " << failure.toStdString();
    }

    // The named controls not found, each with why.
    static QStringList Unfound(const Accessible& application) {
        QStringList unfound;
        for (const NamedControl& control : kNamedControls) {
            const Answer answer = reader->Find(application, QString::fromLatin1(control.role),
                                               QString::fromLatin1(control.name));
            if (!answer.found) {
                unfound << QStringLiteral("%1 \"%2\" (%3)")
                               .arg(QString::fromLatin1(control.role),
                                    QString::fromLatin1(control.name),
                                    answer.failure.isEmpty() ? QStringLiteral("none such")
                                                             : answer.failure);
            }
        }
        return unfound;
    }

    static Accessible CancelOf(const Accessible& application) {
        const Answer cancel =
            reader->Find(application, QStringLiteral("push button"), QStringLiteral("Cancel"));
        EXPECT_TRUE(cancel.found) << "no Cancel button: " << cancel.failure.toStdString();
        return cancel.found;
    }

    // While the long operation that shows `cancel` runs, the screen reader
    // finds every named control with each question answered in time; then
    // `cancelling` ends it. `told` counts the events the window sent
    // meanwhile.
    void AskedWhileItRunsThenCancelled(const Accessible& application, const Accessible& cancel,
                                       const std::function<void()>& cancelling, int& told) {
        ASSERT_TRUE(ShowingSoon(cancel, true)) << "Cancel did not come up";
        const int eventsBefore = reader->EventsTaken();
        reader->SetPatience(kAnswerWithinMs);
        EXPECT_TRUE(AllFound(application));
        reader->TakeEvents();
        ASSERT_TRUE(reader->Showing(cancel))
            << "it ended before the questions were answered, or Cancel's state was not";
        told = reader->EventsTaken() - eventsBefore;
        cancelling();
        reader->SetPatience(kPatientWaitMs);
        EXPECT_TRUE(ShowingSoon(cancel, false)) << "Cancel stayed";
    }

    bool ShowingSoon(const Accessible& object, bool showing) {
        return WaitUntil([&] {
            reader->TakeEvents();
            return reader->Showing(object) == showing;
        });
    }

    static std::unique_ptr<AccessibilityBus> bus;
    static std::unique_ptr<ScreenReader> reader;
    X11Session session;
};

std::unique_ptr<AccessibilityBus> AccessibilityEndToEndTest::bus;
std::unique_ptr<ScreenReader> AccessibilityEndToEndTest::reader;

TEST_F(AccessibilityEndToEndTest, AScreenReaderFindsTheWindowsControlsByTheirNames) {
    TestProgram home;
    PrepareHome(home, 3);
    const Accessible application = OpenLibraryWindow(home);
    ASSERT_TRUE(application);
    EXPECT_TRUE(AllFound(application));

    // The style box is named by its label; what it shows is its text.
    const Answer style =
        reader->Find(application, QStringLiteral("combo box"), QStringLiteral("Wallpaper Style"));
    ASSERT_TRUE(style.found) << "no style box: " << style.failure.toStdString();
    const TextAnswer shown = reader->ShownText(style.found);
    EXPECT_EQ(shown.text, QStringLiteral("Centred On Screen")) << shown.failure.toStdString();
}

// A button that opens a dialog, pressed by the screen reader's user: the
// press is answered while the dialog is open.
TEST_F(AccessibilityEndToEndTest, APressThatOpensADialogIsAnsweredWhileTheDialogIsOpen) {
    TestProgram home;
    PrepareHome(home, 3);
    const Accessible application = OpenLibraryWindow(home);
    ASSERT_TRUE(application);
    const Answer options =
        reader->Find(application, QStringLiteral("push button"), QStringLiteral("Options"));
    ASSERT_TRUE(options.found) << "no Options button: " << options.failure.toStdString();
    const QImage before = session.RootWindow();
    reader->SetPatience(kAnswerWithinMs);
    EXPECT_TRUE(Pressed(options.found));
    const std::optional<ShownWindow> dialog = WaitForPopUp(session, before);
    ASSERT_TRUE(dialog) << "the options did not open";
    ASSERT_TRUE(WaitUntilActive(session, *dialog));
    PressKeys(session, "Escape");
    EXPECT_TRUE(WaitUntil([&] {
        const std::vector<ShownWindow> shown = session.VisibleWindows(QStringLiteral("murivista"));
        return std::none_of(shown.begin(), shown.end(),
                            [&](const ShownWindow& window) { return window.id == dialog->id; });
    })) << "the options did not close";
}

TEST_F(AccessibilityEndToEndTest, AScreenReaderIsAnsweredWhileAllThumbnailsAreRedrawn) {
    constexpr int kPictures = 4000;
    TestProgram home;
    PrepareHome(home, kPictures);
    const Accessible application = OpenLibraryWindow(home);
    ASSERT_TRUE(application);
    const Accessible cancel = CancelOf(application);
    ASSERT_TRUE(cancel);

    // Pressed by the screen reader's user, which is answered at once, as
    // every question after it.
    const Answer redraw = reader->Find(application, QStringLiteral("push button"),
                                       QStringLiteral("Redraw All Thumbnails"));
    ASSERT_TRUE(redraw.found) << "no Redraw All Thumbnails button: "
                              << redraw.failure.toStdString();
    reader->SetPatience(kAnswerWithinMs);
    EXPECT_TRUE(Pressed(redraw.found));
    int told = 0;
    // Escape, which presses Cancel, reaches the window through the screen
    // reader's keyboard watch.
    AskedWhileItRunsThenCancelled(
        application, cancel,
        [this] {
            ASSERT_TRUE(ActivateLibraryWindow(session));
            PressKeys(session, "Escape");
        },
        told);
    if (HasFatalFailure()) {
        return;
    }
    // It has a screen reader's events to send: its progress.
    EXPECT_GT(told, 0) << "the window told the screen reader nothing";
    EXPECT_LT(ThumbnailCount(home), kPictures) << "the redraw went on to the end";
    EXPECT_TRUE(WaitForLibraryWindowReady(session)) << "the window did not take commands again";
}

TEST_F(AccessibilityEndToEndTest, AScreenReaderIsAnsweredWhileADroppedDirectoryIsImported) {
    constexpr int kDropped = 4000;
    TestProgram home;
    PrepareHome(home, 3);
    const QString directory = home.HomeFile(QStringLiteral("dropped"));
    ASSERT_EQ(SlowPictures(directory, kDropped).size(), kDropped);
    const Accessible application = OpenLibraryWindow(home);
    ASSERT_TRUE(application);
    const Accessible cancel = CancelOf(application);
    ASSERT_TRUE(cancel);
    const std::optional<QRect> window = LibraryWindow(session);
    ASSERT_TRUE(window);

    // A file manager's drag of the directory onto the tree.
    QProcess& source =
        session.Start(QStringLiteral(MURIVISTA_DRAG_SOURCE), {directory}, session.Environment());
    std::optional<QRect> sourceWindow;
    ASSERT_TRUE(WaitUntil([&] {
        sourceWindow = session.LargestWindow(QStringLiteral("murivista_drag_source"));
        return sourceWindow.has_value();
    })) << "the drag source did not show";
    ASSERT_TRUE(DragTo(session, source, *sourceWindow, TreeArea(*window).center()))
        << "the tree did not take the drag";
    int told = 0;
    AskedWhileItRunsThenCancelled(
        application, cancel, [&] { EXPECT_TRUE(Pressed(cancel)); }, told);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_LT(ThumbnailCount(home), kDropped) << "the import went on to the end";
    EXPECT_TRUE(WaitForLibraryWindowReady(session)) << "the window did not take commands again";
}

} // namespace
} // namespace murivista::test
