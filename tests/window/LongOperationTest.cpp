/*
 * Checks the guard object that brackets a long piece of work: its constructor marks the window
 * busy and locks the menus, its destructor undoes this, and KeepGoing lets events run in between
 * and tells whether to carry on. A recording host notes the calls it receives in order, and the
 * tests compare that list. The braces around an operation fix the moment its destructor runs.
 */
#include "window/core/LongOperation.h"
#include "engine/Program.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace murivista;

namespace {

// Turns the calls that act on the window into short texts, in order. SelectionNamesFolder is a
// question and leaves no entry, so exact comparisons list the actions alone.
class RecordingHost final : public LongOperationHost {
public:
    void DisableAllMenus() override { calls << QStringLiteral("disable"); }
    void EnableAllMenus() override { calls << QStringLiteral("enable"); }
    void EnableToolbar(bool folderSelected) override {
        calls << (folderSelected ? QStringLiteral("toolbar folder")
                                 : QStringLiteral("toolbar picture"));
    }
    bool SelectionNamesFolder() const override { return selectionIsFolder; }
    void ShowCounts() override { calls << QStringLiteral("counts"); }
    void SetProgress(int percent) override { calls << QStringLiteral("progress %1").arg(percent); }
    void SetCancelShown(bool shown) override {
        calls << (shown ? QStringLiteral("cancel shown") : QStringLiteral("cancel hidden"));
    }
    void DoEvents() override {
        calls << QStringLiteral("events");
        // Work set here runs inside DoEvents, as a click on cancel would; without a hook the call
        // is just noted.
        if (onEvents) {
            onEvents();
        }
    }

    QStringList calls;
    bool selectionIsFolder = true;
    std::function<void()> onEvents;
};

} // namespace

TEST(LongOperation, StartsBusyAndEndsWithEverythingBack) {
    RecordingHost host;
    WindowFlags flags;
    {
        LongOperation operation(host, flags, LongOperation::Cancel::Offered);
        EXPECT_TRUE(flags.Busy);
        EXPECT_EQ(host.calls, (QStringList{"disable", "cancel shown"}));
        host.calls.clear();
    }
    EXPECT_FALSE(flags.Busy);
    EXPECT_EQ(host.calls,
              (QStringList{"progress 0", "cancel hidden", "enable", "toolbar folder", "counts"}));
}

// The hook raises the flag during the events of the third item, so KeepGoing returns false and the
// loop leaves with items at 3 of 10. The request can still be read until the operation ends, which
// resets it.
TEST(LongOperation, CancelStopsTheLoopAndIsClearedAtTheEnd) {
    RecordingHost host;
    WindowFlags flags;
    int items = 0;
    {
        LongOperation operation(host, flags, LongOperation::Cancel::Offered);
        host.onEvents = [&] {
            if (items == 3) {
                flags.CancelRequested = true;
            }
        };
        while (items < 10) {
            ++items;
            if (!operation.KeepGoing()) {
                break;
            }
        }
        EXPECT_TRUE(operation.CancelRequested());
    }
    EXPECT_EQ(items, 3);
    EXPECT_FALSE(flags.CancelRequested);
    EXPECT_FALSE(flags.Busy);
}

// The inner operation takes back just the cancel button it offered. Busy and the menus must wait
// for the outer one, or the user could start something else halfway through its work.
TEST(LongOperation, AnInnerOperationLeavesTheEndingToTheOuterOne) {
    RecordingHost host;
    WindowFlags flags;
    {
        LongOperation outer(host, flags);
        {
            LongOperation inner(host, flags, LongOperation::Cancel::Offered);
            host.calls.clear();
        }
        EXPECT_TRUE(flags.Busy);
        EXPECT_EQ(host.calls, QStringList{"cancel hidden"});
        host.calls.clear();
    }
    EXPECT_FALSE(flags.Busy);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("enable")));
}

// Leaving the block by an exception still runs the destructor, so a failed job cannot leave the
// window locked.
TEST(LongOperation, EndsAlsoWhenTheWorkThrows) {
    RecordingHost host;
    WindowFlags flags;
    try {
        LongOperation operation(host, flags);
        throw std::runtime_error("decoder failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(flags.Busy);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("enable")));
}

TEST(LongOperation, TheToolbarAtTheEndFollowsTheChoice) {
    // A folder selected: only the toolbar for the selection is a folder's.
    const struct {
        LongOperation::ToolbarAtEnd choice;
        bool folderSelected;
        QStringList expected;
    } cases[] = {
        {LongOperation::ToolbarAtEnd::ForSelection, true, {"toolbar folder"}},
        {LongOperation::ToolbarAtEnd::ForSelection, false, {"toolbar picture"}},
        {LongOperation::ToolbarAtEnd::ForPicture, true, {"toolbar picture"}},
        {LongOperation::ToolbarAtEnd::AsItIs, true, {}},
    };
    for (const auto& [choice, folderSelected, expected] : cases) {
        RecordingHost host;
        host.selectionIsFolder = folderSelected;
        WindowFlags flags;
        {
            LongOperation operation(host, flags);
            operation.SetToolbarAtEnd(choice);
            host.calls.clear();
        }
        // The ending also resets progress and menus; keeping the toolbar entries alone makes
        // AsItIs an empty list.
        host.calls.removeIf([](const QString& call) { return !call.startsWith("toolbar"); });
        EXPECT_EQ(host.calls, expected) << static_cast<int>(choice) << " " << folderSelected;
    }
}
