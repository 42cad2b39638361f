/*
 * Checks how the running agent answers requests from a later start: to open the library window, to
 * change the wallpaper or to quit. Agent.Request takes a request and a callback for the reply,
 * while the work itself waits in the event loop, so the tests run queued events by hand and look
 * at the state before and after. Whether a request is let through depends on what else is going
 * on: a start-up not yet done, an open modal dialog, a running change or an agent that has ended.
 * The icon and the menu are held to the same rule about dialogs.
 */
#include "tray/AgentFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace murivista::test {
namespace {

// Builds the exact message expected from the agent. Without a notification area there is no icon
// to point to, so the longer text names the command line options instead.
Message AlreadyRunningMessage(bool iconShown) {
    return {
        iconShown
            ? QStringLiteral("Murivista is already running. Its icon is in the notification area.")
            : QStringLiteral("Murivista is already running, but this desktop has no "
                             "notification area to show its icon in. The icon appears as "
                             "soon as a notification area is started. Until then, "
                             "\"murivista --change\" changes the wallpaper and \"murivista "
                             "--quit\" ends Murivista."),
        QStringLiteral("Murivista"), MessageIcon::Information, MessageButtons::Ok};
}

class RequestTest : public AgentFixture {
protected:
    // Leaves the agent running with two pictures and none shown yet, so the first change in a test
    // shows picture 1.
    void Start() {
        PrepareHome({Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
        ASSERT_TRUE(agent.StartUp());
    }

    // Runs `during` while a modal dialog of ours is open, then closes it.
    void WhileModal(const std::function<void()>& during) {
        QDialog dialog;
        // The zero timer fires once exec() runs its event loop, so `during` works with the dialog
        // really open. exec() returns after the reject.
        QTimer::singleShot(0, &dialog, [&] {
            during();
            dialog.reject();
        });
        dialog.exec();
    }

    static void RunQueued() { QCoreApplication::processEvents(); }

    // Asks as a later start does and runs the queued work until the reply.
    AgentReply Ask(AgentRequest request, const QString& file = {}) {
        // Stays empty until the callback runs, which may happen inside Request itself; then no
        // round of the loop is needed. Ten rounds bound the wait, and a reply that has not come by
        // then turns into NoAnswer, so the test fails and does not hang.
        std::optional<AgentReply> reply;
        agent.Request({request, file}, [&](const AgentReply& given) { reply = given; });
        for (int round = 0; !reply && round < 10; ++round) {
            RunQueued();
        }
        return reply.value_or(AgentReply{AgentAnswer::NoAnswer, QStringLiteral("no reply")});
    }
    AgentAnswer AnswerTo(AgentRequest request) { return Ask(request).answer; }
};

// With no library window set, a request to open it is answered by a message that tells where the
// agent is.
TEST_F(RequestTest, SecondStartWithoutLibraryWindowTellsHowToReachTheAgent) {
    Start();
    for (const bool iconShown : {true, false}) {
        // The notification area may go away while the agent runs.
        icon.available = iconShown;
        t.prompter.ExpectMessage(AlreadyRunningMessage(iconShown));
        std::optional<AgentReply> reply;
        agent.Request({AgentRequest::OpenLibraryWindow, {}},
                      [&](const AgentReply& given) { reply = given; });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->answer, AgentAnswer::Accepted);
        EXPECT_FALSE(t.prompter.AllAnswered()) << "not from inside the socket's handler";
        RunQueued();
        EXPECT_TRUE(t.prompter.AllAnswered()) << iconShown;
    }
}

// The request is accepted at once but kept. The message is expected only after the queued events
// have run, so one shown before the start-up would not be the expected one.
TEST_F(RequestTest, SecondStartBeforeTheStartUpWaitsForIt) {
    PrepareHome({Qt::red}, [](Settings& s) { s.ChangeOnStartup = false; });
    EXPECT_EQ(AnswerTo(AgentRequest::OpenLibraryWindow), AgentAnswer::Accepted);
    RunQueued();
    t.prompter.ExpectMessage(AlreadyRunningMessage(true));
    ASSERT_TRUE(agent.StartUp());
    EXPECT_TRUE(t.prompter.AllAnswered());
}

TEST_F(RequestTest, ChangeAndQuitAreTheMenusCommands) {
    Start();
    std::optional<AgentReply> changed;
    agent.Request({AgentRequest::ChangeWallpaper, {}},
                  [&](const AgentReply& given) { changed = given; });
    EXPECT_FALSE(changed) << "the reply comes once the change is done";
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    // The queued change runs here, and its reply comes in the same pass.
    RunQueued();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->answer, AgentAnswer::Accepted);
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(program().positions().CurrentPicture, 1);
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" 1 "));

    EXPECT_EQ(AnswerTo(AgentRequest::Quit), AgentAnswer::Accepted);
    // Quit is answered before it is carried out, so the queued events run once more to make sure
    // that the end has come.
    RunQueued();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(icon.removes, 1);
    EXPECT_TRUE(t.HomeFileExists(files::ShownList)) << "the unloading ran";
    // The agent object outlives its end and still answers, but takes no more work.
    EXPECT_EQ(AnswerTo(AgentRequest::ChangeWallpaper), AgentAnswer::Refused);
}

