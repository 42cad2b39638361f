/*
 * Covers the adding of pictures and folders to the library, from the entry and its thumbnail file
 * to the refusals and the messages shown. The picture tests go through Add, which makes a
 * thumbnail maker, announces the path to it and hands it to AddPicture together with the image
 * list; they run once with thumbnails made inline and once with a pool. A refusal must leave
 * library, thumbnail files and image list as they were. The automatic choice of style and the
 * naming of folders are tested apart from that.
 */
#include "library/PictureAdding.h"
#include "imaging/GreedyPng.h"
#include "library/AddingFixture.h"
#include "library/ThumbnailLimit.h"
#include "platform/imaging/PictureWorkers.h"

#include <QtEndian>
#include <functional>
#include <sys/stat.h>

namespace murivista::test {
namespace {

// Both ways of making thumbnails must add the same.
enum class Drafts { Inline, Pooled };

std::unique_ptr<ThumbnailDrafts> MakeDrafts(Drafts kind, const QString& directory) {
    if (kind == Drafts::Inline) {
        return std::make_unique<InlineThumbnailDrafts>(directory);
    }
    return std::make_unique<PooledThumbnailDrafts>(directory, PictureWorkers());
}

class PictureAddingTest : public AddingFixture, public ::testing::WithParamInterface<Drafts> {
public:
    bool Add(const QString& path, const QString& folder = QStringLiteral("Holidays")) {
        // New for this one picture and destroyed when Add returns, while the image list of the
        // fixture lives on and counts across calls.
        const std::unique_ptr<ThumbnailDrafts> drafts =
            MakeDrafts(GetParam(), ThumbnailDirectoryPath());
        // Announced ahead, as an import does.
        drafts->Expect({path, false});
        return AddPicture(program(), path, folder, {*drafts, images});
    }
};

TEST_P(PictureAddingTest, APictureEntersCompleteWithItsThumbnail) {
    library().AppendFolder(QStringLiteral("Holidays"));
    program().settings().PlaySounds = true;
    library().SetGenericSound(QStringLiteral("/sounds/waves.wav"));
    ASSERT_TRUE(Add(MakePicture(QStringLiteral("a/first.png"))));
    const QString path = MakePicture(QStringLiteral("b/beach.holiday.png"), {800, 600});
    ASSERT_TRUE(Add(path));

    ASSERT_EQ(library().FolderAt(1).PictureCount(), 2);
    const Picture& added = library().FolderAt(1).Pictures[2];
    EXPECT_EQ(added.Path, path);
    EXPECT_EQ(added.Name, QStringLiteral("beach.holiday.png"));
    EXPECT_EQ(added.Position, QStringLiteral("2"));
    // The thumbnail's name stops at the first dot of the picture's, so beach.holiday.png gives
    // beach.wdt and not beach.holiday.wdt.
    EXPECT_EQ(added.ThumbFile, QStringLiteral("beach.wdt"));
    EXPECT_EQ(added.Style, qint16(WallpaperStyle::Stretched));
    EXPECT_EQ(added.Frame, 1);
    EXPECT_EQ(added.SoundFile, QStringLiteral("/sounds/waves.wav"));
    EXPECT_EQ(added.Deleted, 0);
    // The image list starts at a count of 2 here, as the next test shows, and grows by one for a
    // loaded thumbnail, so the second picture gets 4.
    EXPECT_EQ(added.ImageIndex, 4);
    EXPECT_EQ(images.paths.value(1), ThumbnailFilePath(program().Home(), added.ThumbFile));

    const QByteArray bytes = ThumbnailBytes(added.ThumbFile);
    ASSERT_TRUE(bytes.startsWith("BM"));
    // In a BMP header the width stands at offset 18, the height at 22 and the bits per pixel at
    // 28, all little-endian: 32 by 32 at 24 bits. An 800 x 600 picture is thus shrunk to a square.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 18), 32);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 32);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
    EXPECT_EQ(ThumbnailFiles(), (QStringList{"beach.wdt", "first.wdt"}))
        << "no temporary is left behind";
}

TEST_P(PictureAddingTest, WithoutSoundsOrThumbnailsTheEntryHasNeither) {
    library().AppendFolder(QStringLiteral("Holidays"));
    // A generic sound is set but PlaySounds is not switched on, so the entry must stay without it.
    library().SetGenericSound(QStringLiteral("/sounds/waves.wav"));
    program().settings().LoadThumbnails = false;
    ASSERT_TRUE(Add(MakePicture(QStringLiteral("beach.png"))));
    const Picture& added = library().FolderAt(1).Pictures[1];
    EXPECT_TRUE(added.SoundFile.isEmpty());
    EXPECT_TRUE(images.paths.isEmpty());
    EXPECT_EQ(added.ImageIndex, 2) << "the image list's count all the same";
    EXPECT_FALSE(ThumbnailBytes(added.ThumbFile).isEmpty()) << "thumbnail files are always made";
}

// One file or folder name that AddPicture must turn down. The message is built from the path that
// make returns, since the text names the file; folder differs from Holidays where the folder
// itself is at fault.
struct Refusal {
    const char* what;
    // Makes the file to add (and whatever else the case needs); its path.
    std::function<QString(PictureAddingTest&)> make;
    // The message shown, if any.
    std::function<std::optional<Message>(const QString& path)> message;
    const char* folder = "Holidays";
};

std::optional<Message> NoMessage(const QString&) {
    return std::nullopt;
}

const Refusal kRefusals[] = {
    {"a name already in the library, from another directory",
     [](PictureAddingTest& test) { return test.MakePicture(QStringLiteral("other/kept.png")); },
     NoMessage},
    {"a name without a dot",
     [](PictureAddingTest& test) { return test.MakePicture(QStringLiteral("picture")); },
     NoMessage},
    {"a file that is no picture",
     [](PictureAddingTest& test) { return test.TextFile(QStringLiteral("notes.png")); }, NoMessage},
    {"a directory",
     [](PictureAddingTest& test) {
         const QString path = test.PicturePath(QStringLiteral("album.png"));
         QDir().mkpath(path);
         return path;
     },
     NoMessage},
    {"the tester's PNG that announces 1.9 GB of palette in 60 bytes",
     [](PictureAddingTest& test) {
         const QString path = test.PicturePath(QStringLiteral("greedy.png"));
         QFile file(path);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(GreedyPng()) == 60);
         return path;
     },
     NoMessage},
    {"a FIFO named like a picture",
     [](PictureAddingTest& test) {
         // Opening a FIFO for reading normally waits for a writer, and there is none, so an add
         // that simply opened it would hang the test.
         const QString path = test.PicturePath(QStringLiteral("pipe.png"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     NoMessage},
    {"a folder that is not in the library",
     [](PictureAddingTest& test) { return test.MakePicture(QStringLiteral("sea.png")); }, NoMessage,
     "Gone"},
    {"a picture whose name holds a line break",
     [](PictureAddingTest& test) { return test.MakePicture(QStringLiteral("sea\nside.png")); },
     [](const QString& path) {
         return std::optional<Message>(UnkeepableMessage(
             QStringLiteral("The picture %1 has not been added to the database")
                 .arg(QString(path).replace(QLatin1Char('\n'), QLatin1Char('?')))));
     }},
    {"a picture whose directory holds a tab",
     [](PictureAddingTest& test) { return test.MakePicture(QStringLiteral("sea\tside/sun.png")); },
     [](const QString& path) {
         // Here the tab is in the directory, so the whole path is checked and not just the name.
         return std::optional<Message>(UnkeepableMessage(
             QStringLiteral("The picture %1 has not been added to the database")
                 .arg(QString(path).replace(QLatin1Char('\t'), QLatin1Char('?')))));
     }},
    {"a file that is no picture, with a line break in its name",
     [](PictureAddingTest& test) { return test.TextFile(QStringLiteral("read\nme.png")); },
     NoMessage},
    {"a picture named as a folder is",
     [](PictureAddingTest& test) {
         // Adds a folder of the same name first, which is why the folder count is taken after make
         // has run.
         test.library().AppendFolder(QStringLiteral("twin.png"));
         return test.MakePicture(QStringLiteral("twin.png"));
     },
     [](const QString& path) {
         return std::optional<Message>(ErrorMessage(
             QStringLiteral("The picture %1 has not been added to the database: a folder has the "
                            "same name, and the tree could not tell the two apart.")
                 .arg(path)));
     }},
};

TEST_P(PictureAddingTest, RefusedFilesAddNothingAndLeaveTheThumbnailsAlone) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.what);
        library().Release();
        library().AppendFolder(QStringLiteral("Holidays"));
        // The library starts over for the case with this one picture in it; what it leaves is
        // recorded below as the state a refusal must not disturb.
        ASSERT_TRUE(Add(MakePicture(QStringLiteral("one/kept.png"), {64, 48}, Qt::blue)));
        const QByteArray keptThumbnail = ThumbnailBytes(QStringLiteral("kept.wdt"));
        const QStringList thumbnails = ThumbnailFiles();
        const int imageCount = images.Count();
        const QString path = refusal.make(*this);
        const int folders = library().FolderCount();
        // The message has to be announced before Add. Where there is none, nothing is announced,
        // and the library, files and image list tell the refusal.
        if (const std::optional<Message> message = refusal.message(path)) {
            t.prompter.ExpectMessage(*message);
        }
        EXPECT_FALSE(Add(path, QString::fromLatin1(refusal.folder)));
        EXPECT_EQ(library().CountPictures(), 1);
        EXPECT_EQ(library().FolderCount(), folders);
        EXPECT_EQ(ThumbnailFiles(), thumbnails);
        EXPECT_EQ(ThumbnailBytes(QStringLiteral("kept.wdt")), keptThumbnail);
        EXPECT_EQ(images.Count(), imageCount);
        EXPECT_TRUE(t.prompter.AllAnswered());
    }
}

// Where file names are case-sensitive (as in the test's own directory) each
// gets a thumbnail of its own, under the name it always had.
TEST_P(PictureAddingTest, NamesDifferingInCaseAreDifferentPicturesWithTheirOwnThumbnails) {
    library().AppendFolder(QStringLiteral("Holidays"));
    // The two pictures differ in colour as well as in case, so a thumbnail overwritten by the
    // other would show.
    ASSERT_TRUE(Add(MakePicture(QStringLiteral("one/S640x480.png"), {64, 48}, Qt::blue)));
    EXPECT_TRUE(Add(MakePicture(QStringLiteral("two/s640x480.png"), {64, 48}, Qt::red)));
    // Same name down to the case as the first, so it is refused although the directory differs.
    EXPECT_FALSE(Add(MakePicture(QStringLiteral("three/S640x480.png"))));
    EXPECT_EQ(library().CountPictures(), 2);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].ThumbFile, QStringLiteral("S640x480.wdt"));
    EXPECT_EQ(library().FolderAt(1).Pictures[2].ThumbFile, QStringLiteral("s640x480.wdt"));
    EXPECT_EQ(ThumbnailFiles(), (QStringList{"S640x480.wdt", "s640x480.wdt"}));
    const auto colourOf = [&](const char* name) {
        return QImage::fromData(ThumbnailBytes(QLatin1String(name)), "BMP").pixelColor(16, 16);
    };
    EXPECT_EQ(colourOf("S640x480.wdt"), QColor(Qt::blue));
    EXPECT_EQ(colourOf("s640x480.wdt"), QColor(Qt::red));
}

