#include "DesktopTestSupport.h"
#include "engine/MonitorRotation.h"
#include "engine/MonitorSettings.h"
#include "platform/desktop/SessionDesktopSettings.h"
#include "platform/desktop/X11RootWallpaper.h"
#include "render/KeptWallpaperNote.h"
#include "support/Waiting.h"
#include "tray/AgentFixture.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {
namespace {

// One X screen split into a wide monitor, a tall one and a wide one of
// another size, whose bottoms do not line up.
const QRect kWide(0, 0, 500, 300);
const QRect kTall(500, 0, 300, 500);
const QRect kOther(800, 0, 400, 250);
constexpr QSize kScreen(1200, 500);

// Wide and tall pictures, none of a monitor's own proportions, in every style.
const PictureMade kPictures[] = {
    {Qt::red, {64, 32}, 0},    {Qt::green, {64, 32}, 1},   {Qt::blue, {32, 64}, 2},
    {Qt::yellow, {64, 32}, 3}, {Qt::magenta, {32, 64}, 1}, {Qt::cyan, {64, 32}, 2},
};

bool Near(QColor a, QColor b) {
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
        program = std::make_unique<Program>(HomeDirectory(t.HomePath()),
                                            Services{t.prompter, t.pump, t.clock, t.random, t.timer,
                                                     t.end, desktop, t.screen, t.sound});
        agent = std::make_unique<TaskBar>(*program, icon,
                                          TaskBar::Hooks{[] {}, [] {}, [](const QString&) {}});
        ASSERT_TRUE(agent->StartUp());
        ASSERT_TRUE(t.prompter.Messages().isEmpty());
        root = server.RootImage();
        ASSERT_EQ(root.size(), kScreen);
    }