// A change the desktop did not take is not told as done: the caller hears
// why, and the agent tells its user as for the icon's change.
TEST_F(RequestTest, AChangeNotShownIsRefusedWithTheMessageTheUserIsShown) {
    Start();
    const Message failure{QStringLiteral("Error changing wallpaper"), QStringLiteral("Murivista"),
                          MessageIcon::None, MessageButtons::Ok};
    // The failure comes first, so the second round also shows that a refused change does not block
    // the next one.
    for (const bool desktopTakesIt : {false, true}) {
        SCOPED_TRACE(desktopTakesIt);
        t.desktop.result = desktopTakesIt ? 1 : 0;
        if (!desktopTakesIt) {
            t.prompter.ExpectMessage(failure);
        }
        const AgentReply reply = Ask(AgentRequest::ChangeWallpaper);
        EXPECT_EQ(reply.answer, desktopTakesIt ? AgentAnswer::Accepted : AgentAnswer::Refused);
        EXPECT_EQ(reply.text, desktopTakesIt ? QString() : failure.text);
        EXPECT_TRUE(t.prompter.AllAnswered());
    }
}

TEST_F(RequestTest, ChangeAndQuitWaitForTheStartUpADialogOrAChange) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
    EXPECT_EQ(AnswerTo(AgentRequest::Quit), AgentAnswer::Refused) << "before the start-up";
    ASSERT_TRUE(agent.StartUp());

    WhileModal([&] {
        EXPECT_EQ(AnswerTo(AgentRequest::ChangeWallpaper), AgentAnswer::Refused);
        EXPECT_EQ(AnswerTo(AgentRequest::Quit), AgentAnswer::Refused);
    });
    // A request that arrives while a change lets events run.
    std::optional<AgentReply> duringChange;
    // The pump may call this several times during one change; the check on the reply keeps it to a
    // single request.
    t.pump.onCall = [&](int) {
        if (!duringChange) {
            agent.Request({AgentRequest::Quit, {}},
                          [&](const AgentReply& given) { duringChange = given; });
        }
    };
    agent.mnuChangeTo_Click();
    t.pump.onCall = nullptr;
    // No queued events have run since the click, so the refusal must have come from inside the
    // change.
    ASSERT_TRUE(duringChange);
    EXPECT_EQ(duringChange->answer, AgentAnswer::Refused);
    EXPECT_TRUE(duringChange->text.contains(QLatin1String("changing the wallpaper")));
    // Gives a wrongly queued quit the chance to run before the counts are checked.
    RunQueued();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(t.desktop.calls.size(), 1);
}

// Accepted while nothing was in the way, but a change started before the
// request's turn came: the request finds it in the way and does nothing.
TEST_F(RequestTest, AnAcceptedRequestIsCheckedAgainWhenItsTurnComes) {
    Start();
    for (const AgentRequest request : {AgentRequest::ChangeWallpaper, AgentRequest::Quit}) {
        const qsizetype changes = t.desktop.calls.size();
        // Collected in a list, so that a second reply to the same request would show in the count.
        QVector<AgentReply> replies;
        agent.Request({request, {}}, [&](const AgentReply& given) { replies.append(given); });
        // Quitting is answered at once; a change once it is done, or refused.
        ASSERT_EQ(replies.size(), request == AgentRequest::Quit ? 1 : 0);
        t.pump.onCall = [](int) { RunQueued(); }; // its turn comes inside the change
        agent.mnuChangeTo_Click();
        t.pump.onCall = nullptr;
        RunQueued();
        // The one new change is the menu's own; the queued request added none.
        EXPECT_EQ(t.desktop.calls.size(), changes + 1) << int(request);
        EXPECT_EQ(quits, 0) << int(request);
        EXPECT_FALSE(agent.Ended()) << int(request);
        ASSERT_EQ(replies.size(), 1);
        // Quit keeps the Accepted it was given before the change began, although it then did
        // nothing. The change request had no answer yet and can still be refused.
        EXPECT_EQ(replies[0].answer,
                  request == AgentRequest::Quit ? AgentAnswer::Accepted : AgentAnswer::Refused);
    }
}

TEST_F(RequestTest, IconAndMenuDoNothingWhileAModalDialogIsOpen) {
    Start();
    // Fetched before the dialog opens, so the same actions can be triggered during it and again
    // afterwards.
    QAction* changeTo = Item(8);
    QAction* exitItem = Item(11);
    onOptions = [&] {
        WhileModal([&] {
            // The double click and both items come before the right click, after which the item is
            // found disabled. An action that is disabled ignores trigger(), so in the other order
            // the handlers might not be reached.
            agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
            changeTo->trigger();
            exitItem->trigger();
            // A tray host asks before it shows the menu.
            agent.HandleTrayMessage(WM_RBUTTONUP);
            EXPECT_FALSE(changeTo->isEnabled());
        });
    };
    Item(1)->trigger(); // "&Options"
    EXPECT_EQ(events, QStringList{QStringLiteral("options")});
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().positions().CurrentPicture, 0);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(icon.popUps, 0);

    // The right click brings the item's state up to date again now that the dialog has closed;
    // without it the trigger below would do nothing.
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_TRUE(changeTo->isEnabled());
    changeTo->trigger();
    EXPECT_EQ(t.desktop.calls.size(), 1);
}

TEST_F(RequestTest, SecondStartDuringAModalDialogShowsNoMoreMessages) {
    Start();
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    WhileModal([&] {
        EXPECT_EQ(AnswerTo(AgentRequest::OpenLibraryWindow), AgentAnswer::Accepted);
        // Lets the request's turn come while the dialog is still open.
        RunQueued();
    });
    EXPECT_EQ(window.opens, 0) << "the open dialog is raised instead";
    // Asked anew after the dialog has closed. One opening in all shows that the earlier request
    // was dropped and not kept for later.
    AnswerTo(AgentRequest::OpenLibraryWindow);
    RunQueued();
    EXPECT_EQ(window.opens, 1);
}

} // namespace
} // namespace murivista::test
