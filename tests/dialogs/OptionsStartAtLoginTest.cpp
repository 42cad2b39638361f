/*
 * Checks that the start-at-login box stands for a desktop entry in the session's autostart
 * directory and not for a line of the settings file. The fixture points XDG_CONFIG_HOME into a
 * temporary directory, so the dialog reads and writes real files there. Each step opens a new
 * dialog, so the state of the box comes from the disk and not from the dialog before.
 */
#include "dialogs/OptionsFixture.h"

#include <QDir>
#include <QFile>

namespace murivista::test {
namespace {

TEST_F(OptionsTest, StartAtLoginIsTheSessionsAutostartEntry) {
    {
        auto dialog = Open();
        EXPECT_FALSE(Box(*dialog, "startAtLogin")->isChecked());
        Box(*dialog, "startAtLogin")->setChecked(true);
        dialog->Command2_Click();
        EXPECT_FALSE(QFile::exists(AutostartEntry())) << "Cancel changes nothing";
    }
    {
        auto dialog = Open();
        Box(*dialog, "startAtLogin")->setChecked(true);
        dialog->Command1_Click();
    }
    QFile entry(AutostartEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    // The leading line break ties the match to the start of a line, so a TryExec= line could not
    // satisfy it.
    EXPECT_TRUE(text.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"))
        << text.toStdString();
    // The settings file keeps its 25 lines.
    EXPECT_EQ(t.ReadHomeFile(files::Settings).count("\r\n"), 25);

    // The session's own settings switched it off.
    ASSERT_TRUE(entry.open(QIODevice::Append));
    // In a desktop entry Hidden=true means that the entry counts as deleted. The file is there,
    // yet the box must be clear, and ticking it again must undo this line.
    entry.write("Hidden=true\n");
    entry.close();
    auto dialog = Open();
    EXPECT_FALSE(Box(*dialog, "startAtLogin")->isChecked());
    Box(*dialog, "startAtLogin")->setChecked(true);
    dialog->Command1_Click();
    auto again = Open();
    EXPECT_TRUE(Box(*again, "startAtLogin")->isChecked());
    Box(*again, "startAtLogin")->setChecked(false);
    again->Command1_Click();
    EXPECT_FALSE(QFile::exists(AutostartEntry()));
}

TEST_F(OptionsTest, StartAtLoginThatCannotBeWrittenIsReported) {
    // A file where the autostart directory belongs.
    ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/home")));
    // With a plain file of that name, neither the directory nor the entry below it can be created.
    QFile blocker(config.path() + QStringLiteral("/home/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto dialog = Open();
    Box(*dialog, "startAtLogin")->setChecked(true);
    // Only the start of the message is compared, because the reason that follows the colon comes
    // from the failed write.
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista could not save the file \"%1\": ").arg(AutostartEntry()),
         QStringLiteral("Error Saving File"), MessageIcon::Critical, MessageButtons::Ok});
    dialog->Command1_Click();
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // SettingsLine answers an empty string for a missing line, so "True" also shows that the file
    // was written.
    EXPECT_EQ(SettingsLine(3), QStringLiteral("True")) << "the settings are saved all the same";
}

} // namespace
} // namespace murivista::test
