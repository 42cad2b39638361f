#include "engine/MonitorForecast.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "support/TestProgram.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

constexpr Shape W = Shape::Wide;
constexpr Shape T = Shape::Tall;

// Two folders of eleven wide and tall pictures, "T3.jpg" the third and
// tall: a cycle ends in the middle of a change on three monitors.
void MakeLibrary(Program& program) {
    const QVector<Shape> shapes[2] = {{W, T, W, W, T, W}, {T, W, W, T, W}};
    Library& library = program.library();
    int made = 0;
    for (const auto& folderShapes : shapes) {
        const qint16 folder = library.AppendFolder(QString::number(library.FolderCount() + 1));
        for (const Shape shape : folderShapes) {
            const QString name = QStringLiteral("%1%2.jpg")
                                     .arg(shape == T ? QStringLiteral("T") : QStringLiteral("W"))
                                     .arg(++made);
            library.AppendPicture(folder, Picture::FromPath(QStringLiteral("/p/") + name,
                                                            library.PictureCountOf(folder) + 1));
        }
    }
    ChooseNextPicture(program);
}

std::optional<Shape> ShapeByName(const Picture& picture) {
    return picture.Name.startsWith(u'T') ? T : W;
}

struct ForecastCase {
    const char* name;
    bool inOrder, noRepeat, matchShapes;
    // The next picture is chosen again between the forecast and the change,
    // as when the library window closes: the forecast may miss, the
    // rotation must not change.
    bool chosenBetween;
};

const ForecastCase kCases[] = {
    {"InOrder", true, false, false, false},
    {"InOrderMatchingShapes", true, false, true, false},
    {"AtRandom", false, false, false, false},
    {"AtRandomNoRepeat", false, true, false, false},
    {"AtRandomNoRepeatMatchingShapes", false, true, true, false},
    {"AtRandomNoRepeatChosenBetween", false, true, false, true},
};

class MonitorForecastTest : public ::testing::TestWithParam<ForecastCase> {
protected:
    void SetUp() override {
        for (TestProgram* each : {&forecasting, &alone}) {
            Settings& settings = each->program().settings();
            settings.ShowInOrder = GetParam().inOrder;
            settings.NoRepeat = GetParam().noRepeat;
            MakeLibrary(each->program());
        }
    }

    PictureShapes Shapes() const {
        return GetParam().matchShapes ? PictureShapes(ShapeByName) : PictureShapes();
    }

    // One change as the agent makes it: the pictures, then the settings and
    // the history.
    QVector<PicturePlace> Change(TestProgram& t) {
        if (GetParam().chosenBetween) {
            ChooseNextPicture(t.program());
        }
        const QVector<PicturePlace> places = TakeMonitorPictures(t.program(), kMonitors, Shapes());
        WriteSettings(t.program());
        SaveShownList(t.program());
        return places;
    }

    const QVector<Shape> kMonitors{W, T, W};
    TestProgram forecasting;
    TestProgram alone;
};

INSTANTIATE_TEST_SUITE_P(Rotations, MonitorForecastTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorForecastTest, ForetellsEachChangeAndMovesNothingOn) {
    // Eight changes of three: two cycles and more.
    for (int change = 0; change < 8; ++change) {
        SCOPED_TRACE(change);
        const QVector<PicturePlace> foretold =
            ForecastMonitorPictures(forecasting.program(), kMonitors, Shapes());
        EXPECT_TRUE(forecasting.HomeFileExists(files::ShownList) || change == 0)
            << "the history file stays, even where the cycle ends";
        const QVector<PicturePlace> shown = Change(forecasting);
        EXPECT_EQ(shown, Change(alone)) << "the same pictures as without the forecast";
        EXPECT_EQ(forecasting.ReadHomeFile(files::ShownList), alone.ReadHomeFile(files::ShownList));
        EXPECT_EQ(forecasting.ReadHomeFile(files::Settings), alone.ReadHomeFile(files::Settings));
        if (!GetParam().chosenBetween) {
            EXPECT_EQ(foretold, shown);
        }
        ASSERT_EQ(shown.size(), 3);
    }
}

} // namespace
