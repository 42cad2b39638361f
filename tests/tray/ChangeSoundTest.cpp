#include "tray/AgentFixture.h"

namespace murivista::test {
namespace {

class ChangeSoundTest : public AgentFixture {};

// A picture without a sound plays nothing: the player never hears of an
// empty name, which the system would take for its default sound.
TEST_F(ChangeSoundTest, APictureWithoutASoundPlaysNothing) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) {
        s.ChangeOnStartup = false;
        s.PlaySounds = true;
    });
    ASSERT_TRUE(agent.StartUp());
    const QString sound = t.WriteHomeFile(QStringLiteral("ding.wav"), "RIFF");
    PictureAt(1, 1).SoundFile = QString();
    PictureAt(1, 2).SoundFile = sound;
    agent.mnuChangeTo_Click();
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_TRUE(t.sound.played.isEmpty());
    agent.mnuChangeTo_Click();
    EXPECT_EQ(t.sound.played, QStringList{sound});
}

} // namespace
} // namespace murivista::test