    // The agent's run ended as the user's Exit ends it.
    void EndRun() {
        agent->mnuExit_Click();
        agent.reset();
        program.reset();
    }
    // Another run on the same home; it changes as it starts.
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

struct ModeCase {
    const char* name;
    std::optional<MonitorSettings> settings;
    QVector<int> shown; // on the wide, the tall and the other monitor
};

const ModeCase kModeCases[] = {
    {"NoFile", std::nullopt, {0, 0, 0}},
    {"OneOnEvery", MonitorSettings{MonitorMode::SamePicture, true}, {0, 0, 0}},
    {"OneForEach", MonitorSettings{MonitorMode::OwnPicture, false}, {0, 1, 2}},
    {"MatchingShapes", MonitorSettings{MonitorMode::OwnPicture, true}, {0, 2, 1}},
};

class MonitorModeTest : public MonitorChangeTest, public ::testing::WithParamInterface<ModeCase> {};

INSTANTIATE_TEST_SUITE_P(Modes, MonitorModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorModeTest, InLibraryOrderEachMonitorShowsItsPictureInItsStyle) {
    const ModeCase& c = GetParam();
    StartAgent(c.settings, [](Settings& s) { s.ShowInTrayMenu = true; });
    EXPECT_EQ(PicturesShown(), c.shown);
    // The menu's current picture is the first monitor's.
    const QImage preview = agent->Preview().toImage();
    EXPECT_TRUE(Near(preview.pixelColor(preview.rect().center()), kPictures[c.shown[0]].colour));
    EXPECT_EQ(agent->CurrentPicturePath(),
              program->library().FolderAt(1).Pictures[c.shown[0] + 1].Path);
    ExpectShownInItsStyle(kWide, c.shown[0]);
    ExpectShownInItsStyle(kTall, c.shown[1]);
    ExpectShownInItsStyle(kOther, c.shown[2]);
}

const ModeCase kOwnCases[] = {kModeCases[2], kModeCases[3]};

class MonitorAheadTest : public MonitorChangeTest,
                         public ::testing::WithParamInterface<ModeCase> {};

INSTANTIATE_TEST_SUITE_P(OwnModes, MonitorAheadTest, ::testing::ValuesIn(kOwnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorAheadTest, TheNextChangesPicturesAreMadeAheadForTheMonitorsTheyGoTo) {
    StartAgent(GetParam().settings);
    const QVector<WallpaperOrder> ahead = MadeAhead();
    Change();
    // The rotation moved on as it would have without the pictures made ahead.
    const QVector<int> shown = PicturesShown();
    EXPECT_EQ(shown, (QVector<int>{3, 4, 5}));
    const QRect monitors[] = {kWide, kTall, kOther};
    QVector<WallpaperOrder> expected;
    for (int k = 1; k < 3; ++k) {
        ASSERT_GE(shown[k], 0);
        const Picture& picture = PictureAt(shown[k]);
        expected.append({picture.Path, picture.Style, picture.Frame, monitors[k].size()});
        ExpectShownInItsStyle(monitors[k], shown[k]);
    }
    EXPECT_EQ(ahead, expected);
    ExpectShownInItsStyle(kWide, shown[0]);
}

TEST_F(MonitorChangeTest, WhatWasMadeAheadIsMadeAgainForAChangedStyleFileOrLayout) {
    StartAgent(MonitorSettings{MonitorMode::OwnPicture, false});
    ASSERT_EQ(MadeAhead().size(), 2);
    // The tall monitor's next picture centred now, the other's painted white.
    PictureAt(4).Style = 0;
    QImage white(kPictures[5].size, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(PictureAt(5).Path));
    const std::filesystem::path file(QFile::encodeName(PictureAt(5).Path).toStdString());
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                               std::chrono::seconds(2));
    Change();
    EXPECT_EQ(PictureOn(kTall), 4);
    EXPECT_TRUE(Near(root.pixelColor(kTall.topLeft() + QPoint(2, 2)), Qt::black)) << "centred";
    EXPECT_TRUE(Near(root.pixelColor(kOther.center()), Qt::white));
    EXPECT_TRUE(Near(root.pixelColor(kOther.topLeft() + QPoint(2, 2)), Qt::white)) << "stretched";

    // The tall monitor moves to the left, the wide one grows.
    ASSERT_EQ(MadeAhead().size(), 2);
    const QRect tall(0, 0, 300, 500);
    const QRect wide(300, 0, 500, 400);
    UseMonitors({tall, wide, kOther});
    Change();
    EXPECT_TRUE(Near(root.pixelColor(tall.center()), kPictures[0].colour));
    EXPECT_TRUE(Near(root.pixelColor(wide.center()), kPictures[1].colour));
    EXPECT_TRUE(Near(root.pixelColor(kOther.center()), kPictures[2].colour));
    // Centred, tiled and stretched, each as its monitor alone would show it.
    EXPECT_TRUE(Near(root.pixelColor(tall.topLeft() + QPoint(2, 2)), Qt::black));
    EXPECT_TRUE(Near(root.pixelColor(wide.bottomRight() - QPoint(2, 2)), kPictures[1].colour));
    EXPECT_TRUE(Near(root.pixelColor(kOther.topLeft() + QPoint(2, 2)), kPictures[2].colour));
}

TEST_F(MonitorChangeTest, AtRandomEachMonitorShowsAPictureTheHistoryMarks) {
    StartAgent(MonitorSettings{MonitorMode::OwnPicture, false}, [](Settings& s) {
        s.ShowInOrder = false;
        s.NoRepeat = true;
    });
    const QVector<int> shown = PicturesShown();
    QSet<int> marked;
    for (qint16 slot = 1; slot <= 6; ++slot) {
        if (program->shownList().IsShown(1, slot)) {
            marked.insert(slot - 1);
        }
    }
    EXPECT_EQ(QSet<int>(shown.begin(), shown.end()), marked);
    EXPECT_EQ(marked.size(), 3);
    ExpectShownInItsStyle(kWide, shown[0]);
    ExpectShownInItsStyle(kTall, shown[1]);
    ExpectShownInItsStyle(kOther, shown[2]);
    // The cycle's second change shows the other three.
    agent->mnuChangeTo_Click();
    root = server.RootImage();
    const QVector<int> next = PicturesShown();
    QSet<int> all(shown.begin(), shown.end());
    all.unite(QSet<int>(next.begin(), next.end()));
    EXPECT_EQ(all.size(), 6) << "no picture twice in the cycle";
    ExpectShownInItsStyle(kWide, next[0]);
    ExpectShownInItsStyle(kTall, next[1]);
    ExpectShownInItsStyle(kOther, next[2]);
}

struct MirrorCase {
    const char* name;
    bool matchShapes;
    QVector<QVector<int>> changes; // the wide and the tall monitor's picture at each change
};

const MirrorCase kMirrorCases[] = {
    {"OneForEach", false, {{0, 1}, {2, 3}}},
    // The clone is as wide as the monitor it mirrors: it takes no wide picture.
    {"MatchingShapes", true, {{0, 2}, {3, 4}}},
};

class MonitorMirrorTest : public MonitorChangeTest,
                          public ::testing::WithParamInterface<MirrorCase> {};

INSTANTIATE_TEST_SUITE_P(Modes, MonitorMirrorTest, ::testing::ValuesIn(kMirrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorMirrorTest, AMirroredMonitorShowsThePictureOfTheOneItMirrorsAndMarksNone) {
    const MirrorCase& c = GetParam();
    // A smaller output cloned into the wide monitor's corner.
    const QRect clone(0, 0, 200, 120);
    UseMonitors({kWide, clone, kTall});
    StartAgent(MonitorSettings{MonitorMode::OwnPicture, c.matchShapes},
               [](Settings& s) { s.NoRepeat = true; });
    QSet<int> shown;
    for (const QVector<int>& expected : c.changes) {
        EXPECT_EQ(PictureOn(kWide), expected[0]);
        EXPECT_EQ(PictureOn(clone), expected[0]) << "in its own size, centred on it";
        EXPECT_EQ(PictureOn(kTall), expected[1]);
        ExpectShownInItsStyle(kTall, expected[1]);
        EXPECT_EQ(StillShown(program->library(), program->monitorPictures()),
                  (QVector<PicturePlace>{{1, qint16(expected[0] + 1)},
                                         {1, qint16(expected[0] + 1)},
                                         {1, qint16(expected[1] + 1)}}));
        shown.unite({expected[0], expected[1]});
        for (qint16 slot = 1; slot <= 6; ++slot) {
            EXPECT_EQ(program->shownList().IsShown(1, slot), shown.contains(slot - 1))
                << "picture " << slot - 1;
        }
        Change();
    }
}

// A kept bitmap painted white and its note sealed anew, as if it had been
// made so: a monitor that shows white took it without decoding its picture.
void PaintKeptWhite(const QString& bitmap, const QString& note) {
    std::optional<KeptWallpaper> kept = TakeKeptWallpaperNote(note);
    ASSERT_TRUE(kept.has_value()) << qPrintable(note) << " was not kept";
    QImage image(bitmap);
    ASSERT_FALSE(image.isNull());
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(bitmap, "BMP"));
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    kept->bitmap = SealOf(file).value();
    ASSERT_TRUE(WriteKeptWallpaperNote(note, *kept));
}

struct KeptCase {
    const char* name;
    int touched;        // the picture written again between the runs, or -1
    QRect otherLater;   // where the other monitor is in the next run
    QVector<bool> kept; // used on the wide, the tall and the other monitor
};

const KeptCase kKeptCases[] = {
    {"AsTheyWere", -1, kOther, {true, true, true}},
    {"TheTallOnesPictureTouched", 4, kOther, {true, false, true}},
    {"TheOtherMonitorTaller", -1, {800, 0, 400, 300}, {true, true, false}},
};

class MonitorKeptTest : public MonitorChangeTest, public ::testing::WithParamInterface<KeptCase> {};

INSTANTIATE_TEST_SUITE_P(Restarts, MonitorKeptTest, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorKeptTest, EveryMonitorMadeAheadServesTheNextRunsFirstChangeWhileItStillFits) {
    const KeptCase& c = GetParam();
    StartAgent(MonitorSettings{MonitorMode::OwnPicture, false});
    ASSERT_EQ(MadeAhead().size(), 2);
    ASSERT_TRUE(WaitUntil([&] { return t.HomeFileExists(QStringLiteral("murivista.next.bmp")); }))
        << "the first monitor's was not made ahead";
    const QString touched = c.touched < 0 ? QString() : PictureAt(c.touched).Path;
    EndRun();
    PaintKeptWhite(t.HomeFile(QStringLiteral("murivista.next.bmp")),
                   t.HomeFile(QStringLiteral("murivista.next.txt")));
    for (const char* k : {"1", "2"}) {
        PaintKeptWhite(t.HomeFile(QStringLiteral("murivista.next.monitor%1.bmp").arg(k)),
                       t.HomeFile(QStringLiteral("murivista.next.monitor%1.txt").arg(k)));
    }
    if (!touched.isEmpty()) {
        const std::filesystem::path file(QFile::encodeName(touched).toStdString());
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                                   std::chrono::seconds(2));
    }
    if (c.otherLater != kOther) {
        UseMonitors({kWide, kTall, c.otherLater});
    }
    StartAgain();
    for (int k = 0; k < 3; ++k) {
        const QRect monitor = current[k];
        const QColor centre = root.pixelColor(monitor.center());
        if (c.kept[k]) {
            EXPECT_TRUE(Near(centre, Qt::white))
                << "monitor " << k << ": " << qPrintable(centre.name());
        } else {
            EXPECT_EQ(PictureOn(monitor), 3 + k) << "monitor " << k << ": made anew";
            ExpectShownInItsStyle(monitor, 3 + k);
        }
    }
    EXPECT_TRUE(QDir(t.HomePath())
                    .entryList({QStringLiteral("murivista.next.monitor*")}, QDir::Files)
                    .isEmpty())
        << "each kept one taken or dropped";
}

