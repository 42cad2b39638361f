#include "tray/AgentFixture.h"

#include "dialogs/Options.h"
#include "engine/Rotation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace murivista::test {
namespace {

// Ends found inside a handler: the handler returns with everything it holds
// still whole, and the end comes from the event loop.
class EndTest : public AgentFixture {
protected:
    static void RunQueued() { QCoreApplication::sendPostedEvents(); }

    // The event loop, until the program has ended.
    bool WaitForTheEnd() {
        return QTest::qWaitFor([this] { return quits > 0; });
    }

    // What the pump lets run inside the handlers: the queued events, as the
    // real DoEvents does; `quitsInside` counts the ends seen there.
    void PumpQueuedEvents() {
        t.pump.onCall = [this](int) {
            RunQueued();
            quitsInside = quits;
        };
    }

public:
    // The first picture's file is gone; the change to it reports that.
    void RemoveFirstPicture() {
        ASSERT_TRUE(QFile::remove(PictureAt(1, 1).Path));
        t.prompter.ExpectMessage(MissingPictureMessage());
    }

protected:
    int quitsInside = 0;
};

TEST_F(EndTest, AMissingPictureEndsTheProgramOnceTheChangeHasReturned) {
    StartWithTwoPictures();
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    window.open = true;
    ASSERT_TRUE(QFile::remove(PictureAt(1, 1).Path));
    t.prompter.ExpectMessage(MissingPictureMessage());
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" 1 ")) << "saved before the message";
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    // Back from the handler, with nothing closed or released under it.
    EXPECT_TRUE(agent.Ended());
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(program().library().PictureCountOf(1), 2);
    EXPECT_EQ(icon.removes, 0);
    EXPECT_EQ(quits, 0);
    // No second change while the end is on its way.
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    agent.mnuChangeTo_Click();
    EXPECT_EQ(t.prompter.Messages().size(), 1);

    RunQueued();
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(program().library().FolderCount(), 0);
    EXPECT_TRUE(t.HomeFileExists(files::ShownList));
    EXPECT_EQ(icon.removes, 1);
    EXPECT_EQ(quits, 1);
    RunQueued();
    EXPECT_EQ(quits, 1);
}

TEST_F(EndTest, AMissingPictureAtStartUpEndsTheStartUp) {
    PrepareHome({Qt::red}, [](Settings& s) {
        s.ChangeOnStartup = true;
        s.ChangeOnTimer = true;
    });
    // Gone between the library check at loading and the change.
    t.pump.onCall = [&](int) { QFile::remove(t.HomeFile(QStringLiteral("pictures/p1.png"))); };
    t.prompter.ExpectMessage(MissingPictureMessage());
    EXPECT_FALSE(agent.StartUp());
    EXPECT_EQ(t.timer.interval, 0) << "the timer is not started after the end";
    // With no event loop yet, the program unloads as it returns.
    agent.Unload();
    EXPECT_EQ(icon.removes, 1);
    EXPECT_TRUE(t.HomeFileExists(files::ShownList));
}

// The recovery saves the library and the settings and deletes the history;
// nothing after it saves or shows anything, and the end does not unload.
TEST_F(EndTest, AFatalErrorEndsWithoutUnloadingOnceTheHandlerHasReturned) {
    StartWithTwoPictures([](Settings& s) {
        s.NoRepeat = true;
        s.ShowInTrayMenu = true;
    });
    agent.mnuChangeTo_Click();
    ASSERT_TRUE(t.HomeFileExists(files::ShownList));
    program().positions().CurrentPicture = 5; // outside the library
    t.prompter.ExpectMessage(FatalErrorMessage());
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(icon.popUps, 0) << "no menu over the ending program";
    EXPECT_TRUE(agent.Ended());
    EXPECT_EQ(SettingsLine(1), QStringLiteral(" 0 "));
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" 0 "));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    EXPECT_EQ(quits, 0);
    const QByteArray settings = t.ReadHomeFile(files::Settings);
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(t.desktop.calls.size(), 1) << "only the change before";

    RunQueued();
    EXPECT_EQ(quits, 1);
    agent.Unload(); // as the program does once its event loop has ended
    EXPECT_EQ(icon.removes, 0);
    EXPECT_EQ(program().library().PictureCountOf(1), 2);
    EXPECT_FALSE(t.HomeFileExists(files::ShownList)) << "the history stays deleted";
    EXPECT_EQ(t.ReadHomeFile(files::Settings), settings);
    EXPECT_EQ(t.prompter.Messages().size(), 1);
}

// The previews find the fatal error, and the handler lets events run twice
// more before it returns: the end still waits for it.
TEST_F(EndTest, AFatalErrorEndsOnlyAfterAHandlerThatLetsEventsRunHasReturned) {
    StartWithTwoPictures([](Settings& s) { s.ShowInTrayMenu = true; });
    program().positions() = Positions{1, 5, 1, 1}; // the current one outside the library
    t.prompter.ExpectMessage(FatalErrorMessage());
    PumpQueuedEvents();
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(quitsInside, 0);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(agent.Ended());

    EXPECT_TRUE(WaitForTheEnd());
    EXPECT_EQ(quits, 1);
    agent.Unload();
    EXPECT_EQ(icon.removes, 0) << "no unloading after a fatal error";
}

