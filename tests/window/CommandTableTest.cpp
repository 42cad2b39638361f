/*
 * Checks that the main window's menus and toolbar offer the right commands: captions, shortcuts,
 * tool tips, icons, and which items are enabled in which state. Each test calls PrepareHome first
 * and Open second, then drives the window by node clicks, key presses or direct calls. The helpers
 * read the window's own QAction objects, so expectations are compared with what the window really
 * holds. After changing the library or the clipboard, the tests call EnableToolbar, mnuEdit_Click
 * or aboutToShow before they look at the enabled state, because those are the points where it is
 * worked out again.
 */
#include "window/ModalDialog.h"
#include "window/Properties.h"
#include "window/WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace murivista::test {
namespace {

// The order matters: the tests address the two pictures as tree nodes 2 and 3, and as slots 1 and
// 2 of folder 1. The colours differ so that a copied image tells which picture it came from, and
// the second name has AVI in the middle but still ends in png. The folder without pictures counts
// towards FolderCount but adds no live picture.
const QVector<FolderSpec> TwoFolders = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.jpg.png"), Qt::red}, {QStringLiteral("Movie.AVI.png"), Qt::blue}}},
    {QStringLiteral("Empty"), {}},
};

class CommandTableTest : public WindowFixture {
protected:
    // Turns a menu into one string per entry, in menu order, so that a whole menu is compared at
    // once. The space between caption and shortcut is added even when there is no shortcut, which
    // is why expected texts such as "&Options " end in a space. PortableText keeps "Ctrl+X" the
    // same whatever the language or platform.
    static QStringList Describe(const QMenu& menu) {
        QStringList items;
        for (const QAction* action : menu.actions()) {
            items.append(action->isSeparator()
                             ? QStringLiteral("-")
                             : action->text() + QStringLiteral(" ") +
                                   action->shortcut().toString(QKeySequence::PortableText));
        }
        return items;
    }

    // Returns object names, not captions, in toolbar order; a test therefore fails on a wrong
    // order as well as on a wrong state. Separators are actions too and have to be skipped.
    QStringList EnabledButtons(Frmmain& window) {
        QStringList enabled;
        for (const QAction* action : Control<QToolBar>(window, "Toolbar1")->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                enabled.append(action->objectName());
            }
        }
        return enabled;
    }

    // The menu bar's items and the toolbar's buttons of `command`.
    static QList<QAction*> ItemsOf(Frmmain& window, Command command) {
        QList<QAction*> items;
        // The search is recursive, so it reaches the actions inside the menus and not just the
        // menu titles.
        QList<QAction*> all = window.menuBar()->findChildren<QAction*>();
        all += Control<QToolBar>(window, QStringLiteral("Toolbar1"))->actions();
        for (QAction* action : all) {
            // The command is stored in the action's data as an int, so the enum value has to be
            // cast before the two can be compared.
            if (!action->isSeparator() && action->data() == QVariant(static_cast<int>(command))) {
                items.append(action);
            }
        }
        return items;
    }

    // Every item enabled: a picture named as an animation selected, a
    // picture on the clipboard, the Edit menu opened.
    void EnableEverything(Frmmain& window) {
        // A new QImage has undefined pixels, hence the fill before it goes to the clipboard.
        QImage copied(4, 4, QImage::Format_RGB32);
        copied.fill(Qt::gray);
        QGuiApplication::clipboard()->setImage(copied);
        window.ClickNode(2);
        // Set after ClickNode so that the click cannot replace the animation name. EnableToolbar
        // comes last because it has to see this key to enable PickFrame.
        library().SetSelectedKey(QStringLiteral("clip.avi"));
        window.mnuEdit_Click();
        window.EnableToolbar(false);
    }
};

