#pragma once

#include "DesktopTestSupport.h"
#include "engine/MonitorSettings.h"
#include "platform/desktop/SessionDesktopSettings.h"
#include "platform/desktop/X11RootWallpaper.h"
#include "support/Waiting.h"
#include "tray/AgentFixture.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {

// One X screen split into a wide monitor, a tall one and a wide one of
// another size, whose bottoms do not line up.
const QRect kWide(0, 0, 500, 300);
const QRect kTall(500, 0, 300, 500);
const QRect kOther(800, 0, 400, 250);
constexpr QSize kScreen(1200, 500);

// Wide and tall pictures, none of a monitor's own proportions, in every style.
inline const PictureMade kPictures[] = {
    {Qt::red, {64, 32}, 0},    {Qt::green, {64, 32}, 1},   {Qt::blue, {32, 64}, 2},
    {Qt::yellow, {64, 32}, 3}, {Qt::magenta, {32, 64}, 1}, {Qt::cyan, {64, 32}, 2},
};

inline bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

class MonitorChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("Xvfb");
        SKIP_WITHOUT_PROGRAM("xrandr");
        ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(server.SetMonitors(current));
        t.screen.size = kWide.size();
        t.screen.monitors = current;
    }

    // The library of kPictures (or of `picture` alone) in a home with these
    // monitor settings; the agent changes once as it starts.
    void StartAgent(const std::optional<MonitorSettings>& monitors,
                    const std::function<void(Settings&)>& tweak = {}, const QImage& picture = {}) {
        PrepareAgentHomeOf(t, kPictures, tweak, picture);
        if (HasFatalFailure()) {
            return;
        }
        if (monitors) {
            ASSERT_TRUE(WriteMonitorSettings(t.program().Home(), *monitors).ok);
        }
        StartAgain();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(root.size(), kScreen);
    }

    // The agent's run ended as the user's Exit ends it.
    void EndRun() {
        agent->mnuExit_Click();
        agent.reset();
        program.reset();
    }
    // A run on the home as it stands; it changes as it starts.
    void StartAgain() {
        program = std::make_unique<Program>(HomeDirectory(t.HomePath()),
                                            Services{t.prompter, t.pump, t.clock, t.random, t.timer,
                                                     t.end, desktop, t.screen, t.sound});
        agent = std::make_unique<TaskBar>(*program, icon,
                                          TaskBar::Hooks{[] {}, [] {}, [](const QString&) {}});
        ASSERT_TRUE(agent->StartUp());
        ASSERT_TRUE(t.prompter.Messages().isEmpty());
        root = server.RootImage();
    }

    // The picture a monitor shows, told by the colour at its centre; -1 for
    // none of them.
    int PictureOn(const QRect& monitor) const {
        const QColor centre = root.pixelColor(monitor.center());
        for (int i = 0; i < int(std::size(kPictures)); ++i) {
            if (Near(centre, kPictures[i].colour)) {
                return i;
            }
        }
        return -1;
    }

    // The monitor shows picture `i` in its style: centred and fitted pictures
    // leave the monitor's corner black, tiled and stretched ones cover it.
    void ExpectShownInItsStyle(const QRect& monitor, int i) const {
        ASSERT_GE(i, 0);
        const qint16 style = kPictures[i].style;
        const QColor corner = root.pixelColor(monitor.topLeft() + QPoint(2, 2));
        const QColor expected = style == 1 || style == 2 ? kPictures[i].colour : QColor(Qt::black);
        EXPECT_TRUE(Near(corner, expected))
            << "picture " << i << " in style " << style << " shows " << qPrintable(corner.name());
    }

    QVector<int> PicturesShown() const {
        return {PictureOn(kWide), PictureOn(kTall), PictureOn(kOther)};
    }

    // What the agent made ahead for the next change, once it is all made.
    QVector<WallpaperOrder> MadeAhead() const {
        const MonitorPreparer& ahead = agent->prepared().monitors();
        EXPECT_TRUE(WaitUntil([&] { return ahead.AllMade(); })) << "nothing was made ahead";
        return ahead.Orders();
    }
    Picture& PictureAt(int i) const { return program->library().FolderAt(1).Pictures[i + 1]; }
    // The server's and the screen's monitors replaced by `monitors`, in
    // monitor order.
    void UseMonitors(const QVector<QRect>& monitors) {
        for (int i = 0; i < current.size(); ++i) {
            ASSERT_TRUE(
                RunTool(QStringLiteral("xrandr"),
                        {QStringLiteral("--delmonitor"), QStringLiteral("monitor%1").arg(i)},
                        server.Environment()));
        }
        ASSERT_TRUE(server.SetMonitors(monitors));
        t.screen.monitors = current = monitors;
    }
    void Change() {
        agent->mnuChangeTo_Click();
        ASSERT_TRUE(t.prompter.Messages().isEmpty());
        root = server.RootImage();
    }

    TestProgram t;
    XvfbServer server{kScreen};
    SessionDesktopSettings desktop{std::make_unique<X11RootWallpaper>(server.Display())};
    std::unique_ptr<Program> program;
    RecordingTrayIcon icon;
    std::unique_ptr<TaskBar> agent;
    QImage root;
    QVector<QRect> current{kWide, kTall, kOther}; // the server's monitors
    QApplication& application = WidgetApplication();
};

} // namespace murivista::test
