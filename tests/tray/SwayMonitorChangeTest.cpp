#include "DesktopTestSupport.h"
#include "SwaySession.h"
#include "engine/MonitorSettings.h"
#include "platform/desktop/SessionDesktopSettings.h"
#include "platform/desktop/SwayWallpaper.h"
#include "support/Waiting.h"
#include "tray/AgentFixture.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {
namespace {

// sway lists HEADLESS-1 first: a landscape output on the right of
// HEADLESS-2, a portrait one (a landscape mode turned a quarter) that
// reaches lower. Qt tells the monitors in monitor order.
const QRect kLeft(0, 0, 200, 300);
const QRect kRight(200, 0, 320, 240);
const QString kOutputs[] = {QStringLiteral("HEADLESS-2"), QStringLiteral("HEADLESS-1")};

// Wide and tall pictures, none of an output's own proportions, one in each style.
const PictureMade kPictures[] = {
    {Qt::red, {64, 32}, 2},
    {Qt::green, {32, 64}, 3},
    {Qt::blue, {64, 32}, 0},
    {Qt::yellow, {32, 64}, 1},
};

bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 &&
           qAbs(a.blue() - b.blue()) <= 3;
}

struct Sample {
    QPoint point;
    QColor colour;
};

class SwayMonitorChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("sway");
        SKIP_WITHOUT_PROGRAM("swaybg");
        SKIP_WITHOUT_PROGRAM("grim");
        session = std::make_unique<SwaySession>(QVector<QRect>{kRight, kLeft});
        ASSERT_FALSE(session->Socket().isEmpty())
            << "sway did not start: " << qPrintable(session->Log());
        // swaybg runs as the session's user and reads the agent's copies.
        ASSERT_TRUE(QFile::setPermissions(t.HomePath(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::ExeOther));
        desktop = std::make_unique<SessionDesktopSettings>(
            std::make_unique<SwayWallpaper>(session->Socket()));
        t.screen.size = kLeft.size();
        t.screen.monitors = {kLeft, kRight};
    }

    // The library of kPictures (or of `picture` alone, stretched) in a home
    // with these monitor settings; the agent changes once as it starts.
    void StartAgent(const MonitorSettings& monitors, const std::function<void(Settings&)>& tweak,
                    const QImage& picture = {}) {
        PrepareAgentHomeOf(t, kPictures, tweak, picture);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(WriteMonitorSettings(t.program().Home(), monitors).ok);
        program = std::make_unique<Program>(HomeDirectory(t.HomePath()),
                                            Services{t.prompter, t.pump, t.clock, t.random, t.timer,
                                                     t.end, *desktop, t.screen, t.sound});
        agent = std::make_unique<TaskBar>(*program, icon,
                                          TaskBar::Hooks{[] {}, [] {}, [](const QString&) {}});
        ASSERT_TRUE(agent->StartUp());
        ASSERT_TRUE(t.prompter.Messages().isEmpty());
    }

    // swaybg draws a moment after sway took the command.
    void ExpectOutputShows(const QString& output, const QVector<Sample>& samples) const {
        QImage capture;
        const auto shows = [&] {
            for (const Sample& sample : samples) {
                if (!capture.rect().contains(sample.point) ||
                    !Near(capture.pixelColor(sample.point), sample.colour)) {
                    return false;
                }
            }
            return true;
        };
        if (WaitUntil([&] {
                capture = session->Capture(output);
                return shows();
            })) {
            return;
        }
        for (const Sample& sample : samples) {
            ADD_FAILURE() << qPrintable(output) << " at " << sample.point.x() << ","
                          << sample.point.y() << ": "
                          << qPrintable(capture.pixelColor(sample.point).name()) << " instead of "
                          << qPrintable(sample.colour.name());
        }
    }

    // Each output shows the picture the agent says is on its monitor, in its
    // style: fitted and centred pictures leave the corner black, stretched
    // and tiled ones cover it.
    QSet<int> ExpectEachOutputShowsItsPicture() const {
        const QVector<ShownOnMonitor>& onMonitors = program->monitorPictures();
        EXPECT_EQ(onMonitors.size(), 2);
        QSet<int> shown;
        for (int k = 0; k < onMonitors.size() && k < 2; ++k) {
            const int i = onMonitors[k].place.Picture - 1;
            const PictureMade& made = kPictures[i];
            const QSize size = k == 0 ? kLeft.size() : kRight.size();
            const bool covered = made.style == 1 || made.style == 2;
            ExpectOutputShows(kOutputs[k],
                              {{QPoint(size.width() / 2, size.height() / 2), made.colour},
                               {QPoint(2, 2), covered ? made.colour : QColor(Qt::black)}});
            shown.insert(i);
        }
        return shown;
    }

    TestProgram t;
    std::unique_ptr<SwaySession> session;
    std::unique_ptr<SessionDesktopSettings> desktop;
    std::unique_ptr<Program> program;
    RecordingTrayIcon icon;
    std::unique_ptr<TaskBar> agent;
    QApplication& application = WidgetApplication();
};

TEST_F(SwayMonitorChangeTest, AtRandomEachOutputShowsThePictureMarkedForItsMonitor) {
    StartAgent({MonitorMode::OwnPicture, false}, [](Settings& s) {
        s.ShowInOrder = false;
        s.NoRepeat = true;
    });
    const QSet<int> first = ExpectEachOutputShowsItsPicture();
    QSet<int> marked;
    for (qint16 slot = 1; slot <= 4; ++slot) {
        if (program->shownList().IsShown(1, slot)) {
            marked.insert(slot - 1);
        }
    }
    EXPECT_EQ(first, marked);
    EXPECT_EQ(first.size(), 2);
    // The cycle's second change shows the other two.
    agent->mnuChangeTo_Click();
    QSet<int> all = first;
    all.unite(ExpectEachOutputShowsItsPicture());
    EXPECT_EQ(all.size(), 4) << "no picture twice in the cycle";
}

TEST_F(SwayMonitorChangeTest, OnePictureAcrossBothOutputsShowsEachItsPart) {
    // Four columns over two rows, stretched over the 520x300 box around the
    // outputs: cells of 130x150.
    const QColor cells[2][4] = {{Qt::red, Qt::green, Qt::blue, Qt::yellow},
                                {Qt::cyan, Qt::magenta, Qt::white, Qt::black}};
    QImage grid(120, 50, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            grid.setPixelColor(x, y, cells[y / 25][x / 30]);
        }
    }
    StartAgent(
        {MonitorMode::Span, false}, [](Settings& s) { s.NoRepeat = true; }, grid);
    EXPECT_TRUE(program->shownList().IsShown(1, 1));
    ExpectOutputShows(QStringLiteral("HEADLESS-2"), {{{50, 50}, Qt::red},
                                                     {{180, 50}, Qt::green},
                                                     {{50, 250}, Qt::cyan},
                                                     {{180, 290}, Qt::magenta}});
    // The landscape output starts 200 pixels into the box and ends above
    // the portrait one's bottom.
    ExpectOutputShows(QStringLiteral("HEADLESS-1"), {{{40, 50}, Qt::green},
                                                     {{100, 135}, Qt::blue},
                                                     {{100, 165}, Qt::white},
                                                     {{250, 50}, Qt::yellow}});
}

} // namespace
} // namespace murivista::test
