/*
 * Runs the Find command in the main window and checks which node it selects, which picture is
 * shown and what the user is told. The answer to the input box is queued first, then the menu
 * action is triggered, and the search goes on from the node selected at that moment. Repeating the
 * command therefore steps through the matches, so the order of calls within a test matters.
 */
#include "window/WindowFixture.h"

namespace murivista::test {
namespace {

// Holidays: beach, sunset, Sun (deleted below), sunny, tree; Nature:
// tree (a second picture of that name, as a hand-made library can hold),
// SUNFLOWER.
const QVector<FolderSpec> Library2 = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red},
      {QStringLiteral("sunset.png"), Qt::blue},
      {QStringLiteral("Sun.PNG"), Qt::gray},
      {QStringLiteral("sunny.png"), Qt::yellow},
      {QStringLiteral("holidays/tree.png"), Qt::darkGreen}}},
    {QStringLiteral("Nature"),
     {{QStringLiteral("tree.png"), Qt::green}, {QStringLiteral("SUNFLOWER.png"), Qt::magenta}}},
};

class FindTest : public WindowFixture {
protected:
    // The third picture, Sun.PNG, is marked deleted after the window is open, so the tree has to
    // be refreshed to lose its node. The entry itself stays in the library for the search to step
    // over.
    Frmmain& OpenWithADeletedPicture() {
        PrepareHome(Library2);
        Frmmain& window = Open();
        library().FolderAt(1).Pictures[3].Deleted = -1;
        window.RefreshTree();
        return window;
    }

    // Finds `text` as the user would, from the node at `position`.
    void Find(Frmmain& window, int position, const std::optional<QString>& text) {
        window.tree().SelectNode(position);
        window.ClickNode(position);
        FindAgain(window, text);
    }

    // The answer has to be queued before the trigger, since the command asks for it and finishes
    // within that call. Starts from whatever is selected, which lets a test go on from the last
    // match.
    void FindAgain(Frmmain& window, const std::optional<QString>& text) {
        t.prompter.ExpectInput(text);
        MenuItem(window, QStringLiteral("mnuFindImage"))->trigger();
        EXPECT_TRUE(t.prompter.AllAnswered());
    }

    // Puts the parent in front of the key because tree.png exists in both folders and the key
    // alone would not tell them apart. Empty when nothing is selected.
    QString Selected(Frmmain& window) {
        const std::optional<TreeNode> node = window.tree().SelectedNode();
        return node ? node->parentKey + QLatin1Char('/') + node->key : QString();
    }

    static Message Finished() {
        return {QStringLiteral("Search String Could Not Be Found"), QStringLiteral("Finished"),
                MessageIcon::Information, MessageButtons::Ok};
    }
};

TEST_F(FindTest, StepsForwardFromMatchToMatchAndThenSaysItIsFinished) {
    Frmmain& window = OpenWithADeletedPicture();
    // Node 1 is the folder Holidays, so its pictures come next. Blanks around the text and the
    // case of letters do not count: " SUN " passes beach.png and finds sunset.png.
    Find(window, 1, QStringLiteral(" SUN "));
    EXPECT_EQ(t.prompter.Inputs().last(),
              (InputRequest{QStringLiteral("Please type the string you would like to search for."),
                            QStringLiteral("Find In Files"), QString()}));
    EXPECT_EQ(Selected(window), QStringLiteral("Holidays/sunset.png"));
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("sunset.png"));
    EXPECT_EQ(ImageColour(window.pane().Image1().Bitmap()), QColor(Qt::blue));
    // Seven pictures less the deleted one.
    EXPECT_EQ(StatusText(window), QStringLiteral("6 Images In 2 Folders."));

    // The deleted Sun.PNG is passed over.
    FindAgain(window, QStringLiteral("sun"));
    EXPECT_EQ(Selected(window), QStringLiteral("Holidays/sunny.png"));
    // From the last picture of a folder on into the next.
    FindAgain(window, QStringLiteral("sun"));
    EXPECT_EQ(Selected(window), QStringLiteral("Nature/SUNFLOWER.png"));
    EXPECT_EQ(ImageColour(window.pane().Image1().Bitmap()), QColor(Qt::magenta));

    // No wrap round: what comes before the selection is not looked at.
    t.prompter.ExpectInput(QStringLiteral("sun"));
    t.prompter.ExpectMessage(Finished());
    MenuItem(window, QStringLiteral("mnuFindImage"))->trigger();
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(Selected(window), QStringLiteral("Nature/SUNFLOWER.png"));
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("SUNFLOWER.png"));
}

TEST_F(FindTest, AMatchSelectsItsOwnNodeWhereNamesRepeat) {
    Frmmain& window = OpenWithADeletedPicture();
    const int nature = window.FindNode(QStringLiteral("Nature"));
    // Started below the tree.png of Holidays. Selecting by name alone could land on that one, so
    // the green of the shown picture is checked as well.
    Find(window, nature, QStringLiteral("tree"));
    EXPECT_EQ(Selected(window), QStringLiteral("Nature/tree.png"));
    EXPECT_EQ(ImageColour(window.pane().Image1().Bitmap()), QColor(Qt::green));
}

TEST_F(FindTest, AnEmptyOrCancelledAnswerChangesNothing) {
    Frmmain& window = OpenWithADeletedPicture();
    window.tree().SelectNode(2);
    window.ClickNode(2);
    window.pane().Image1().SetPicture(QImage()); // would be refilled by a click
    const QString status = StatusText(window);
    // A text of blanks is treated like a cancelled box: no message, no new selection, and the pane
    // stays empty because no click is carried out.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QStringLiteral("   ")), std::optional<QString>()}) {
        FindAgain(window, answer);
        EXPECT_EQ(Selected(window), QStringLiteral("Holidays/beach.png"));
        EXPECT_EQ(StatusText(window), status);
        EXPECT_FALSE(window.pane().Image1().HasBitmap());
    }
}

} // namespace
} // namespace murivista::test
