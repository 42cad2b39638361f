/*
 * Covers taking pictures and folders out of the library and choosing names for folders. The
 * removal tests build a picture file, a library entry and a thumbnail together, delete by tree
 * item, and then compare the marks in the library with the files left on disk. Deleting sets a
 * mark of -1 and leaves the entry in its place, so the tests can go on using folder and picture
 * numbers, which start at 1. The naming tests use a bare Library, while the rename dialogue runs
 * against a prompter that is told beforehand which questions and messages to expect.
 */
#include "library/AddingFixture.h"
#include "library/FolderNaming.h"
#include "library/ItemRemoval.h"

#include <QFile>
#include <QFileInfo>

namespace murivista::test {
namespace {

class ItemRemovalTest : public AddingFixture {
public:
    // A picture entry with its thumbnail file; the picture file is real.
    void AddEntry(qint16 folder, const QString& name) {
        // The folder's number is part of the path, so pictures of the same name in two folders get
        // files of their own: sea.jpg in folder 1 becomes 1/sea.jpg.
        const QString path = MakePicture(QStringLiteral("%1/%2").arg(folder).arg(name));
        Picture entry = Picture::FromPath(path, library().FolderAt(folder).PictureCount() + 1);
        // The thumbnail's name is read here because the entry is moved into the library below and
        // must not be used after that.
        QFile thumbnail(ThumbnailDirectoryPath() + QStringLiteral("/") + entry.ThumbFile);
        ASSERT_TRUE(thumbnail.open(QIODevice::WriteOnly));
        library().AppendPicture(folder, std::move(entry));
    }
};

TEST_F(ItemRemovalTest, TheNodesKindDecidesEvenWhenAFolderBearsAPicturesName) {
    // A library written before such names were refused.
    const qint16 holidays = library().AppendFolder(QStringLiteral("Holidays"));
    AddEntry(holidays, QStringLiteral("sea.jpg"));
    const qint16 twin = library().AppendFolder(QStringLiteral("sea.jpg"));
    AddEntry(twin, QStringLiteral("dune.jpg"));

    // Both a picture and a folder are called sea.jpg at this point. The item's kind and its parent
    // folder have to single out the picture.
    ASSERT_TRUE(DeleteItem(program(), {TreeItem::Kind::Picture, QStringLiteral("sea.jpg"),
                                       QStringLiteral("Holidays")}));
    EXPECT_TRUE(library().FolderAt(twin).IsLive()) << "the folder of that name stays";
    // The one left is dune.jpg, in the folder that shares the deleted picture's name.
    EXPECT_EQ(library().CountPictures(), 1);
    EXPECT_EQ(ThumbnailFiles(), QStringList{"dune.wdt"});

    // The same name again, now as a folder. Its picture's thumbnail, dune.wdt, has to go with it.
    ASSERT_TRUE(DeleteItem(program(), {TreeItem::Kind::Folder, QStringLiteral("sea.jpg"), {}}));
    EXPECT_FALSE(library().FolderAt(twin).IsLive());
    EXPECT_TRUE(library().FolderAt(holidays).IsLive());
    EXPECT_TRUE(ThumbnailFiles().isEmpty());
    EXPECT_TRUE(QFile::exists(PicturePath(QStringLiteral("1/sea.jpg"))))
        << "picture files are never touched";
}

TEST_F(ItemRemovalTest, AFolderTakesTheThumbnailsOfAllItsPictures) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    AddEntry(folder, QStringLiteral("a.jpg"));
    AddEntry(folder, QStringLiteral("b.jpg"));
    // Marks a.jpg as deleted while its thumbnail is still on disk. Deleting the folder must clear
    // that file too, not just those of live pictures.
    library().FolderAt(folder).Pictures[1].Deleted = -1;
    const qint16 other = library().AppendFolder(QStringLiteral("Nature"));
    AddEntry(other, QStringLiteral("c.jpg"));