TEST_F(CommandTableTest, MenusHoldEveryItemWithItsCaptionAndShortcut) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) {
        titles.append(menu->text());
    }
    // An ampersand marks the letter used with Alt and is part of the action's text, so it belongs
    // in the expected captions.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(
        Describe(*MenuNamed(window, "FileMenu")),
        (QStringList{"&Create New Folder ", "&Remove All Folders ", "&Options ", "-", "E&xit "}));
    EXPECT_EQ(
        Describe(*MenuNamed(window, "mnuEdit")),
        (QStringList{"&Cut Selected Image Ctrl+X", "C&opy Selected Image Ctrl+C",
                     "&Paste New Image Ctrl+V", "-", "&Find Image Ctrl+F", "&Generic Change "}));
    EXPECT_EQ(Describe(*MenuNamed(window, "mnuView")), QStringList{"&Redraw All Thumbnails "});
    EXPECT_EQ(Describe(*MenuNamed(window, "mnuHelp")),
              (QStringList{"&Help Using Murivista ", "-", "&About "}));
}

TEST_F(CommandTableTest, ToolbarHoldsEveryButtonWithItsKeyAndToolTip) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    QStringList buttons;
    // Separators have names of their own, so they are listed by name with "-" in place of a tool
    // tip. That pins down the grouping of the buttons as well as their order.
    for (const QAction* action : Control<QToolBar>(window, "Toolbar1")->actions()) {
        buttons.append(action->objectName() + QStringLiteral(": ") +
                       (action->isSeparator() ? QStringLiteral("-") : action->toolTip()));
    }
    EXPECT_EQ(buttons,
              (QStringList{"tbNewFolder: New Folder", "DeleteFolders: Delete All Folders",
                           "Sep1: -", "FindFiles: Find Files", "CutImage: Cut Selected Image",
                           "CopyImage: Copy Selected Image", "PasteImage: Paste New Image",
                           "Sep2: -", "PickFrame: Pick Frame From Animation",
                           "ImageProp: Image Properties", "Options: Options", "Sep3: -",
                           "RedrawThumbs: Redraw All Thumbnails", "Sep4: -", "HelpButton: Help"}));
}

// A bare window manager offers only the hicolor theme, which has none of the
// toolbar's pictures; the buttons must not fall back to their captions.
TEST_F(CommandTableTest, ToolbarButtonsHavePicturesUnderABareWindowManager) {
    // The icon theme settings belong to the whole process, so they are saved here and put back at
    // the end; otherwise later tests would run under the bare theme.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    const QString fallback = QIcon::fallbackThemeName();
    // The theme has to be in place before Open, so that the window sets up its buttons under it.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    // The tray agent and the message boxes look up icons of their own first.
    static_cast<void>(QIcon::fromTheme(QStringLiteral("dialog-information")).isNull());
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    for (const QAction* action : Control<QToolBar>(window, "Toolbar1")->actions()) {
        if (!action->isSeparator()) {
            // EXPECT and not ASSERT: a failed ASSERT would leave the function before the theme
            // settings are restored.
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        }
    }
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(theme);
    QIcon::setFallbackThemeName(fallback);
}

