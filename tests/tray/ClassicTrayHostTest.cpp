// Apart from the StatusNotifier tests: Qt picks the kind of icon once per
// process, and with a watcher about it would never use the XEmbed tray.
#include "tray/FakeXEmbedTray.h"
#include "tray/TrayHostFixture.h"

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

} // namespace
} // namespace murivista::test
