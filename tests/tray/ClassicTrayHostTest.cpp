// Apart from the StatusNotifier tests: Qt picks the kind of icon once per
// process, and with a watcher about it would never use the XEmbed tray.
#include "tray/FakeXEmbedTray.h"
#include "tray/TrayHostFixture.h"

#include <QMenu>

namespace murivista::test {
namespace {

TEST_F(TrayHostTest, IconDocksInAClassicTrayStartedAfterTheAgent) {
    StartAgent(false);
    EXPECT_FALSE(icon->IsAvailable());
    FakeXEmbedTray tray;
    ASSERT_TRUE(tray.Started());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tray.DockedIcon() != XCB_WINDOW_NONE; }, kHostTimeoutMs))
        << "the icon did not ask the tray to dock it";
    EXPECT_TRUE(icon->IsAvailable());
}

// The docked icon's own window, which takes the mouse.
QWidget* DockedIconWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSystemTrayIconSys") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// While the library window is open a right-click on the icon pops up
// nothing, not a menu of greyed items; once it has closed, the menu.
TEST_F(TrayHostTest, ARightClickPopsUpTheMenuOnlyWhileTheLibraryWindowIsClosed) {
    StartAgent(false);
    FakeXEmbedTray tray;
    ASSERT_TRUE(tray.Started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return DockedIconWidget() != nullptr; }, kHostTimeoutMs));
    QMenu& menu = agent->mnuSystemTray();
    for (const bool inTray : {false, true}) {
        agent->SetInTray(inTray);
        QTest::mouseClick(DockedIconWidget(), Qt::RightButton);
        EXPECT_EQ(menu.isVisible(), inTray) << inTray;
        menu.close();
    }
}

} // namespace
} // namespace murivista::test
