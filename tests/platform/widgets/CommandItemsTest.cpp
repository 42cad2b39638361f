/*
 * Checks how a table of CommandEntry values becomes menu items and how such a table is tested for
 * completeness. Entries builds one small table, whose handlers note their runs in a list; one test
 * feeds it to AddCommandItem and triggers the items, the other spoils copies of it for
 * CarriesEveryCommand.
 */
#include "platform/widgets/CommandItems.h"
#include "support/WidgetApplication.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// Count is no command of its own: with Cut as 0 and Paste as 1 it equals 2, the number of commands
// before it.
enum class Tool { Cut, Paste, Count };

// The handlers keep a reference to `ran`, so that list must outlive the entries and any menu made
// from them.
std::vector<CommandEntry<Tool>> Entries(QStringList& ran) {
    return {
        {Tool::Cut, QStringLiteral("mnuCut"), QStringLiteral("Cu&t"),
         [&ran] { ran.append(QStringLiteral("cut")); }, QStringLiteral("Ctrl+X")},
        Separator<Tool>("Sep1"),
        {Tool::Paste, QStringLiteral("mnuPaste"), QStringLiteral("&Paste"),
         [&ran] { ran.append(QStringLiteral("paste")); }, QString(), QStringLiteral("edit-paste")},
    };
}

TEST(CommandItemsTest, EachEntryMakesItsItemAndChoosingItRunsItsHandler) {
    WidgetApplication();
    QStringList ran;
    const std::vector<CommandEntry<Tool>> entries = Entries(ran);
    QMenu menu;
    for (const CommandEntry<Tool>& entry : entries) {
        AddCommandItem(menu, entry, entry.handler);
    }
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->objectName(), QStringLiteral("mnuCut"));
    EXPECT_EQ(items[0]->text(), QStringLiteral("Cu&t"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(items[0]->data(), QVariant(static_cast<int>(Tool::Cut)));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[1]->objectName(), QStringLiteral("Sep1"));
    EXPECT_EQ(items[2]->data(), QVariant(static_cast<int>(Tool::Paste)));
    EXPECT_TRUE(items[2]->shortcut().isEmpty());

    // Triggered in another order than the menu's, so the list shows which handler ran for which
    // item. The separator adds nothing to it.
    items[2]->trigger();
    items[0]->trigger();
    items[1]->trigger();
    EXPECT_EQ(ran, (QStringList{"paste", "cut"}));
}

TEST(CommandItemsTest, AnEntryOfEveryCommandWithCaptionAndHandlerIsRequired) {
    QStringList ran;
    const std::vector<CommandEntry<Tool>> whole = Entries(ran);
    // The separator in the table stands for no command and must not make it count as incomplete.
    EXPECT_TRUE(CarriesEveryCommand(whole));

    struct Case {
        const char* what;
        std::function<void(std::vector<CommandEntry<Tool>>&)> spoil;
    };
    // Entry 0 is Cut, 1 the separator and 2 Paste. The last case keeps the number of entries
    // right, so counting them is not enough to notice that Paste is gone.
    const Case cases[] = {
        {"a command left out", [](auto& entries) { entries.pop_back(); }},
        {"a handler missing", [](auto& entries) { entries[0].handler = {}; }},
        {"a caption missing", [](auto& entries) { entries[2].caption.clear(); }},
        {"a command twice, another missing", [](auto& entries) { entries[2].command = Tool::Cut; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one fault does not carry over into the next.
        std::vector<CommandEntry<Tool>> entries = whole;
        c.spoil(entries);
        EXPECT_FALSE(CarriesEveryCommand(entries)) << c.what;
    }
}

} // namespace
} // namespace murivista::test