// An item is enabled only when its command has a handler.
TEST_F(CommandTableTest, EveryCommandHasItemsWithACaptionAndAHandler) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    EnableEverything(window);
    // Counting up and casting reaches every command only while the enumerators run from 0 without
    // gaps.
    for (std::size_t i = 0; i < kCommandCountOf<Command>; ++i) {
        const Command command = static_cast<Command>(i);
        const QList<QAction*> items = ItemsOf(window, command);
        // Needed on its own, since the inner loop checks nothing when a command has no items.
        EXPECT_FALSE(items.isEmpty()) << "command " << i;
        for (const QAction* item : items) {
            EXPECT_FALSE(item->text().isEmpty()) << item->objectName().toStdString();
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
}

TEST_F(CommandTableTest, EveryButtonAndItemGoesToItsCommand) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    // PickFrame and ImageProperties appear in this table only, while Exit, GenericChange and About
    // appear only in the menu table below. The other nine commands are in both. A new button or
    // menu item needs a row in the matching table.
    const std::pair<const char*, Command> keys[] = {
        {"tbNewFolder", Command::CreateFolder}, {"DeleteFolders", Command::RemoveFolders},
        {"FindFiles", Command::FindImage},      {"CutImage", Command::CutImage},
        {"CopyImage", Command::CopyImage},      {"PasteImage", Command::PasteImage},
        {"PickFrame", Command::PickFrame},      {"ImageProp", Command::ImageProperties},
        {"Options", Command::Options},          {"RedrawThumbs", Command::RedrawThumbnails},
        {"HelpButton", Command::Help},
    };
    for (const auto& [key, command] : keys) {
        // Looks the button up by its key and then asks whether it is among the items carrying the
        // command. Nothing is triggered, so no dialog opens.
        EXPECT_TRUE(ItemsOf(window, command).contains(ToolbarButton(window, key))) << key;
    }
    const std::pair<const char*, Command> items[] = {
        {"mnuCreateFolder", Command::CreateFolder},
        {"mnuRemoveFolders", Command::RemoveFolders},
        {"mnuOptions", Command::Options},
        {"mnuExit", Command::Exit},
        {"mnuCutImage", Command::CutImage},
        {"mnuCopyImage", Command::CopyImage},
        {"mnuPasteImage", Command::PasteImage},
        {"mnuFindImage", Command::FindImage},
        {"mnuGenChange", Command::GenericChange},
        {"ReThumb", Command::RedrawThumbnails},
        {"mnuHlpDesk", Command::Help},
        {"mnuAbout", Command::About},
    };
    for (const auto& [name, command] : items) {
        EXPECT_TRUE(ItemsOf(window, command).contains(MenuItem(window, name))) << name;
    }
}

// Keys are compared exactly; a separator's or an unknown key runs nothing
// (New Folder would ask for the folder's name).
TEST_F(CommandTableTest, AToolbarKeyThatNamesNoButtonDoesNothing) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    // With everything enabled, a key that does nothing cannot be explained by a disabled button.
    EnableEverything(window);
    // "tbnewfolder" differs from the real key tbNewFolder only in case.
    for (const char* key : {"Sep1", "Sep4", "tbnewfolder", "NoSuchButton", ""}) {
        window.Toolbar1_ButtonClick(QString::fromLatin1(key));
    }
    EXPECT_EQ(library().FolderCount(), 2);
    EXPECT_TRUE(t.prompter.Inputs().isEmpty());
}

TEST_F(CommandTableTest, FrameAndPropertiesButtonsTakeTheSelectedNodesText) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    // The tree selection and the selected key are made to disagree on purpose. The button has to
    // replace the key with the text of node 3, and the check runs while the dialog is open;
    // closing the dialog then lets the click return.
    window.tree().SelectNode(3);
    library().SetSelectedKey(QStringLiteral("something else"));
    EXPECT_TRUE(WhileModal<Properties>(
        [&] { window.Toolbar1_ButtonClick(QStringLiteral("ImageProp")); },
        [&](Properties& dialog) {
            EXPECT_EQ(library().SelectedKey(), QStringLiteral("Movie.AVI.png"));
            dialog.close();
        }));
}

TEST_F(CommandTableTest, ButtonsFollowTheSelectionState) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    // With true, the buttons that need a picture, such as CutImage and ImageProp, stay disabled.
    // Clicking a picture node brings them back without a further call.
    window.EnableToolbar(true);
    EXPECT_EQ(EnabledButtons(window), (QStringList{"tbNewFolder", "DeleteFolders", "FindFiles",
                                                   "Options", "RedrawThumbs", "HelpButton"}));
    window.ClickNode(3); // Movie.AVI.png: not an animation's name
    EXPECT_EQ(EnabledButtons(window),
              (QStringList{"tbNewFolder", "DeleteFolders", "FindFiles", "CutImage", "CopyImage",
                           "ImageProp", "Options", "RedrawThumbs", "HelpButton"}));
    library().SetSelectedKey(QStringLiteral("clip.avi"));
    // Changing the key alone is not relied on to update the buttons; this call applies the new
    // key.
    window.EnableToolbar(false);
    EXPECT_TRUE(ToolbarButton(window, QStringLiteral("PickFrame"))->isEnabled());
}

