/*
 * Checks the tray icon as a desktop's tray host meets it, through a watcher and a client on the
 * session bus. Whether the watcher is made before or after StartAgent decides if the agent finds a
 * notification area at the start. The client reads the properties and the menu and sends clicks,
 * while the wallpaper changes are counted in the recording desktop. Commands may arrive after the
 * call has been answered, so the tests wait for the effects.
 */
#include "dialogs/Options.h"
#include "tray/TrayHostFixture.h"

#include <QTimer>

namespace murivista::test {
namespace {

TEST_F(TrayHostTest, ItemAppearsWhenTheWatcherStartsAfterTheAgent) {
    // No watcher is on the bus yet, so the agent must start all the same and tell the user once.
    StartAgent(false);
    EXPECT_FALSE(icon->IsAvailable());

    TestStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcher.Registered());
    const QString item = RegisteredItem(watcher);
    ASSERT_FALSE(item.isEmpty()) << "the item did not register with the watcher";
    EXPECT_TRUE(icon->IsAvailable());

    TrayHostClient host(item);
    EXPECT_EQ(host.ToolTipTitle(), QStringLiteral("Murivista"));
    const QVariantMap properties = host.ItemProperties();
    EXPECT_EQ(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("Active"));

    // "&Change To" through the exported menu, then a click on the icon.
    host.MenuAboutToShow();
    const int changeTo = IdOf(host.MenuLayout(), QStringLiteral("_Change To"));
    ASSERT_NE(changeTo, 0);
    host.ClickMenuEntry(changeTo);
    ASSERT_TRUE(WaitForChanges(1)) << "the menu's change did not reach the wallpaper";
    EXPECT_EQ(t.program().positions().CurrentPicture, 1);
    EXPECT_EQ(QImage(t.HomeFile(files::Wallpaper)).pixelColor(0, 0), QColor(Qt::red));
    host.Activate();
    ASSERT_TRUE(WaitForChanges(2)) << "activation did not change the wallpaper";
    EXPECT_EQ(t.program().positions().CurrentPicture, 2);
}

TEST_F(TrayHostTest, MenuItemsCaptionsStatesAndPreviewsReadBackOverDBus) {
    // The watcher comes first because the icon looks for a notification area when it is made.
    TestStatusNotifierWatcher watcher;
    StartAgent(true);
    TrayHostClient host(RegisteredItem(watcher));
    host.MenuAboutToShow();
    const MenuEntry menu = host.MenuLayout();
    ASSERT_EQ(menu.children.size(), 11);
    // Blank captions are the separators at 2, 5 and 9, the previews at 4 and 7, and entry 1, whose
    // caption is checked by itself below.
    const QStringList labels = {
        "_Wallpaper Settings", "", "",     "Current Picture", "", "", "Next Picture", "",
        "_Change To",          "", "E_xit"};
    for (int i = 0; i < 11; ++i) {
        const MenuEntry& entry = menu.children[i];
        EXPECT_EQ(entry.IsSeparator(), i == 2 || i == 5 || i == 9) << i;
        if (i != 1 && !labels[i].isEmpty()) {
            EXPECT_EQ(entry.Label(), labels[i]) << i;
        }
        EXPECT_TRUE(entry.Visible()) << i;
    }
    EXPECT_EQ(menu.children[1].Label(), QStringLiteral("_Options"));
    // No library window: nothing to open. Headings and previews cannot be chosen.
    for (const int disabled : {0, 3, 4, 6, 7}) {
        EXPECT_FALSE(menu.children[disabled].Enabled()) << disabled;
    }
    for (const int enabled : {1, 8, 10}) {
        EXPECT_TRUE(menu.children[enabled].Enabled()) << enabled;
    }
    // The previews at their own 32 x 32: the placeholder for the current
    // picture (none yet), the red picture next.
    for (const int preview : {4, 7}) {
        const QImage picture = QImage::fromData(
            menu.children[preview].properties.value(QStringLiteral("icon-data")).toByteArray());
        EXPECT_EQ(picture.size(), QSize(32, 32)) << preview;
    }
    const QImage next = QImage::fromData(
        menu.children[7].properties.value(QStringLiteral("icon-data")).toByteArray());
    // The middle of the 32 x 32 preview, away from its edges.
    EXPECT_EQ(next.pixelColor(16, 16), QColor(Qt::red));

    // Without previews the host shows neither them nor their headings.
    t.program().settings().ShowInTrayMenu = false;
    // The host asks again before it reads, as the menu takes up changed settings when it is about
    // to show.
    host.MenuAboutToShow();
    const MenuEntry plain = host.MenuLayout();
    // Hidden entries stay in the layout, so the indexes still hold.
    ASSERT_EQ(plain.children.size(), 11);
    for (const int hidden : {3, 4, 5, 6, 7}) {
        EXPECT_FALSE(plain.children[hidden].Visible()) << hidden;
    }
    // Entry 8 has another caption without previews, so looking it up as "_Change To" would find
    // nothing here.
    EXPECT_EQ(plain.children[8].Label(), QStringLiteral("_Next Wallpaper"));
}

// While the library window is open a right-click does nothing: the host
// finds no menu to show, not a menu of greyed items.
TEST_F(TrayHostTest, NoMenuIsOfferedWhileTheLibraryWindowIsOpen) {
    TestStatusNotifierWatcher watcher;
    StartAgent(true);
    TrayHostClient host(RegisteredItem(watcher));
    agent->SetInTray(false);
    host.MenuAboutToShow();
    EXPECT_TRUE(host.MenuLayout().children.isEmpty());
    agent->SetInTray(true);
    host.MenuAboutToShow();
    EXPECT_EQ(host.MenuLayout().children.size(), 11);
}

TEST_F(TrayHostTest, ActivationDuringTheOptionsDialogChangesNothing) {
    TestStatusNotifierWatcher watcher;
    StartAgent(true);
    TrayHostClient host(RegisteredItem(watcher));
    host.MenuAboutToShow();
    // Read before the dialog opens, so the ids are at hand while it is up.
    const MenuEntry menu = host.MenuLayout();
    bool dialogShown = false;
    // Starts at -1 so that a dialog whose timer never fired cannot pass for one with no changes.
    qsizetype changesWhileOpen = -1;
    onOptions = [&] {
        Options dialog(t.program(), nullptr);
        // Queued before exec(), so it runs in the dialog's own event loop, while the dialog is
        // modal.
        QTimer::singleShot(0, &dialog, [&] {
            dialogShown = QApplication::activeModalWidget() == &dialog;
            host.Activate();
            // The click's command is queued before the answer comes back.
            host.ClickMenuEntry(IdOf(menu, QStringLiteral("_Change To")));
            QCoreApplication::processEvents();
            changesWhileOpen = t.desktop.calls.size();
            // Closes the dialog, which lets exec() and with it the hook return.
            dialog.Command2_Click();
        });
        dialog.exec();
    };
    host.ClickMenuEntry(IdOf(menu, QStringLiteral("_Options")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShown; }, kHostTimeoutMs));
    EXPECT_EQ(changesWhileOpen, 0);
    // A click held back during the dialog would take effect now.
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.desktop.calls.isEmpty()) << "nothing was kept for later either";
    EXPECT_EQ(t.program().positions().CurrentPicture, 0);

    // Shows that the clicks above were ignored because of the dialog and not because the client
    // failed to reach the item.
    host.Activate();
    EXPECT_TRUE(WaitForChanges(1)) << "after the dialog the icon works again";
}

TEST_F(TrayHostTest, AWatcherStartedAgainGetsTheItemAgain) {
    // Held by pointer so that it can leave the bus in the middle of the test.
    auto first = std::make_unique<TestStatusNotifierWatcher>();
    StartAgent(true);
    ASSERT_FALSE(RegisteredItem(*first).isEmpty());
    first.reset();
    // Wait until the icon has noticed the loss; otherwise the later check could pass on the old
    // state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !icon->IsAvailable(); }, kHostTimeoutMs));

    TestStatusNotifierWatcher second;
    const QString item = RegisteredItem(second);
    ASSERT_FALSE(item.isEmpty()) << "the item did not register with the new watcher";
    // Qt's item may reach the new watcher before the agent has asked it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return icon->IsAvailable(); }, kHostTimeoutMs));
    EXPECT_EQ(TrayHostClient(item).ToolTipTitle(), QStringLiteral("Murivista"));
}

} // namespace
} // namespace murivista::test
