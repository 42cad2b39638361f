/*
 * Runs whole monitor changes on a test program and checks which pictures come out. A test that
 * needs pictures sets the order and no-repeat settings first and then builds the library, because
 * building ends by choosing the next picture under the settings in force. Change takes the
 * pictures, writes the settings and returns the names. Positions and history stay in the program
 * between calls, so the changes of one test form a single running rotation.
 */
#include "engine/MonitorRotation.h"
#include "engine/MonitorMirrors.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

constexpr Shape W = Shape::Wide;
constexpr Shape T = Shape::Tall;

class MonitorRotationTest : public ::testing::Test {
protected:
    // Pictures named after their shape: "W3.jpg" is the third, wide.
    void MakeLibrary(std::initializer_list<QVector<Shape>> folders) {
        Library& library = t.program().library();
        for (const QVector<Shape>& shapes : folders) {
            const qint16 folder = library.AppendFolder(QString::number(library.FolderCount() + 1));
            for (const Shape shape : shapes) {
                const QString name =
                    QStringLiteral("%1%2.jpg")
                        .arg(shape == T ? QStringLiteral("T") : QStringLiteral("W"))
                        .arg(++made_);
                library.AppendPicture(folder,
                                      Picture::FromPath(QStringLiteral("/p/") + name,
                                                        library.PictureCountOf(folder) + 1));
            }
        }
        ChooseNextPicture(t.program());
    }
    void MakeLibraryOf(int pictures, int folders) {
        // Whole division: 12 pictures in 3 folders make 4 each, but 10 in 3 would make only 9, so
        // the count should divide evenly.
        const int each = pictures / folders;
        for (int f = 0; f < folders; ++f) {
            MakeLibrary({QVector<Shape>(each, W)});
        }
    }

    // One change as the agent makes it: the pictures, then the settings.
    QStringList Change(const QVector<Shape>& monitors, bool matchShapes = false) {
        const PictureShapes shapes = [](const Picture& picture) -> std::optional<Shape> {
            if (picture.Name.startsWith(u'U')) {
                return std::nullopt;
            }
            return picture.Name.startsWith(u'T') ? T : W;
        };
        // An empty function turns matching off; the pictures then come as the rotation gives them,
        // whatever the shapes of the monitors.
        const QVector<PicturePlace> places =
            TakeMonitorPictures(t.program(), monitors, matchShapes ? shapes : PictureShapes{});
        WriteSettings(t.program());
        QStringList names;
        for (const PicturePlace& place : places) {
            names.append(NameAt(place));
        }
        return names;
    }
    QString NameAt(PicturePlace place) {
        // Folder and picture numbers count from 1, and Pictures is indexed by the picture number
        // itself, with nothing subtracted.
        return t.program().library().FolderAt(place.Folder).Pictures[place.Picture].Name;
    }
    // Walks the library, so the names come in library order and not in the order shown; compare
    // them with a change as sets.
    QStringList ShownNames() {
        QStringList names;
        const Library& library = t.program().library();
        for (qint16 f = 1; f <= library.FolderCount(); ++f) {
            for (qint16 p = 1; p <= library.PictureCountOf(f); ++p) {
                if (t.program().shownList().IsShown(f, p)) {
                    names.append(NameAt({f, p}));
                }
            }
        }
        return names;
    }
    Settings& settings() { return t.program().settings(); }

    TestProgram t;
    // Runs on across folders and across calls of MakeLibrary, which keeps each name unique. The
    // cycle tests rely on that when they count distinct names.
    int made_ = 0;
};

} // namespace

struct Rotation {
    bool inOrder, noRepeat;
};

class MonitorCycleTest : public MonitorRotationTest,
                         public ::testing::WithParamInterface<Rotation> {};

// Random order without no-repeat is left out: nothing then keeps a picture from coming back at a
// later change, so there is no cycle to check.
INSTANTIATE_TEST_SUITE_P(Rotations, MonitorCycleTest,
                         ::testing::Values(Rotation{false, true}, Rotation{true, true},
                                           Rotation{true, false}));