TEST_F(CommandTableTest, AnEmptyLibraryOffersOnlyNewFolderOptionsAndHelp) {
    PrepareHome({});
    Frmmain& window = Open();
    window.EnableToolbar(true);
    // Compared with a library that has folders, DeleteFolders, FindFiles and RedrawThumbs drop out
    // as well.
    EXPECT_EQ(EnabledButtons(window), (QStringList{"tbNewFolder", "Options", "HelpButton"}));
    for (const char* name :
         {"mnuFindImage", "mnuCutImage", "mnuCopyImage", "mnuPasteImage", "mnuRemoveFolders"}) {
        EXPECT_FALSE(MenuItem(window, QString::fromLatin1(name))->isEnabled()) << name;
    }
    // Generic Change gets its state when the Edit menu opens, so the handler runs before the
    // check.
    window.mnuEdit_Click();
    EXPECT_FALSE(MenuItem(window, QStringLiteral("mnuGenChange"))->isEnabled());
}

TEST_F(CommandTableTest, EditMenuOffersGenericChangeWhileALivePictureExists) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    QAction* genericChange = MenuItem(window, QStringLiteral("mnuGenChange"));
    window.mnuEdit_Click();
    EXPECT_TRUE(genericChange->isEnabled());
    // Slots count from 1. A Deleted value of -1 marks a picture as gone and 0 as live; after both
    // are marked, no live picture is left, as the other folder is empty.
    for (int slot = 1; slot <= 2; ++slot) {
        library().FolderAt(1).Pictures[slot].Deleted = -1;
    }
    window.mnuEdit_Click();
    EXPECT_FALSE(genericChange->isEnabled());
    // Opening the menu itself applies the rule.
    library().FolderAt(1).Pictures[1].Deleted = 0;
    // Emitting the signal runs what is connected to it without showing a popup.
    Q_EMIT MenuNamed(window, QStringLiteral("mnuEdit"))->aboutToShow();
    EXPECT_TRUE(genericChange->isEnabled());
}

TEST_F(CommandTableTest, DisabledMenusStopEveryCommandShortcutsIncluded) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    window.ClickNode(2);
    window.activateWindow();
    // Shortcuts reach only an active window. ASSERT stops here, because the key presses below
    // would prove nothing without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Shows that the shortcut works while the menus are enabled; red is the colour of
    // beach.jpg.png at node 2. Without this step, the empty clipboard further down could just mean
    // that the key press never arrived.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ImageColour(clipboard.image()), QColor(Qt::red));

    clipboard.clear();
    window.DisableAllMenus();
    EXPECT_FALSE(window.tree().isEnabled());
    for (const char* menu : {"FileMenu", "mnuEdit", "mnuView", "mnuHelp"}) {
        EXPECT_FALSE(MenuNamed(window, QString::fromLatin1(menu))->menuAction()->isEnabled());
    }
    EXPECT_TRUE(EnabledButtons(window).isEmpty());
    // The count is taken after DisableAllMenus, so that only calls caused by the next two actions
    // could change it.
    const int pumped = t.pump.calls;
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    MenuItem(window, QStringLiteral("ReThumb"))->trigger();
    EXPECT_TRUE(clipboard.image().isNull());
    EXPECT_EQ(t.pump.calls, pumped); // Redraw All Thumbnails did not start

    window.EnableAllMenus();
    EXPECT_TRUE(window.tree().isEnabled());
    EXPECT_TRUE(MenuNamed(window, QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
    // The toolbar waits for EnableToolbar.
    EXPECT_TRUE(EnabledButtons(window).isEmpty());
}

} // namespace
} // namespace murivista::test
