/*
 * Checks the prompter that other tests use in place of real dialogs. Answers are queued beforehand
 * and handed out as prompts arrive, and a prompt that was not expected or differs from the
 * expected one must fail the test.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace murivista;
using murivista::test::ScriptedPrompter;

namespace {

const Message Question{QStringLiteral("Delete?"), QStringLiteral("Confirm"), MessageIcon::Question,
                       MessageButtons::YesNo};

} // namespace

TEST(ScriptedPrompter, AnswersFromTheQueueInOrderAndRecords) {
    ScriptedPrompter prompter;
    prompter.ExpectMessage(Question, MessageAnswer::No);
    prompter.ExpectInput(QStringLiteral("Holidays"));
    // No value here stands for an input box that was given up, as opposed to an empty text.
    prompter.ExpectInput(std::nullopt);
    EXPECT_EQ(prompter.ShowMessage(Question), MessageAnswer::No);
    EXPECT_EQ(prompter.InputBox({QStringLiteral("Name?"), QString(), QString()}),
              QStringLiteral("Holidays"));
    EXPECT_EQ(prompter.InputBox({QStringLiteral("Name?"), QString(), QString()}), std::nullopt);
    EXPECT_TRUE(prompter.AllAnswered());
    // ASSERT stops the test here, so the first element is not read from an empty list.
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_EQ(prompter.Messages()[0], Question);
}

TEST(ScriptedPrompter, FailsOnAnUnexpectedPrompt) {
    // The macro passes when the block raises exactly one non-fatal failure containing the given
    // text, so a prompter that stays silent fails this test.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.ShowMessage(Question);
        },
        "unexpected message box");
}

TEST(ScriptedPrompter, FailsOnAMessageThatDiffers) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.ExpectMessage(Question);
            Message other = Question;
            other.icon = MessageIcon::Critical;
            prompter.ShowMessage(other);
        },
        "icon");
}