TEST_P(MonitorCycleTest, ThreeMonitorsOverTwoCyclesOfTwelvePicturesNeverRepeat) {
    const Rotation c = GetParam();
    settings().ShowInOrder = c.inOrder;
    settings().NoRepeat = c.noRepeat;
    MakeLibraryOf(12, 3);
    {
        for (int cycle = 0; cycle < 2; ++cycle) {
            QSet<QString> seen;
            // Four changes of three monitors use up the twelve pictures exactly. The tall monitor
            // gets wide pictures here, as matching is off.
            for (int change = 0; change < 4; ++change) {
                const QStringList names = Change({W, T, W});
                ASSERT_EQ(names.size(), 3);
                for (const QString& name : names) {
                    EXPECT_FALSE(seen.contains(name))
                        << name.toStdString() << " again, cycle " << cycle << " order " << c.inOrder
                        << " no-repeat " << c.noRepeat;
                    seen.insert(name);
                }
                // The expected counts are 3, 6, 9 and then 12 % 12 = 0: the history is already
                // empty when the last change of a cycle returns.
                if (c.noRepeat && !c.inOrder) {
                    // Marked as shown; the cycle's last change begins a new one.
                    EXPECT_EQ(ShownNames().size(), 3 * (change + 1) % 12);
                }
            }
            EXPECT_EQ(seen.size(), 12);
        }
    }
}

TEST_P(MonitorCycleTest, MirroredMonitorsOverTwoCyclesMarkNoPictureOfTheirOwn) {
    const Rotation c = GetParam();
    settings().ShowInOrder = c.inOrder;
    settings().NoRepeat = c.noRepeat;
    MakeLibraryOf(12, 3);
    // A wide monitor, its clone, a smaller output cloned into its corner and
    // a tall one beside them: two pictures a change.
    const MonitorMirrors mirrors(
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1024, 768}, {1920, 0, 1080, 1920}});
    ASSERT_EQ(mirrors.TakingShapes(), (QVector<Shape>{W, T}));
    for (int cycle = 0; cycle < 2; ++cycle) {
        QSet<QString> seen;
        // Two pictures a change, so six changes make a cycle of twelve; the history counts run 2,
        // 4, 6, 8, 10, 0.
        for (int change = 0; change < 6; ++change) {
            const QVector<PicturePlace> taken =
                TakeMonitorPictures(t.program(), mirrors.TakingShapes());
            WriteSettings(t.program());
            const QVector<PicturePlace> shown = mirrors.OnEveryMonitor(taken);
            ASSERT_EQ(shown.size(), 4);
            EXPECT_EQ(shown[1], shown[0]);
            EXPECT_EQ(shown[2], shown[0]);
            EXPECT_NE(shown[3], shown[0]);
            // Goes through the pictures taken, not those shown: the copies on mirrored monitors
            // would look like repeats.
            for (const PicturePlace& place : taken) {
                EXPECT_FALSE(seen.contains(NameAt(place)))
                    << NameAt(place).toStdString() << " again, cycle " << cycle;
                seen.insert(NameAt(place));
            }
            if (c.noRepeat && !c.inOrder) {
                EXPECT_EQ(ShownNames().size(), 2 * (change + 1) % 12);
            }
        }
        EXPECT_EQ(seen.size(), 12);
    }
}

TEST_F(MonitorRotationTest, AtRandomWithoutHistoryNoPictureIsOnTwoMonitorsAtOnce) {
    settings().ShowInOrder = false;
    settings().NoRepeat = false;
    // As many pictures as monitors, so each change has to show the whole library and a single
    // double leaves fewer than 4 names. Forty changes give chance plenty of room to produce one.
    MakeLibraryOf(4, 2);
    for (int change = 0; change < 40; ++change) {
        const QStringList names = Change({W, W, W, W});
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4)
            << names.join(u' ').toStdString();
    }
    // Without no-repeat, a random change marks nothing as shown.
    EXPECT_TRUE(ShownNames().isEmpty());
}

TEST_F(MonitorRotationTest, InOrderTheFirstMonitorTakesTheNextPictureAndTheRestFollow) {
    settings().ShowInOrder = true;
    // The empty second folder must be passed over between W2 and W3, and the third change runs
    // past the end, from W5 back to W1.
    MakeLibrary({{W, W}, {}, {W, W, W}});
    EXPECT_EQ(Change({W, W}), (QStringList{"W1.jpg", "W2.jpg"}));
    EXPECT_EQ(Change({W, W}), (QStringList{"W3.jpg", "W4.jpg"}));
    EXPECT_EQ(Change({W, W}), (QStringList{"W5.jpg", "W1.jpg"}));
}

