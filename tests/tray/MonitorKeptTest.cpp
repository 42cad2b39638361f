/*
 * Checks that wallpapers made ahead in one run serve the first change of the next, and only where
 * picture and monitor are still the same. The first run shows pictures 0, 1 and 2 and makes 3, 4
 * and 5 ahead; between the runs the kept bitmaps are painted white and, by case, a picture or a
 * monitor is altered. In the second run white therefore means the bitmap was used, and a picture's
 * own colour that it was made anew.
 */
#include "render/KeptWallpaperNote.h"
#include "tray/MonitorChangeFixture.h"

#include <QDir>
#include <chrono>
#include <filesystem>

namespace murivista::test {
namespace {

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
    // Sealed from the file as saved, since the old seal was taken of the bitmap before it was
    // painted. The rest of the note stays, so it still names the same picture and monitor size.
    kept->bitmap = SealOf(file).value();
    ASSERT_TRUE(WriteKeptWallpaperNote(note, *kept));
}

struct KeptCase {
    const char* name;
    int touched;        // the picture written again between the runs, or -1
    QRect otherLater;   // where the other monitor is in the next run
    QVector<bool> kept; // used on the wide, the tall and the other monitor
};

// Each change spoils one monitor's bitmap alone: picture 4 is the tall monitor's next, and the
// other monitor grows from 400x250 to 400x300.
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
    // Read before EndRun, which destroys the program that PictureAt looks in.
    const QString touched = c.touched < 0 ? QString() : PictureAt(c.touched).Path;
    EndRun();
    PaintKeptWhite(t.HomeFile(QStringLiteral("murivista.next.bmp")),
                   t.HomeFile(QStringLiteral("murivista.next.txt")));
    for (const char* k : {"1", "2"}) {
        PaintKeptWhite(t.HomeFile(QStringLiteral("murivista.next.monitor%1.bmp").arg(k)),
                       t.HomeFile(QStringLiteral("murivista.next.monitor%1.txt").arg(k)));
    }
    if (!touched.isEmpty()) {
        // Only the file's time moves, by two seconds so that coarse timestamps show it too; the
        // picture itself keeps its colour.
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
            // The rotation goes on from the first run, so monitor 0 is due picture 3 and monitor 2
            // picture 5. A white monitor would give -1 here.
            EXPECT_EQ(PictureOn(monitor), 3 + k) << "monitor " << k << ": made anew";
            ExpectShownInItsStyle(monitor, 3 + k);
        }
    }
    // The pattern takes in both the bitmaps and the notes of the second and third monitors.
    EXPECT_TRUE(QDir(t.HomePath())
                    .entryList({QStringLiteral("murivista.next.monitor*")}, QDir::Files)
                    .isEmpty())
        << "each kept one taken or dropped";
}

} // namespace
} // namespace murivista::test
