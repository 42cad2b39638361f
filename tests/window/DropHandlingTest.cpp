/*
 * Drops files, directories or nothing on the program and checks what surrounds the import: the
 * folder that receives the files, the question about a sound, the status text, the thumbnail limit
 * and the writing of the library. A case sets the selected tree item and the settings first,
 * queues the answers to the boxes and then calls Drop. The closing steps, a tree refresh and the
 * writing of the library, are expected even when a drop is stopped or has no paths.
 */
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/ThumbnailLimit.h"
#include "window/ImportFixture.h"

namespace murivista::test {
namespace {

Message SoundQuestion() {
    return {QStringLiteral("Do you wish to assign a generic sound to all of the images which are "
                           "added. (No sounds will be assigned if you select no)."),
            QStringLiteral("Assign Sounds ?"), MessageIcon::Question, MessageButtons::YesNo};
}

Message NoFolderMessage() {
    return {QStringLiteral("You Must Create At Least One Folder First"),
            QStringLiteral("No Folder"), MessageIcon::Critical, MessageButtons::Ok};
}

class DropHandlingTest : public ImportFixture {};

TEST_F(DropHandlingTest, FilesGoIntoTheSelectedFolderOrThatOfTheSelectedPicture) {
    library().AppendFolder(QStringLiteral("Holidays"));
    library().AppendFolder(QStringLiteral("Nature"));
    host.selected = TreeItem{TreeItem::Kind::Folder, QStringLiteral("Nature"), {}};
    Drop({MakePicture(QStringLiteral("a.png")), MakePicture(QStringLiteral("b.png"))});
    // With a picture selected, the folder is found by the name of its parent, and the blanks
    // around it do not count: " Holidays " leads to Holidays.
    host.selected =
        TreeItem{TreeItem::Kind::Picture, QStringLiteral("a.png"), QStringLiteral(" Holidays ")};
    Drop({MakePicture(QStringLiteral("c.png"))});
    EXPECT_EQ(Contents(), (QStringList{"Holidays: c.png", "Nature: a.png b.png"}));
    EXPECT_EQ(host.status, QStringLiteral("counts"));
}

TEST_F(DropHandlingTest, FilesWithoutAFolderStopTheDropButTheEndStillRuns) {
    MakePicture(QStringLiteral("dir/x.png"));
    t.prompter.ExpectMessage(NoFolderMessage());
    // The file comes first on purpose of the check: it finds no folder, and that stops the drop
    // before the directory, which would have made its own.
    Drop({MakePicture(QStringLiteral("a.png")), PicturePath(QStringLiteral("dir"))});
    EXPECT_EQ(library().FolderCount(), 0) << "the directory after the file was not imported";
    // This is the refresh at the end; a directory that had been imported would have added another.
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(t.HomeFileExists(files::Library)) << "the library is written all the same";
}

TEST_F(DropHandlingTest, TheSoundQuestionChoosesTheGenericSoundForTheWholeDrop) {
    library().AppendFolder(QStringLiteral("Holidays"));
    host.selected = TreeItem{TreeItem::Kind::Folder, QStringLiteral("Holidays"), {}};
    Settings& settings = program().settings();
    settings.PlaySounds = true;
    settings.DefaultSoundDir = QStringLiteral("/sounds");

    t.prompter.ExpectMessage(SoundQuestion(), MessageAnswer::Yes);
    t.prompter.ExpectOpenFile(QStringLiteral("/sounds/bell.wav"));
    Drop({MakePicture(QStringLiteral("a.png")), MakePicture(QStringLiteral("b.png"))});
    EXPECT_EQ(t.prompter.FileDialogs().value(0),
              (FileDialogRequest{QString(), QStringLiteral("Wave Files (*.WAV)|*.wav|"),
                                 QStringLiteral("/sounds"), QString()}));
    // Pictures count from 1, so this is b.png, the second file. One question and one file dialog
    // serve the whole drop.
    EXPECT_EQ(library().FolderAt(1).Pictures[2].SoundFile, QStringLiteral("/sounds/bell.wav"));

    t.prompter.ExpectMessage(SoundQuestion(), MessageAnswer::No);
    Drop({MakePicture(QStringLiteral("c.png"))});
    EXPECT_TRUE(library().FolderAt(1).Pictures[3].SoundFile.isEmpty());

    t.prompter.ExpectMessage(SoundQuestion(), MessageAnswer::Yes);
    // A line break cannot be kept in the library file. The name is refused, shown with "?" in its
    // place, and the generic sound is left empty.
    t.prompter.ExpectOpenFile(QStringLiteral("/sounds/two\nlines.wav"));
    t.prompter.ExpectMessage(UnkeepableMessage(
        QStringLiteral("The sound file /sounds/two?lines.wav has not been assigned")));
    Drop({MakePicture(QStringLiteral("d.png"))});
    EXPECT_TRUE(library().GenericSound().isEmpty());

    // With sounds off nothing is asked, and the sound chosen before stays unused.
    library().SetGenericSound(QStringLiteral("/sounds/bell.wav"));
    settings.PlaySounds = false;
    Drop({MakePicture(QStringLiteral("e.png"))});
    // The fifth picture of the folder, after a, b, c and d from the drops above.
    EXPECT_TRUE(library().FolderAt(1).Pictures[5].SoundFile.isEmpty());
    EXPECT_EQ(library().GenericSound(), QStringLiteral("/sounds/bell.wav"));
}

// The tree rebuilt after each dropped directory shows the counts; the next
// directory's import runs with the busy status and the menus off all the same.
TEST_F(DropHandlingTest, EveryDirectoryOfADropIsImportedWithTheLoadingStatus) {
    MakePicture(QStringLiteral("A/a.png"));
    MakePicture(QStringLiteral("B/b.png"));
    QStringList statuses;
    t.pump.onCall = [&](int) {
        // One refresh done means that A is finished and B is not, so the samples are taken while
        // the second directory is being imported.
        if (host.refreshes == 1) {
            statuses.append(host.status + (host.menusEnabled ? " (menus on)" : ""));
        }
    };
    Drop({PicturePath(QStringLiteral("A")), PicturePath(QStringLiteral("B"))});
    EXPECT_EQ(Contents(), (QStringList{"A: a.png", "B: b.png"}));
    // Without a sample the loop below would check nothing and pass.
    ASSERT_FALSE(statuses.isEmpty());
    for (const QString& status : statuses) {
        EXPECT_EQ(status, QStringLiteral("Loading In New Images. Please Wait ..."));
    }
    EXPECT_EQ(host.status, QStringLiteral("counts"));
}

TEST_F(DropHandlingTest, ADropWithoutPathsStillAsksRefreshesAndWrites) {
    // The sound question depends on this setting and not on whether there is anything to add.
    program().settings().PlaySounds = true;
    t.prompter.ExpectMessage(SoundQuestion(), MessageAnswer::No);
    Drop({});
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(t.HomeFileExists(files::Library));
    EXPECT_EQ(host.status, QStringLiteral("counts"));
}

TEST_F(DropHandlingTest, MoreThanFourHundredPicturesTurnThumbnailsOff) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    // Fills the folder exactly up to the limit, so that the one picture dropped afterwards goes
    // past it.
    for (int i = 1; i <= kMaxLoadedThumbnails; ++i) {
        library().AppendPicture(folder,
                                Picture::FromPath(QStringLiteral("/p/%1.jpg").arg(i), qint16(i)));
    }
    host.selected = TreeItem{TreeItem::Kind::Folder, QStringLiteral("Holidays"), {}};
    t.prompter.ExpectMessage(ThumbnailLimitMessage());
    Drop({MakePicture(QStringLiteral("last.png"))});
    EXPECT_FALSE(program().settings().LoadThumbnails);
    // Set back to true in memory first, so that the false found after ReadSettings can only have
    // come from the file.
    program().settings().LoadThumbnails = true;
    ReadSettings(program());
    EXPECT_FALSE(program().settings().LoadThumbnails) << "the settings file says so too";
}

} // namespace
} // namespace murivista::test