TEST_F(MonitorRotationTest, MatchingShapesSkipsPicturesOfTheOtherShapeForTheMonitorsAfter) {
    settings().ShowInOrder = true;
    MakeLibrary({{W, W, T, W, T, W}});
    // The tall monitor passes over W1 and W2 to reach T3. The two are set aside and handed to the
    // wide monitors after it, so they are not lost to the rotation.
    EXPECT_EQ(Change({T, W, W}, true), (QStringList{"T3.jpg", "W1.jpg", "W2.jpg"}));
    // Goes on from W4, which is set aside while the tall monitor finds T5; the second monitor then
    // takes W4 and the third W6.
    EXPECT_EQ(Change({T, W, W}, true), (QStringList{"T5.jpg", "W4.jpg", "W6.jpg"}));
    EXPECT_EQ(Change({T, W, W}, true), (QStringList{"T3.jpg", "W1.jpg", "W2.jpg"}));
    // Without matching, the same monitors take the rotation as it comes.
    EXPECT_EQ(Change({T, W, W}), (QStringList{"W4.jpg", "T5.jpg", "W6.jpg"}));
}

TEST_F(MonitorRotationTest, AMonitorWhoseShapeTheLibraryLacksTakesTheNextPicture) {
    settings().ShowInOrder = true;
    MakeLibrary({{W, W, W}});
    // With no tall picture to find, the tall monitor falls back to W1, the next in order, and the
    // wide one follows with W2.
    EXPECT_EQ(Change({T, W}, true), (QStringList{"W1.jpg", "W2.jpg"}));
    // The one no monitor took comes first at the next change.
    EXPECT_EQ(Change({W, T}, true), (QStringList{"W3.jpg", "W1.jpg"}));
    EXPECT_EQ(Change({W, W}, true), (QStringList{"W2.jpg", "W3.jpg"}));
}

TEST_F(MonitorRotationTest, AtRandomPicturesSetAsideStayUnshownInTheCycle) {
    settings().ShowInOrder = false;
    settings().NoRepeat = true;
    // Three tall pictures, T2, T4 and T6, for two tall monitors: the first change leaves one over,
    // and the cycle of tall pictures turns in the middle of the second.
    MakeLibrary({{W, T, W}, {T, W, T}});
    const QStringList first = Change({T, T}, true);
    ASSERT_EQ(first.size(), 2);
    EXPECT_NE(first[0], first[1]);
    for (const QString& name : first) {
        EXPECT_TRUE(name.startsWith(u'T')) << name.toStdString();
    }
    // Wide pictures drawn on the way to a tall one must not be marked, so the history holds
    // exactly the two pictures taken.
    const QStringList shown = ShownNames();
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()), QSet<QString>(shown.begin(), shown.end()));
    // One tall picture is left in the cycle; the second monitor's begins the next.
    const QStringList second = Change({T, T}, true);
    ASSERT_EQ(second.size(), 2);
    EXPECT_NE(second[0], second[1]);
    EXPECT_FALSE(first.contains(second[0]));
    // Whatever the history holds after the turn of the cycle, no wide picture that was passed over
    // may be in it.
    for (const QString& name : second + ShownNames()) {
        EXPECT_TRUE(name.startsWith(u'T')) << name.toStdString();
    }
}

TEST_F(MonitorRotationTest, FewerPicturesThanMonitorsAreHandedRound) {
    settings().ShowInOrder = true;
    MakeLibrary({{W, T}});
    EXPECT_EQ(Change({W, W, W}), (QStringList{"W1.jpg", "T2.jpg", "W1.jpg"}));
    // T2 is not put on all three monitors: the second takes W1 for want of another tall picture,
    // and only then does T2 come round again.
    EXPECT_EQ(Change({T, T, T}, true), (QStringList{"T2.jpg", "W1.jpg", "T2.jpg"}));
}

TEST_F(MonitorRotationTest, AnEmptyLibraryGivesNoPictures) {
    // Told once a run, however many monitors ask.
    t.prompter.ExpectMessage(NoPicturesMessage());
    for (const bool inOrder : {true, false}) {
        settings().ShowInOrder = inOrder;
        EXPECT_TRUE(Change({W, T}).isEmpty());
        // Folder 0 stands for no current picture, in either order.
        EXPECT_EQ(t.program().positions().CurrentFolder, 0);
    }
}