    // The spaces around the name are ignored when the folder is looked up.
    ASSERT_TRUE(DeleteItem(program(), {TreeItem::Kind::Folder, QStringLiteral(" Holidays "), {}}));
    EXPECT_EQ(ThumbnailFiles(), QStringList{"c.wdt"});
    EXPECT_EQ(library().FolderAt(folder).Pictures[2].Deleted, 0)
        << "the folder's mark hides its pictures";
    // Counts c.jpg alone: b.jpg bears no mark of its own but lies in a marked folder.
    EXPECT_EQ(library().CountPictures(), 1);
}

TEST_F(ItemRemovalTest, ANameAddedAgainDeletesTheLivePictureAndANameOfNothingChangesNothing) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    AddEntry(folder, QStringLiteral("a.jpg"));
    library().FolderAt(folder).Pictures[1].Deleted = -1;
    // Now entry 1 is marked and entry 2 is live under the same name. A search that stopped at the
    // first match would find the dead one.
    AddEntry(folder, QStringLiteral("a.jpg"));
    ASSERT_TRUE(DeleteItem(
        program(), {TreeItem::Kind::Picture, QStringLiteral("a.jpg"), QStringLiteral("Holidays")}));
    EXPECT_EQ(library().FolderAt(folder).Pictures[2].Deleted, -1);

    // Both entries are marked by now, so the request that succeeded above finds nothing and
    // reports false.
    EXPECT_FALSE(DeleteItem(
        program(), {TreeItem::Kind::Picture, QStringLiteral("a.jpg"), QStringLiteral("Holidays")}));
    EXPECT_FALSE(DeleteItem(program(), {TreeItem::Kind::Folder, QStringLiteral("Nature"), {}}));
    EXPECT_TRUE(library().FolderAt(folder).IsLive());
}

TEST_F(ItemRemovalTest, ClearingTheThumbnailsDeletesRegularFilesOnly) {
    const QDir thumbnails(ThumbnailDirectoryPath());
    const QString outside = MakePicture(QStringLiteral("kept.png"));
    QFile(thumbnails.filePath(QStringLiteral("old.wdt"))).open(QIODevice::WriteOnly);
    QFile(thumbnails.filePath(QStringLiteral("stray.txt"))).open(QIODevice::WriteOnly);
    // A link bearing a thumbnail's name. Neither the link nor the picture it leads to may be
    // deleted.
    ASSERT_TRUE(QFile::link(outside, thumbnails.filePath(QStringLiteral("link.wdt"))));
    // A directory inside the thumbnails must not be entered, even for files that end in .wdt.
    ASSERT_TRUE(thumbnails.mkpath(QStringLiteral("inner")));
    QFile(thumbnails.filePath(QStringLiteral("inner/deep.wdt"))).open(QIODevice::WriteOnly);

    DeleteThumbnailFiles(program().Home());
    EXPECT_EQ(ThumbnailFiles(), QStringList{"link.wdt"});
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(thumbnails.filePath(QStringLiteral("inner/deep.wdt"))));
}

// Remove All, deleting a picture and deleting a folder follow one rule.
TEST_F(ItemRemovalTest, AThumbnailDirectoryThatIsALinkIsNotEmptiedThroughIt) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    AddEntry(folder, QStringLiteral("sea.jpg"));
    AddEntry(folder, QStringLiteral("hills.jpg"));
    const QString elsewhere = PicturePath(QStringLiteral("elsewhere"));
    // Moves the real directory away and then puts a link under its old name. The order matters,
    // since a link cannot be made where a name is taken.
    ASSERT_TRUE(QDir().rename(ThumbnailDirectoryPath(), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, t.HomeFile(QStringLiteral("thumbnails"))));
    const QStringList before = QDir(elsewhere).entryList(QDir::Files);
    // Makes sure there are two files to lose, as comparing two empty lists at the end would prove
    // nothing.
    ASSERT_EQ(before.size(), 2);

    const TreeItem sea{TreeItem::Kind::Picture, QStringLiteral("sea.jpg"),
                       QStringLiteral("Holidays")};
    // The deletion still succeeds in the library although the thumbnail stays on disk.
    EXPECT_TRUE(DeleteItem(program(), sea));
    EXPECT_TRUE(DeleteItem(program(), {TreeItem::Kind::Folder, QStringLiteral("Holidays"), {}}));
    DeleteThumbnailFiles(program().Home());
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), before);
}