// At logout on the first run, with the options open over the start-up: they
// close as Cancel would, the start-up ends without its change, and the agent
// unloads.
TEST_F(EndTest, TheSessionsEndClosesTheOpenOptionsAsCancelAndEndsTheStartUp) {
    PrepareHome({Qt::red, Qt::green});
    ASSERT_TRUE(QFile::remove(t.HomeFile(files::Settings)));
    t.prompter.ExpectMessage(WelcomeMessage());
    bool closedAtOnce = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* options = qobject_cast<Options*>(QApplication::activeModalWidget());
        if (options) {
            look.stop();
            // Changed, but not yet applied when the session ends.
            options->findChild<QCheckBox*>(QStringLiteral("startupChange"))->setChecked(false);
            agent.SessionEnding();
            closedAtOnce = !options->isVisible();
            if (!closedAtOnce) {
                options->reject(); // left open: the start-up would wait for ever
            }
        }
    });
    onOptions = [&] {
        look.start();
        ShowOptionsDialog(program(), nullptr);
    };
    EXPECT_FALSE(agent.StartUp());
    EXPECT_TRUE(closedAtOnce);
    EXPECT_EQ(SettingsLine(6), QStringLiteral("True")) << "the first-run defaults";
    EXPECT_TRUE(t.desktop.calls.isEmpty()) << "no start-up change";
    agent.Unload(); // as the program does when the start-up ends
    EXPECT_TRUE(t.HomeFileExists(files::ShownList));
    EXPECT_EQ(icon.removes, 1);
}

// A change asked for from elsewhere while the library window works on the
// library: closing the window and releasing the library wait for the work.
// An end asked for during a long operation of the library window: a missing
// picture at a change, or a logout (which ends the program even though the
// window would rather stay open). It comes once the operation is done.
struct EndDuringALongOperation {
    const char* what;
    bool windowRefusesToClose;
    // The session's end stops the operation at its next item.
    bool cancelsTheOperation;
    std::function<void(EndTest&, TaskBar&)> askForTheEnd;
};

class LongOperationEndTest : public EndTest,
                             public ::testing::WithParamInterface<EndDuringALongOperation> {};

TEST_P(LongOperationEndTest, ComesOnceTheOperationIsDoneAndUnloads) {
    StartWithTwoPictures();
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    window.open = true;
    window.refuseClose = GetParam().windowRefusesToClose;
    program().flags().Busy = true;
    GetParam().askForTheEnd(*this, agent);
    PumpQueuedEvents();
    program().pump().DoEvents(); // the long operation goes on
    EXPECT_EQ(program().flags().CancelRequested, GetParam().cancelsTheOperation);
    if (GetParam().cancelsTheOperation) {
        // An operation started inside it clears the request: it is asked again.
        program().flags().CancelRequested = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return program().flags().CancelRequested; }));
    }
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(program().library().PictureCountOf(1), 2);
    EXPECT_EQ(quitsInside, 0);

    program().flags().Busy = false;
    EXPECT_TRUE(WaitForTheEnd());
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(program().library().FolderCount(), 0);
    EXPECT_TRUE(t.HomeFileExists(files::ShownList));
    EXPECT_EQ(icon.removes, 1);
    agent.SessionEnding(); // a signal after the end
    RunQueued();
    EXPECT_EQ(quits, 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, LongOperationEndTest,
                         ::testing::Values(EndDuringALongOperation{"AMissingPicture", false, false,
                                                                   [](EndTest& test,
                                                                      TaskBar& agent) {
                                                                       test.RemoveFirstPicture();
                                                                       agent.mnuChangeTo_Click();
                                                                   }},
                                           EndDuringALongOperation{"TheSessionsEnd", true, true,
                                                                   [](EndTest&, TaskBar& agent) {
                                                                       agent.SessionEnding();
                                                                   }}),
                         [](const auto& info) { return std::string(info.param.what); });

// The options dialog over the library window reads a history that does not
// fit: the program ends at once, without the window's closing, which would
// save the library again.
TEST_F(EndTest, AFatalErrorWhileTheLibraryWindowIsOpenLeavesItUnclosed) {
    StartWithTwoPictures();
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    agent.WSetup_Click();
    // Only its slot counts for the history.
    program().library().AppendPicture(program().library().AppendFolder(QStringLiteral("More")),
                                      Picture::FromPath(t.HomeFile(QStringLiteral("more.png")), 1));
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 "}));
    t.prompter.ExpectMessage(FatalErrorMessage());
    LoadShownList(program());
    EXPECT_EQ(quits, 0);

    RunQueued();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(window.closes, 0);
    agent.Unload();
    EXPECT_EQ(icon.removes, 0);
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}

// The library window's closing rebuilds the agent's menu, which may find the
// fatal error while Exit runs: the program ends once, without unloading.
TEST_F(EndTest, AFatalErrorWhileExitClosesTheWindowEndsOnce) {
    StartWithTwoPictures();
    class ClosingWindow final : public LibraryWindowHost {
    public:
        explicit ClosingWindow(TaskBar& agent) : agent_(agent) {}
        void Open() override {}
        bool IsOpen() const override { return true; }
        bool Close() override {
            agent_.LoadIntoMenu();
            return true;
        }

    private:
        TaskBar& agent_;
    } window(agent);
    agent.SetLibraryWindow(&window);
    program().positions() = Positions{1, 9, 1, 1};
    t.prompter.ExpectMessage(FatalErrorMessage());
    agent.mnuExit_Click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(icon.removes, 0);
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    RunQueued();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace murivista::test
