/*
 * Runs the agent with the real Qt tray icon instead of a recording one, for tests that look at it
 * from the tray host's side. A test calls StartAgent before or after it makes a watcher, then
 * waits for the item and talks to it as a host.
 */
#pragma once

#include "tray/AgentFixture.h"
#include "tray/QtTrayIcon.h"
#include "tray/TestStatusNotifierWatcher.h"
#include "tray/TrayHostClient.h"

#include <QTest>

namespace murivista::test {

// An upper limit in milliseconds: the waits end as soon as their condition holds.
inline constexpr int kHostTimeoutMs = 10000;

// The agent on the real icon, in a home of two pictures, red then green.
class TrayHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareAgentHome(t, {Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
    }

    // The icon looks for notification areas when it is made.
    void StartAgent(bool notificationAreaThere) {
        icon = std::make_unique<QtTrayIcon>();
        agent = std::make_unique<TaskBar>(
            t.program(), *icon,
            TaskBar::Hooks{[this] {
                               if (onOptions) {
                                   onOptions();
                               }
                           },
                           [this] { ++quits; },
                           [this](const QString& text) { notices.append(text); }});
        ASSERT_TRUE(agent->StartUp());
        EXPECT_TRUE(t.prompter.AllAnswered());
        // Without a notification area the user is told exactly once.
        EXPECT_EQ(notices.size(), notificationAreaThere ? 0 : 1)
            << notices.join('\n').toStdString();
    }

    static QString RegisteredItem(const TestStatusNotifierWatcher& watcher) {
        if (!QTest::qWaitFor([&] { return !watcher.Items().isEmpty(); }, kHostTimeoutMs)) {
            return {};
        }
        return watcher.Items().value(0);
    }

    bool WaitForChanges(int count) {
        return QTest::qWaitFor([&] { return t.desktop.calls.size() >= count; }, kHostTimeoutMs);
    }

    // Looks at the top level only. It gives 0 for an unknown label, which is the id of the menu's
    // root and so of no entry.
    static int IdOf(const MenuEntry& menu, const QString& label) {
        for (const MenuEntry& entry : menu.children) {
            if (entry.Label() == label) {
                return entry.id;
            }
        }
        return 0;
    }

    // Members go in reverse order, so the agent is gone before the icon and the program it refers
    // to.
    TestProgram t;
    std::unique_ptr<QtTrayIcon> icon;
    std::unique_ptr<TaskBar> agent;
    std::function<void()> onOptions;
    int quits = 0;
    QStringList notices;
};

} // namespace murivista::test
