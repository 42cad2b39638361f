#include "engine/MonitorRotation.h"
#include "tray/MonitorChangeFixture.h"

#include <QSet>
#include <chrono>
#include <filesystem>

namespace murivista::test {
namespace {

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
    // A smaller output cloned into the wide monitor's corner, which shows
    // its picture whole.
    const QRect clone(0, 0, 200, 120);
    UseMonitors({kWide, clone, kTall});
    StartAgent(MonitorSettings{MonitorMode::OwnPicture, c.matchShapes},
               [](Settings& s) { s.NoRepeat = true; });
    QSet<int> shown;
    for (const QVector<int>& expected : c.changes) {
        EXPECT_EQ(PictureOn(kWide), expected[0]);
        // The clone shows the wide monitor's corner: a picture centred there
        // leaves it black, where one painted anew in the clone's size would not.
        const bool centred = kPictures[expected[0]].style == 0;
        EXPECT_EQ(PictureOn(clone), centred ? -1 : expected[0]) << "the wide monitor's part";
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