TEST_F(ItemRemovalTest, DeletingAPictureLeavesALinkInPlaceOfItsThumbnail) {
    const qint16 folder = library().AppendFolder(QStringLiteral("Holidays"));
    AddEntry(folder, QStringLiteral("sea.jpg"));
    const QString thumbnail = ThumbnailDirectoryPath() + QStringLiteral("/") +
                              library().FolderAt(folder).Pictures[1].ThumbFile;
    const QString outside = MakePicture(QStringLiteral("kept.png"));
    // QFile::link does not overwrite, so the real thumbnail has to make room first.
    ASSERT_TRUE(QFile::remove(thumbnail));
    ASSERT_TRUE(QFile::link(outside, thumbnail));
    EXPECT_TRUE(DeleteItem(program(), {TreeItem::Kind::Picture, QStringLiteral("sea.jpg"),
                                       QStringLiteral("Holidays")}));
    // isSymLink looks at the link itself, while QFile::exists follows it. The two checks together
    // show that both the link and its target remain.
    EXPECT_TRUE(QFileInfo(thumbnail).isSymLink());
    EXPECT_TRUE(QFile::exists(outside));
}

// Folder names already in the library and the name expected next, with nullopt where none is free.
struct NamingCase {
    QStringList existing;
    std::optional<QString> name;
};

TEST(NewFolderName, TakesTheFirstFreeOfNewFolderAndItsNumbers) {
    // Holds 101 names: the plain one and those numbered 1 to 100, which are all that may be
    // offered.
    QStringList all = {QStringLiteral("New Folder")};
    for (int i = 1; i <= 100; ++i) {
        all.append(QStringLiteral("New Folder%1").arg(i));
    }
    // The first free name wins, so a gap is filled before a higher number is tried, and names are
    // compared by exact case and spacing. The first 100 names of the full list end at New
    // Folder99, which leaves New Folder100; the full list leaves nothing.
    const NamingCase cases[] = {
        {{}, QStringLiteral("New Folder")},
        {{QStringLiteral("New Folder")}, QStringLiteral("New Folder1")},
        {{QStringLiteral("New Folder"), QStringLiteral("New Folder1")},
         QStringLiteral("New Folder2")},
        {{QStringLiteral("New Folder1")}, QStringLiteral("New Folder")},
        {{QStringLiteral("new folder")}, QStringLiteral("New Folder")},
        {{QStringLiteral("New Folder"), QStringLiteral("New Folder 1")},
         QStringLiteral("New Folder1")},
        {all.mid(0, 100), QStringLiteral("New Folder100")},
        {all, std::nullopt},
    };
    for (const NamingCase& c : cases) {
        Library library;
        for (const QString& name : c.existing) {
            library.AppendFolder(name);
        }
        EXPECT_EQ(NewFolderName(library), c.name) << c.existing.join(',').toStdString();
    }
    // The name of a deleted folder is free again.
    Library deleted;
    deleted.AppendFolder(QStringLiteral("New Folder"));
    deleted.FolderAt(1).Deleted = -1;
    EXPECT_EQ(NewFolderName(deleted), QStringLiteral("New Folder"));
}

// What the user typed, as UTF-8 bytes, and the verdict it must get.
struct RenameCase {
    const char* answer;
    RenameVerdict verdict;
};

