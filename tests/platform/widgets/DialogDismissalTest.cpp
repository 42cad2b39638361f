/*
 * Checks that DialogDismissal closes open message boxes, dialogs and menus with the answer that
 * changes nothing, and goes on doing so until it is destroyed. The prompter's calls block in an
 * event loop of their own, so a test first sets up a timer with WhenShown; it fires inside that
 * loop, finds the visible box and calls Begin or clicks a button. Then the blocked call returns
 * and its answer is compared. StrayBoxGuard closes a box that would otherwise hang the run.
 */
#include "platform/widgets/DialogDismissal.h"
#include "platform/widgets/WidgetPrompter.h"
#include "support/WidgetApplication.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {
namespace {

template <typename Window> Window* VisibleWindow() {
    // A message box belongs to no layout here, so it is found among the top-level widgets. Hidden
    // ones are passed over, which lets the tests also use a null result as proof that a box has
    // gone.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* found = qobject_cast<Window*>(widget);
        if (found && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

// Runs `act` from the event loop once a window of type Window shows; a window
// that never shows fails the test and closes whatever modal window is open.
template <typename Window> std::unique_ptr<QTimer> WhenShown(std::function<void(Window&)> act) {
    // 400 looks at 5 ms each give the window about two seconds to show.
    constexpr int kLooks = 400;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    // The lambda holds the timer as a plain pointer because the caller owns it. The caller must
    // keep the returned timer while it waits: destroying it ends the search.
    QObject::connect(timer.get(), &QTimer::timeout,
                     [timer = timer.get(), act = std::move(act), looks = 0]() mutable {
                         if (Window* window = VisibleWindow<Window>()) {
                             // Stopped before `act` runs, since `act` may take a while or process
                             // events, and a further tick would call it a second time.
                             timer->stop();
                             act(*window);
                         } else if (++looks == kLooks) {
                             timer->stop();
                             ADD_FAILURE() << "the window did not show";
                             // Closing the modal window lets the blocked call in the test return,
                             // so the failure is reported instead of the test hanging.
                             if (QWidget* modal = QApplication::activeModalWidget()) {
                                 modal->close();
                             }
                         }
                     });
    timer->start();
    return timer;
}

// A box that is not closed for the test would wait for ever: after a long
// while, the guard fails the test and closes it.
class StrayBoxGuard {
public:
    StrayBoxGuard() {
        // 20 seconds, far beyond the two that WhenShown waits. The timer repeats, so a second box
        // left open after the first is closed as well.
        timer_.setInterval(20000);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a box stayed open";
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

class DialogDismissalTest : public ::testing::Test {
protected:
    void SetUp() override { WidgetApplication(); }

    StrayBoxGuard guard;

    Message Question(MessageButtons buttons) const {
        return {QStringLiteral("Remove the folder?"), QStringLiteral("Murivista"),
                MessageIcon::Question, buttons};
    }

    WidgetPrompter prompter;
};

TEST_F(DialogDismissalTest, AnOpenMessageBoxIsAnsweredWithWhatChangesNothing) {
    // Where there is a Cancel button it is the expected answer, otherwise No; a box with OK alone
    // can give nothing but Ok.
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        DialogDismissal dismissal;
        // Set up before ShowMessage, which does not return until the box is closed. The timer is
        // declared after `dismissal`, so it is destroyed first and cannot call Begin on a dead
        // object.
        const auto timer = WhenShown<QMessageBox>([&](QMessageBox&) { dismissal.Begin(); });
        EXPECT_EQ(prompter.ShowMessage(Question(c.buttons)), c.answer) << int(c.buttons);
        EXPECT_EQ(VisibleWindow<QMessageBox>(), nullptr);
    }
}

// A message box over a dialog, and whatever opens after the beginning:
// everything closes, and nothing opened later waits for the user.
TEST_F(DialogDismissalTest, EveryOpenDialogAndEveryLaterOneCloseAsCancel) {
    DialogDismissal dismissal;
    QDialog dialog;
    std::optional<MessageAnswer> inner;
    // Starts with a value so that the empty result expected at the end must come from the InputBox
    // call.
    std::optional<QString> input = QStringLiteral("not asked");
    QAction* chosen = nullptr;
    bool dialogShown = false;
    // Fires once dialog.exec() below runs its event loop, so the message box opens on top of a
    // dialog that is already showing; dialogShown records that.
    QTimer::singleShot(0, &dialog, [&] {
        dialogShown = dialog.isVisible();
        const auto timer = WhenShown<QMessageBox>([&](QMessageBox&) { dismissal.Begin(); });
        inner = prompter.ShowMessage(Question(MessageButtons::YesNo));
        // Still inside the dialog's handler: later boxes close by themselves.
        input = prompter.InputBox(
            {QStringLiteral("Name"), QStringLiteral("Rename"), QStringLiteral("Holiday")});
        QMenu menu;
        menu.addAction(QStringLiteral("Remove"));
        // exec returns the chosen action, or null when the menu closes without a choice.
        chosen = menu.exec(QPoint(10, 10));
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(inner, MessageAnswer::No);
    EXPECT_EQ(input, std::nullopt);
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(DialogDismissalTest, OnceGoneBoxesWaitForTheUserAgain) {
    {
        DialogDismissal dismissal;
        // Begun with nothing open: the box shown afterwards must still be answered without a user.
        dismissal.Begin();
        EXPECT_EQ(prompter.ShowMessage(Question(MessageButtons::YesNo)), MessageAnswer::No);
    }
    // Dismissal would answer No, so a Yes can only come from this click, which shows that the
    // effect ended with the scope above.
    const auto timer =
        WhenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompter.ShowMessage(Question(MessageButtons::YesNo)), MessageAnswer::Yes);
}

} // namespace
} // namespace murivista::test
