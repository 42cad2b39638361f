/*
 * Checks how monitors that show the same area are grouped so that each group takes one picture. A
 * layout gives the monitors' rectangles, the shapes the groups should ask for and the picture each
 * monitor should end up with; the parameterised test builds the mirrors from the rectangles and
 * compares both answers.
 */
#include "engine/MonitorMirrors.h"

#include <gtest/gtest.h>

using namespace murivista;

namespace {

constexpr Shape W = Shape::Wide;
constexpr Shape T = Shape::Tall;

struct MirrorCase {
    const char* name;
    QVector<QRect> monitors; // in monitor order
    // Counts from 0 into the pictures taken: {0, 0, 1} puts the first on two monitors and the
    // second on the third.
    QVector<int> pictures;   // the picture each monitor shows, by the order taken
    QVector<Shape> taking;
};

const MirrorCase kCases[] = {
    {"SideBySide", {{0, 0, 100, 50}, {100, 0, 50, 100}}, {0, 1}, {W, T}},
    {"SameRectangle", {{0, 0, 100, 50}, {0, 0, 100, 50}}, {0, 0}, {W}},
    {"SmallerCloneInTheCorner",
     {{0, 0, 100, 50}, {0, 0, 40, 30}, {100, 0, 50, 100}},
     {0, 0, 1},
     {W, T}},
    {"SmallerCloneFirstInOrderShowsTheLargersPicture",
     {{0, 0, 30, 40}, {0, 0, 100, 50}, {100, 0, 50, 100}},
     {0, 0, 1},
     {W, T}},
    {"TallInsideWideTakesTheWidesShape", {{0, 0, 200, 100}, {10, 0, 50, 90}}, {0, 0}, {W}},
    {"NestedClonesShowTheOutermost",
     {{0, 0, 200, 100}, {0, 0, 100, 80}, {0, 0, 50, 40}, {200, 0, 90, 60}},
     {0, 0, 0, 1},
     {W, W}},
    {"ThreeOfTheSameAfterAnotherMonitor",
     {{0, 0, 60, 90}, {60, 0, 100, 50}, {60, 0, 100, 50}, {60, 0, 100, 50}},
     {0, 1, 1, 1},
     {T, W}},
    {"OverlappingOnlyIsNoMirror", {{0, 0, 100, 50}, {50, 0, 100, 50}}, {0, 1}, {W, W}},
};

class MonitorMirrorsTest : public ::testing::TestWithParam<MirrorCase> {};

INSTANTIATE_TEST_SUITE_P(Layouts, MonitorMirrorsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorMirrorsTest, MonitorsShowingTheSameAreaTakeOnePicture) {
    const MirrorCase& c = GetParam();
    const MonitorMirrors mirrors(c.monitors);
    EXPECT_EQ(mirrors.TakingShapes(), c.taking);
    // One made-up place for each shape taken, all in folder 1, so index 1 stands for place {1, 2}.
    QVector<PicturePlace> taken;
    for (qint16 i = 0; i < qint16(c.taking.size()); ++i) {
        taken.append({1, qint16(i + 1)});
    }
    QVector<PicturePlace> expected;
    for (const int picture : c.pictures) {
        expected.append(taken[picture]);
    }
    EXPECT_EQ(mirrors.OnEveryMonitor(taken), expected);
}

TEST(MonitorMirrors, MonitorsWhosePictureIsMissingAreLeftOut) {
    const MonitorMirrors mirrors({{0, 0, 100, 50}, {0, 0, 100, 50}, {100, 0, 50, 100}});
    // One picture for two groups: the first two monitors share {1, 4}, and the third gets no entry
    // at all, so the result is shorter than the monitor list.
    EXPECT_EQ(mirrors.OnEveryMonitor({{1, 4}}), (QVector<PicturePlace>{{1, 4}, {1, 4}}));
    EXPECT_TRUE(mirrors.OnEveryMonitor({}).isEmpty());
}

} // namespace