TEST(JudgeNewFolderName, RefusesAllButLettersAndSpacesAndNamesInUse) {
    Library library;
    library.AppendFolder(QStringLiteral("Holidays"));
    // Spaces at the ends are dropped before judging, so a name of spaces alone is blank and "
    // Holidays " is in use. Letters beyond ASCII pass, but digits, punctuation and signs such as
    // the pound do not. A tab or line break gets the verdict NotStorable rather than NotTextOnly.
    // Names that differ in case count as different.
    const RenameCase cases[] = {
        {"Trips", RenameVerdict::Accepted},
        {"  Long Trips  ", RenameVerdict::Accepted},
        {"Caf\xc3\xa9 \xc3\x85land", RenameVerdict::Accepted},
        {"holidays", RenameVerdict::Accepted},
        {"Holidays", RenameVerdict::AlreadyExists},
        {" Holidays ", RenameVerdict::AlreadyExists},
        {"Holiday 7", RenameVerdict::NotTextOnly},
        {"Sea-side", RenameVerdict::NotTextOnly},
        {"a.jpg", RenameVerdict::NotTextOnly},
        {"Price \xc2\xa3", RenameVerdict::NotTextOnly},
        {"Not \xc2\xac", RenameVerdict::NotTextOnly},
        {"Sea\tside", RenameVerdict::NotStorable},
        {"Sea\nside", RenameVerdict::NotStorable},
        {"", RenameVerdict::Blank},
        {"   ", RenameVerdict::Blank},
    };
    for (const RenameCase& c : cases) {
        EXPECT_EQ(JudgeNewFolderName(library, QString::fromUtf8(c.answer)), c.verdict) << c.answer;
    }
}

class RenameDialogueTest : public AddingFixture {};

TEST_F(RenameDialogueTest, AnExistingNameAsksAgainAndARefusalEndsTheRename) {
    library().AppendFolder(QStringLiteral("Holidays"));
    library().AppendFolder(QStringLiteral("Nature"));
    // The folder's present name is offered as the default. It is offered again in the second
    // question, rather than the name that was refused.
    const InputRequest request{QStringLiteral("Please enter the new name for the selected folder."),
                               QStringLiteral("Rename"), QStringLiteral("Holidays")};
    t.prompter.ExpectInput(QStringLiteral("Nature"));
    t.prompter.ExpectMessage({QStringLiteral("Folder Already Exists. Please pick a new name."),
                              QStringLiteral("Already Exists."), MessageIcon::Critical,
                              MessageButtons::Ok});
    t.prompter.ExpectInput(QStringLiteral("  Trips "));
    EXPECT_EQ(AskNewFolderName(program(), QStringLiteral("Holidays")), QStringLiteral("Trips"));
    EXPECT_EQ(t.prompter.Inputs(), (QVector<InputRequest>{request, request}));

    // No answer at all is reported like a blank name, and the rename ends.
    t.prompter.ExpectInput(std::nullopt);
    t.prompter.ExpectMessage(ErrorMessage(QStringLiteral("Folder Name Must Not Be Blank")));
    EXPECT_EQ(AskNewFolderName(program(), QStringLiteral("Holidays")), std::nullopt);

    // Unlike a name in use, a name with a digit is not asked for again: one message, then no name.
    // The line break below ends the rename the same way.
    t.prompter.ExpectInput(QStringLiteral("Holiday 7"));
    t.prompter.ExpectMessage(ErrorMessage(QStringLiteral("Folder Name Must Be Text Only")));
    EXPECT_EQ(AskNewFolderName(program(), QStringLiteral("Holidays")), std::nullopt);

    t.prompter.ExpectInput(QStringLiteral("Sea\rside"));
    t.prompter.ExpectMessage(ErrorMessage(
        QStringLiteral("The folder name holds a line break, a tab or another character that the "
                       "library file cannot keep.")));
    EXPECT_EQ(AskNewFolderName(program(), QStringLiteral("Holidays")), std::nullopt);
}

} // namespace
} // namespace murivista::test