TEST_F(MonitorChangeTest, OnePictureAcrossAllMonitorsLeavesTheirGapsOut) {
    // Four upright stripes, stretched over the box around the monitors:
    // 300 pixels of the screen each.
    QImage stripes(120, 50, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        for (int x = i * 30; x < i * 30 + 30; ++x) {
            for (int y = 0; y < 50; ++y) {
                stripes.setPixelColor(x, y, colours[i]);
            }
        }
    }
    StartAgent(MonitorSettings{MonitorMode::Span, false}, {}, stripes);
    const struct {
        QPoint point;
        QColor colour;
    } samples[] = {
        {{100, 100}, Qt::red},   {{400, 100}, Qt::green},  {{550, 450}, Qt::green},
        {{700, 450}, Qt::blue},  {{850, 100}, Qt::blue},   {{1100, 200}, Qt::yellow},
        {{100, 400}, Qt::black}, {{1000, 400}, Qt::black},
    };
    // The next change's (the same picture's) made ahead for the box around
    // the monitors, and shown as the first was.
    EXPECT_EQ(MadeAhead(), (QVector<WallpaperOrder>{{PictureAt(0).Path, 2, 1, kScreen}}));
    for (const bool madeAhead : {false, true}) {
        SCOPED_TRACE(madeAhead);
        if (madeAhead) {
            Change();
        }
        for (const auto& sample : samples) {
            const QColor shown = root.pixelColor(sample.point);
            EXPECT_TRUE(Near(shown, sample.colour))
                << sample.point.x() << "," << sample.point.y() << ": " << qPrintable(shown.name());
        }
    }
}

// A desktop that shows one picture on every monitor whatever the settings.
class OnePictureDesktopTest : public AgentFixture {};

TEST_F(OnePictureDesktopTest, APictureForEachMonitorFallsBackToOneOnEvery) {
    t.screen.monitors = {kWide, kTall, kOther};
    ASSERT_TRUE(WriteMonitorSettings(t.program().Home(), {MonitorMode::OwnPicture, true}).ok);
    PrepareHome({Qt::red, Qt::green, Qt::blue, Qt::yellow}, [](Settings& s) { s.NoRepeat = true; });
    ASSERT_TRUE(agent.StartUp());
    EXPECT_EQ(program().monitorSettings().Mode, MonitorMode::OwnPicture);
    ASSERT_EQ(t.desktop.calls.size(), 1);
    // One picture moved on and marked, as on one monitor.
    EXPECT_EQ(program().positions().CurrentPicture, 1);
    EXPECT_EQ(program().positions().NextPicture, 2);
    for (qint16 slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(program().shownList().IsShown(1, slot), slot == 1) << slot;
    }
}

} // namespace
} // namespace murivista::test