TEST_P(PictureAddingTest, TheGreedyPngIsRefusedWithinTheBudget) {
    library().AppendFolder(QStringLiteral("Holidays"));
    const QString path = PicturePath(QStringLiteral("greedy.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(GreedyPng()) == 60);
    file.close();
    // The pool may have threads running, and a plain fork would copy just the calling one. This
    // style starts the test binary afresh for the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The add happens in the child, so the checks on library and thumbnails have to be made there
    // as well and come back as an exit code.
    EXPECT_EXIT(ExitRefusedWithinBudget([&] {
                    return !Add(path) && library().CountPictures() == 0 &&
                           ThumbnailFiles().isEmpty();
                }),
                testing::ExitedWithCode(0), "");
}

TEST_P(PictureAddingTest, AThumbnailThatCannotBeWrittenAddsNothing) {
    library().AppendFolder(QStringLiteral("Holidays"));
    const QString directory = ThumbnailDirectoryPath();
    // With the directory gone and a plain file under its name, a thumbnail cannot be created
    // there.
    ASSERT_TRUE(QDir(directory).removeRecursively());
    QFile blocker(directory);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the directory should be
    blocker.close();
    EXPECT_FALSE(Add(MakePicture(QStringLiteral("beach.png"))));
    EXPECT_EQ(library().FolderAt(1).PictureCount(), 0);
}

TEST_P(PictureAddingTest, The401stPictureKeepsItsThumbnailOutOfTheImageList) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    // Fills the folder to the limit with entries that need no files, so the added picture is
    // number 401.
    for (int i = 1; i <= kMaxLoadedThumbnails; ++i) {
        library().AppendPicture(folder,
                                Picture::FromPath(QStringLiteral("/p/%1.jpg").arg(i), qint16(i)));
    }
    // Set to the count a list would have after 400 thumbnails on top of the 2 it starts with.
    images.first = 402;
    ASSERT_TRUE(Add(MakePicture(QStringLiteral("last.png"))));
    EXPECT_TRUE(images.paths.isEmpty());
    EXPECT_EQ(library().FolderAt(folder).Pictures[401].ImageIndex, 402);
}

INSTANTIATE_TEST_SUITE_P(Drafts, PictureAddingTest,
                         ::testing::Values(Drafts::Inline, Drafts::Pooled));

struct StyleCase {
    qint32 width, height;
    WallpaperStyle style;
};

// The bounds are strict and stretching goes before centring: 800 x 600 is also past the centre
// bounds but is stretched, while 701 x 500 is not, as 500 does not exceed StretchY. The tiled
// cases have a width under 100 and a height over 100, so 99 x 101 is tiled and 99 x 100 centred.
TEST(AutomaticStyle, FollowsTheBoundsOfTheSettingsInTheirOrder) {
    Settings settings;
    settings.AutoStyle = true;
    settings.CentreX = 100;
    settings.CentreY = 100;
    settings.TileX = 100;
    settings.TileY = 100;
    settings.StretchX = 700;
    settings.StretchY = 500;
    const StyleCase cases[] = {
        {800, 600, WallpaperStyle::Stretched}, {640, 480, WallpaperStyle::Centred},
        {50, 200, WallpaperStyle::Tiled},      {50, 50, WallpaperStyle::Centred},
        {100, 100, WallpaperStyle::Centred},   {701, 500, WallpaperStyle::Centred},
        {99, 101, WallpaperStyle::Tiled},      {99, 100, WallpaperStyle::Centred},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(AutomaticStyle(settings, c.width, c.height), c.style)
            << c.width << " x " << c.height;
    }
    // With the automatic choice off, sizes that were stretched and tiled above both come out
    // centred.
    settings.AutoStyle = false;
    EXPECT_EQ(AutomaticStyle(settings, 800, 600), WallpaperStyle::Centred);
    EXPECT_EQ(AutomaticStyle(settings, 50, 200), WallpaperStyle::Centred);
}

class FolderAddingTest : public AddingFixture {};

TEST_F(FolderAddingTest, AFolderTakesTheLastPartOfItsNameUnlessTheNameIsTaken) {
    const qint16 holidays = library().AppendFolder(QStringLiteral("Holidays"));
    library().AppendPicture(holidays, Picture::FromPath(QStringLiteral("/p/sea.jpg"), 1));

    EXPECT_TRUE(AddFolder(program(), QStringLiteral("/home/ann/Nature")));
    EXPECT_EQ(library().FolderAt(2).Name, QStringLiteral("Nature"));
    EXPECT_EQ(library().FolderAt(2).Index, 2);

    t.prompter.ExpectMessage(FolderExistsMessage(QStringLiteral("Holidays")));
    EXPECT_FALSE(AddFolder(program(), QStringLiteral("Holidays")));
    EXPECT_TRUE(AddFolder(program(), QStringLiteral("holidays"))) << "names differ by case";

    // The clash is with the picture in Holidays: the last part of the path is compared with
    // picture names as well as folder names.
    t.prompter.ExpectMessage(
        ErrorMessage(QStringLiteral("The folder sea.jpg has not been added to the database: a "
                                    "picture has the same name, and the tree could not tell the "
                                    "two apart.")));
    EXPECT_FALSE(AddFolder(program(), QStringLiteral("/trips/sea.jpg")));

    t.prompter.ExpectMessage(UnkeepableMessage(
        QStringLiteral("The folder Sea?side has not been added to the database")));
    EXPECT_FALSE(AddFolder(program(), QStringLiteral("Sea\rside")));
    // Holidays, Nature and holidays; the three refusals added nothing.
    EXPECT_EQ(library().FolderCount(), 3);
}

} // namespace
} // namespace murivista::test
